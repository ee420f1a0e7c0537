/*
 * Shows by exhaustion that a failing engine call leaves neither objects nor bitmaps behind. The
 * fixture scripts a page with several kinds of content, and FailEachCallOf repeats a piece of work
 * with a later engine call failing in each pass, counts what is alive once the manager is gone,
 * and gathers the call texts from the log. One test compares these texts with an exact set for
 * page recognition; the other requires only a few of them for the remaining operations.
 */
#include "tests/Src/host_test.h"

#include <set>

namespace test {
namespace {

class EngineFailure : public HostTest {
protected:
    EngineFailure()
    {
        auto paragraph = Paragraph(L"ab c");
        paragraph.background = kNoColour;
        paragraph.characters[0].variants.push_back({L"o", 5});
        script.ground = 0xC0E0F0;
        // The first list holds the blocks and the second the separators, so one recognition passes
        // text, a picture and both separator types.
        script.layout = {{TableBlock({TextBlock({paragraph})}), PictureBlock({0, 0, 50, 50})},
                         {SeparatorBlock({{}}), SeparatorBlock({{}}, BlockType::SeparatorGroup)}};
    }

    /// Runs a manager's whole life once for each engine call in it, with that call failing. Answers the call texts that
    /// were logged.
    std::set<std::string> FailEachCallOf(const std::function<void(vek::IFreMgr&)>& work)
    {
        std::set<std::string> callTexts;
        // The predicate counts untilFailure down once per question and fails the call at which it
        // finds 0. With index 2 and five questions it ends at -3, so the loop goes on; with index
        // 5 it ends at 0, nothing has failed, and that pass is the last.
        for (int index = 0, untilFailure = -1; untilFailure < 0; ++index) {
            untilFailure = index;
            // Stays set while DestroyInstance runs below, so the calls of the shutdown take their
            // turn at failing too.
            script.fails = [&](std::string_view) { return untilFailure-- == 0; };
            script.calls.clear();
            work(Manager());
            if (!script.calls.back().starts_with("DeinitializeEngine"))
                Manager().DestroyInstance();
            EXPECT_EQ(script.liveObjects, 0) << script.calls.at(index);
            EXPECT_EQ(script.LiveBitmaps(), 0u) << script.calls.at(index);
            script.bitmaps.clear();

            const std::string label = "Line Description: ";
            // Taking the records also empties the log, as TearDown requires. A record without the
            // label adds nothing, and repeated texts merge in the set.
            for (const std::string& record : log.Take())
                if (const size_t start = record.find(label); start != std::string::npos)
                    callTexts.insert(
                        record.substr(start + label.size(), record.find('\n', start) - start - label.size()));
        }
        return callTexts;
    }
};

TEST_F(EngineFailure, NoCallOfARecognitionCanLeaveAnythingBehind)
{
    const auto logged = FailEachCallOf([&](vek::IFreMgr& manager) {
        manager.SetLanguage(L"English");
        manager.SetExtractMode(1);
        manager.RecognizePage(&image, 0, true);
    });
    // The sets must be equal: a reworded call text, a newly logged one or one that is no longer
    // logged breaks this test.
    EXPECT_EQ(logged,
              (std::set<std::string>{
                  "res",
                  "pFunDeInitialize()",
                  "m_pFrDoc->Process(m_pDocProcessParams)",
                  "pTxt->get_IsInverted(&isInverted)",
                  "pEngine->CreateCharParams(&CharParams)",
                  "pEngine->CreateIntsCollection(&FirstSymbolPositions)",
                  "pPara->get_Words(&Words)",
                  "Words->get_Count(&WordsCount)",
                  "Words->get_Element(currWord, &Word)",
                  "Word->get_FirstSymbolPosition(&FirstSymbolPosition)",
                  "FirstSymbolPositions->Add(FirstSymbolPosition)",
                  "FirstSymbolPositions->get_Element(FirstSymbolPositionsCarret, &FirstSymbolPositionsCarretValue)",
                  "pPara->get_Length(&ParagraphLength)",
                  "FirstSymbolPositions->get_Element(FirstSymbolPositionsCarret - 1, &SymbolPositionsCarretValue)",
                  "Words->get_Element(FirstSymbolPositionsCarret - 1, &Word)",
                  "Word->get_Text(&wsText)",
                  "Word->get_Region(&pRegion)",
                  "pRegion->get_BoundingRectangle(&frRec)",
                  "frRec->get_Left(&wordRect.left)",
                  "frRec->get_Right(&wordRect.right)",
                  "frRec->get_Top(&wordRect.top)",
                  "frRec->get_Bottom(&wordRect.bottom)",
                  "pPara->GetCharParams(i, CharParams)",
                  "pPara->GetCharParams(i+1, pNextCharParams)",
                  "pPara->GetCharParams(SymbolPositionsCarretValue, CharParams)",
                  "pCharRecognitionVar->get_Character(&wsText)"}));
}

TEST_F(EngineFailure, NoCallOfTheOtherOperationsCanLeaveAnythingBehind)
{
    const TempFolder folder;
    WriteFile(folder / "0.txt", Dump(2, 5, 15));
    script.layout = {{PictureBlock({0, 0, 50, 50})}};
    const auto logged = FailEachCallOf([&](vek::IFreMgr& manager) {
        // Declared inside the work, so that each pass starts with the same values, whatever an
        // earlier pass wrote to them.
        uint32_t number = 0;
        double scale = 0.5;
        RECT rect{0, 0, 9, 9};
        manager.SetExtractMode(1);
        manager.DetectSkewAngle(&image);
        manager.PreprocessImage(&image, L"out.bmp");
        manager.RecognizeFolder(FolderText(folder.Path()), 1, 0, true);
        manager.SavePageImages(0, true, &number, &scale, L"out.bmp");
        manager.ConvertFile(3, &number, 1, L"in", L"out", nullptr);
        if (manager.RecognizeImage(&image))
            manager.ClipPageImage(L"out.bmp", &rect);
    });
    // Only a superset is asked for, so other call texts may come and go without breaking this
    // test.
    EXPECT_THAT(logged,
                testing::IsSupersetOf({"m_pFrDoc->Preprocess(ptrPagepreProcessingParams)", "frPage->Synthesize(0)",
                                       "pEraseModify->AddPaintRegion(pEraseRegion, 16777215)",
                                       "rtfParams->put_PageSynthesisMode( PSM_RTFExactCopy)",
                                       "pImage->WriteToFile(wsFile, IFF_BmpColorUncompressed, pImgModify)"}));
}

} // namespace
} // namespace test
