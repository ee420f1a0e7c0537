/*
 * Keeps what the host sets in the Options part of the manager, where later operations read it.
 * Each setter runs inside Exclusive, so a call made from a callback while an operation runs is
 * refused and that operation sees steady values. SetLanguage also needs the engine, because it
 * builds a text language from the names.
 */
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"

namespace own {
namespace {

// Adds an English base language whose letters are just U+2264 and U+2265, so that both comparison
// signs belong to the text language.
void AllowComparisonSigns(ITextLanguage* language)
{
    constexpr LONG kAlphabet = 0;
    const auto baseLanguages = Take(language, &ITextLanguage::get_baseLanguages);
    const auto baseLanguage = Take(baseLanguages, &IBaseLanguages::AppendLanguage);
    Tell(baseLanguage, &IBaseLanguage::put_Language, kEnglish);
    Tell(baseLanguage, &IBaseLanguage::put_Letters, kAlphabet, L"\u2264\u2265");
}

} // namespace

bool FreMgr::SetLanguage(const wchar_t* languages)
{
    if (!pEngine)
        return false;
    return Exclusive(L"SetLanguage", false, [&] {
        Require(languages, L"languages");
        const auto languageFactory = Take(pEngine, &IEngine::get_languageFactory);
        // Let go before the build, so a failed build leaves no language rather than the old one.
        m_pTextLanguage.Reset();
        Tell(languageFactory, &ILanguageFactory::BuildTextLanguage, languages, &m_pTextLanguage);
        if (!m_pTextLanguage)
            return false;
        AllowComparisonSigns(m_pTextLanguage);
        m_languages = languages;
        return true;
    });
}

void FreMgr::SetProgressCallback(ProgressCallback fn, void* ctx)
{
    Exclusive(L"SetProgressCallback", [&] {
        m_progressFn = fn;
        m_progressCtx = ctx;
    });
}

void FreMgr::SetSkewCallback(SkewCallback fn, void* ctx)
{
    Exclusive(L"SetSkewCallback", [&] {
        m_skewFn = fn;
        m_skewCtx = ctx;
    });
}

void FreMgr::SetEditableRtf(bool editable)
{
    Exclusive(L"SetEditableRtf", [&] { m_editableRtf = editable; });
}

void FreMgr::SetCorrectSkew(bool correct)
{
    Exclusive(L"SetCorrectSkew", [&] { m_correctSkew = correct; });
}

void FreMgr::SetUsePageParams(bool use)
{
    Exclusive(L"SetUsePageParams", [&] { m_usePageParams = use; });
}

void FreMgr::SetLogTiming(bool log)
{
    Exclusive(L"SetLogTiming", [&] { m_logTiming = log; });
}

void FreMgr::SetExtractMode(uint32_t mode)
{
    // The bits replace the old set. 3 is not words-only, because IsWordsOnly compares the whole
    // value with 2.
    Exclusive(L"SetExtractMode", [&] { m_extractMode = ExtractMode(mode); });
}

void FreMgr::SetPageParam(float limit, const std::pair<float, float>* value, uint32_t page)
{
    Exclusive(L"SetPageParam", [&] {
        m_pageParamLimit = limit;
        Require(value, L"value");
        // emplace keeps the pair that a page already has; ClearPageParams makes room for a new
        // one.
        m_pageParams.emplace(static_cast<int32_t>(page), *value);
    });
}

void FreMgr::ClearPageParams()
{
    Exclusive(L"ClearPageParams", [&] { m_pageParams.clear(); });
}

} // namespace own
