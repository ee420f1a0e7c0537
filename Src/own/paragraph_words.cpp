/*
 * Walks a paragraph position by position and hands the engine words it reaches to a callback, with
 * the positions each one covers. The starts of the words are collected first; an index then moves
 * over that list in step with the position. Reaching a start takes the word that begins there and
 * makes the following start the next one to wait for. The callback runs inside the walk, so an
 * exception from it ends the walk.
 */
#include "Src/own/paragraph_words.h"

#include "Src/own/engine_objects.h"
#include "Src/own/failure_log.h"

namespace own {
namespace {

/// The walk reads where each word starts twice: ahead, as where the word before it ends and the position at which it is
/// taken, and once it is taken. The call texts tell the two apart in the log.
constexpr const wchar_t* kStartAhead =
    L"FirstSymbolPositions->get_Element(FirstSymbolPositionsCarret, &FirstSymbolPositionsCarretValue)";
constexpr const wchar_t* kStartTaken =
    L"FirstSymbolPositions->get_Element(FirstSymbolPositionsCarret - 1, &SymbolPositionsCarretValue)";

class WordWalk {
public:
    explicit WordWalk(IParagraph& paragraph) : m_paragraph(paragraph)
    {
        CHECK_HRESULT(L"pEngine->CreateIntsCollection(&FirstSymbolPositions)",
                      pEngine->CreateIntsCollection(&m_firstPositions));
        CHECK_HRESULT(L"pPara->get_Words(&Words)", paragraph.get_Words(&m_words));
    }

    void Run(const std::function<void(IWord&, PositionRange)>& visit)
    {
        // Either object can still be null after its call succeeded; the paragraph then gets no
        // visits.
        if (!m_words || !m_firstPositions)
            return;
        GatherFirstPositions();
        LONG nextFirst = FirstPosition(0, kStartAhead);
        LONG length = 0;
        CHECK_HRESULT(L"pPara->get_Length(&ParagraphLength)", m_paragraph.get_Length(&length));

        LONG index = 0;
        // With starts 0 and 6 and a length of 11, position 0 takes word 0 as {0, 6} and position 6
        // takes word 1 as {6, 11}. Position 10 then asks for word 2, gets null and visits nothing.
        for (LONG position = 0; position < length; ++position) {
            // The last position takes a word too, in case one was passed by.
            if (position != nextFirst && position != length - 1)
                continue;
            // The last word has no successor to end it, so it runs to the paragraph's length. This
            // must come before the index moves on at WordAt below.
            nextFirst = index + 1 < m_positionsCount ? FirstPosition(index + 1, kStartAhead) : length;
            const LONG first = index < m_positionsCount ? FirstPosition(index, kStartTaken) : 0;
            if (const auto word = WordAt(index++))
                visit(*word, {first, nextFirst});
        }
    }

private:
    void GatherFirstPositions()
    {
        CHECK_HRESULT(L"Words->get_Count(&WordsCount)", m_words->get_Count(&m_wordsCount));
        // Adds one start per word, in the words' order, so that an index means the same word in
        // both collections.
        for (LONG index = 0; index < m_wordsCount; ++index) {
            InterfacePtr<IWord> word;
            CHECK_HRESULT(L"Words->get_Element(currWord, &Word)", m_words->get_Element(index, &word));
            Require(word, L"Word");
            LONG position = 0;
            CHECK_HRESULT(L"Word->get_FirstSymbolPosition(&FirstSymbolPosition)",
                          word->get_FirstSymbolPosition(&position));
            CHECK_HRESULT(L"FirstSymbolPositions->Add(FirstSymbolPosition)", m_firstPositions->Add(position));
        }
        m_positionsCount = Read(m_firstPositions, &IIntsCollection::get_Count);
    }

    /// Where the word with this index begins.
    LONG FirstPosition(LONG index, const wchar_t* callText) const
    {
        LONG position = 0;
        CHECK_HRESULT(callText, m_firstPositions->get_Element(index, &position));
        return position;
    }

    InterfacePtr<IWord> WordAt(LONG index) const
    {
        InterfacePtr<IWord> word;
        if (index < m_wordsCount)
            CHECK_HRESULT(L"Words->get_Element(FirstSymbolPositionsCarret - 1, &Word)",
                          m_words->get_Element(index, &word));
        return word;
    }

    IParagraph& m_paragraph;
    InterfacePtr<IIntsCollection> m_firstPositions;
    InterfacePtr<IWords> m_words;
    LONG m_wordsCount = 0;
    LONG m_positionsCount = 0;
};

} // namespace

void ForEachEngineWord(IParagraph& paragraph, const std::function<void(IWord&, PositionRange)>& visit)
{
    WordWalk(paragraph).Run(visit);
}

} // namespace own
