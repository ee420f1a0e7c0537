/*
 * Exercises the manager's public interface over the scripted engine: its start and stop, its
 * answers without a working engine, bad indices and arguments, calls from inside a progress
 * callback, and languages. Tests read three traces: the returned values, the engine calls kept in
 * the script, and the log. Whatever a test expects to be logged it must take itself, because
 * TearDown accepts only an empty log. The engine starts at the first getInstance call, so a
 * scripted failure of the start has to be set before Manager() is used.
 */
#include "tests/Src/host_test.h"

namespace test {
namespace {

using EngineManager = HostTest;

TEST_F(EngineManager, StartsTheEngineOnceAndStopsItWithNothingAlive)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends the path with a backslash, and the expected text keeps it.
    const std::string folder = platform::ToUtf8(temp);

    EXPECT_EQ(&Manager(), &Manager());
    Manager().DestroyInstance();
    // The whole list is compared, so the order matters as well: the document is cleared before the
    // engine is deinitialised, and by then no object is alive.
    EXPECT_EQ(script.calls, (Texts{"InitializeEngine " + folder + ' ' + folder + " 65535", "CreateDocument",
                                   "CreateDocumentProcessingParams", "put_PageStorage 1", "CreateDocSubParams",
                                   "put_PageLimit 32", "put_SideBySide -1", "put_docSubParams", "get_engineSettings",
                                   "put_WarningLevel 4", "CreateImageModification", "CreateRegion",
                                   "CreateImageModification", "clearDocument", "DeinitializeEngine live 0"}));
}

TEST_F(EngineManager, WithoutAnEngineFileGivesFailureAnswersAndLogsOnlyStartAndStop)
{
    // Must be declared before the module: locals are destroyed in reverse order, so the module
    // goes before the folder that holds its file.
    const TempFolder folder;
    const auto copy = folder / ScriptedLibraryPath().filename();
    // The copy lies alone in its folder, without an FREngine.dll beside it to load.
    std::filesystem::copy_file(ScriptedLibraryPath(), copy);
    const LoadedModule alone(copy);
    vek::IFreMgr* manager = alone.Find<decltype(getInstance)>("getInstance")();
    EXPECT_THAT(log.Take(), ElementsAre("failed to load FREngine.dll"));

    RECT rect{};
    uint32_t type = 9;
    double scale = 0.0;
    EXPECT_FALSE(manager->SetLanguage(L"English"));
    EXPECT_FALSE(manager->RecognizePage(&image, 0, false));
    EXPECT_FALSE(manager->RecognizeImage(&image));
    EXPECT_FALSE(manager->RecognizeFolder(L"", 1, 0, false));
    EXPECT_FALSE(manager->PreprocessImage(&image, L"out.bmp"));
    EXPECT_FALSE(manager->ConvertFile(0, nullptr, 0, L"in.png", L"out.html", nullptr));
    EXPECT_EQ(manager->DetectSkewAngle(&image), 0.0);
    manager->ClipPageImage(L"out.bmp", &rect);
    manager->SavePageImages(0, false, &type, &scale, L"out.bmp");
    EXPECT_EQ(manager->GetWordCount(), 0u);
    // The failed start was logged once, above; the operations that follow answer failure without
    // repeating it.
    EXPECT_THAT(log.Take(), IsEmpty());

    // Stopping still looks for the engine's exit function, and so adds one record of its own.
    manager->DestroyInstance();
    EXPECT_THAT(log.Take(), ElementsAre("failed to GetProcAddress for DeinitializeEngine from FREngine.dll"));
}

TEST_F(EngineManager, KeepsAnEngineThatStartedOnlyInPart)
{
    // Initialisation itself succeeds and a later step of the start fails. Recognition then answers
    // false, but the language can still be set, and the single InitializeEngine shows that the
    // start is not tried again.
    script.Fail("CreateDocument");
    EXPECT_FALSE(Manager().RecognizeImage(&image));
    EXPECT_TRUE(Manager().SetLanguage(L"English"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Line Description: res\n Description: scripted failure")));
    EXPECT_THAT(script.CallsOf("InitializeEngine"), SizeIs(1));
}

TEST_F(EngineManager, AnswersAWordIndexOutOfRangeWithTheFailureValueAndOneRecord)
{
    vek::IFreMgr& m = Manager();
    const RECT none{};
    // Nothing has been recognised, so even index 0 is out of range. The failure values differ by
    // accessor: uncertain is true, parameter B is 1, a thickness is -1, and glyph offsets and
    // point counts are 0xFFFFFFFF.
    const bool asPromised[] = {m.GetWordCharset(0) == 0,
                               m.GetWordText(0) == nullptr,
                               m.GetWordRect(0) == none,
                               m.GetWordFontName(0) == nullptr,
                               m.GetWordFontSize(0) == 0.0f,
                               m.IsWordUncertain(0),
                               m.GetWordFlags(0) == 0,
                               m.GetWordColor(0) == 0,
                               m.GetWordParamA(0) == 0,
                               m.GetWordParamB(0) == 1,
                               m.GetWordAuxSize(0) == 0.0f,
                               !m.IsSeparator(0),
                               m.GetSeparatorThickness(0) == -1,
                               !m.GetWordTextTypeFlag(0),
                               m.GetWordRotation(0) == 0,
                               m.GetCharCount(0) == 0,
                               m.GetCharRect(0, 0) == none,
                               m.GetCharText(0, 0) == nullptr,
                               m.GetGlyphCount(0) == 0,
                               m.GetGlyphBaselineOffset(0, 0) == 0xFFFFFFFF,
                               m.GetGlyphPointCount(0, 0) == 0xFFFFFFFF,
                               m.GetPictureRect(false, 0, 0) == none,
                               m.GetPicturePath(false, 0, 0) == nullptr};
    EXPECT_THAT(asPromised, testing::Each(true));
    // One record for each entry above; the count follows the array when an accessor is added.
    EXPECT_EQ(log.Take(), Texts(std::size(asPromised), "invalid vector subscript"));
}

TEST_F(EngineManager, AnswersOtherIndicesOutOfRangeWithoutARecord)
{
    // The word exists here, and only the inner index is wrong. The default mode 2 gives no glyphs,
    // so glyph 0 is out of range too. That nothing is logged is checked by TearDown.
    Recognize(Paragraph(L"a"));
    EXPECT_EQ(Manager().GetCharRect(0, 1), RECT{});
    EXPECT_EQ(Manager().GetCharText(0, 1), nullptr);
    EXPECT_EQ(Manager().GetGlyphPointCount(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(Manager().GetGlyphBaselineOffset(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(Manager().GetPictureCount(true, 3), 0u);
    EXPECT_EQ(Manager().GetPicturePath(true, 3, 0), nullptr);
}

TEST_F(EngineManager, RefusesBadArgumentsWithARecordAndStays)
{
    Recognize(Paragraph(L"kept"), 1);
    vek::IFreMgr& m = Manager();
    ZQImage noPixels = image;
    noPixels.RawDataPtr = nullptr;
    ZQImage narrow = image;
    // A row of 1000 pixels at three bytes each needs 3000 bytes, so this pitch is one short.
    narrow.pitch = 2999;
    ZQImage overflowing = image;
    // Three times this width is 0x100000002, which wraps to 2 in 32 bits and would then seem to
    // fit the pitch. The check must not wrap.
    overflowing.w = 0x55555556;
    const ZQImage* const badImages[] = {nullptr, &noPixels, &narrow, &overflowing};
    for (const ZQImage* bad : badImages) {
        EXPECT_FALSE(m.RecognizePage(bad, 0, false));
        EXPECT_FALSE(m.RecognizeImage(bad));
        EXPECT_FALSE(m.PreprocessImage(bad, L"out.bmp"));
        EXPECT_EQ(m.DetectSkewAngle(bad), 0.0);
        // One record from each of the four operations.
        EXPECT_THAT(log.Take(), SizeIs(4));
    }

    uint32_t number = 0;
    float coordinate = 0.0f;
    double scale = 0.0;
    RECT rect{};
    EXPECT_FALSE(m.SetLanguage(nullptr));
    EXPECT_FALSE(m.PreprocessImage(&image, nullptr));
    m.GetPageImageSize(&number, nullptr);
    m.GetPageSize(0, nullptr, &number);
    m.GetGlyphPathPoint(0, 0, 0, &coordinate, &coordinate, nullptr);
    m.SetPageParam(1.0f, nullptr, 0);
    m.ClipPageImage(nullptr, &rect);
    m.ClipPageImage(L"out.bmp", nullptr);
    m.SavePageImages(0, false, nullptr, &scale, L"out.bmp");
    m.SavePageImages(0, false, &number, nullptr, L"out.bmp");
    m.SavePageImages(0, false, &number, &scale, nullptr);
    EXPECT_THAT(log.Take(), testing::AllOf(SizeIs(11), testing::Each(HasSubstr("is null"))));
    // The page recognised at the start is still there: a refused call does not discard the
    // results.
    EXPECT_EQ(CurrentWords(), Words{L"kept"});
}

TEST_F(EngineManager, RefusesAllButTheAccessorsFromInsideACallback)
{
    // The callback is a lambda without captures, passed as a plain function, so everything it
    // needs travels through the context pointer.
    struct Host {
        vek::IFreMgr* manager;
        const ZQImage* image;
        int polls = 0;
        size_t wordsSeen = 0;
        std::vector<bool> answers;
    } watcher{&Manager(), &image, 0, 0, {}};
    Manager().SetProgressCallback(
        [](void* context, int stage, int) {
            auto& host = *static_cast<Host*>(context);
            // Between the page's two blocks, while the words of the first are in.
            if (stage != -1 || ++host.polls != 2)
                return true;
            vek::IFreMgr& m = *host.manager;
            uint32_t type = 0;
            double scale = 0.0;
            RECT rect{};
            host.wordsSeen = m.GetWordCount();
            // A braced list is evaluated from left to right, so the refusals reach the log in this
            // order.
            host.answers = {m.RecognizePage(host.image, 0, false),
                            m.RecognizeImage(host.image),
                            m.RecognizeFolder(L"", 1, 0, false),
                            m.SelectPage(0),
                            m.SetLanguage(L"German"),
                            m.ConvertFile(0, nullptr, 0, L"in.png", L"out.html", nullptr),
                            m.PreprocessImage(host.image, L"out.bmp"),
                            m.DetectSkewAngle(host.image) != 0.0};
            m.SetExtractMode(1);
            m.ClipPageImage(L"out.bmp", &rect);
            m.SavePageImages(0, false, &type, &scale, L"out.bmp");
            m.DestroyInstance();
            return true;
        },
        &watcher);
    // With a skew to find, an answer of 0.0 can only mean that DetectSkewAngle was refused.
    script.skewValue = 1.0;

    EXPECT_EQ(Recognize({TextBlock({Paragraph(L"one")}), TextBlock({Paragraph(L"two")})}), (Words{L"one", L"two"}));
    EXPECT_EQ(watcher.wordsSeen, 1u);
    EXPECT_THAT(watcher.answers, SizeIs(8));
    EXPECT_THAT(watcher.answers, testing::Each(false));
    // Had SetExtractMode(1) been obeyed between the blocks, the second word would have glyphs.
    EXPECT_EQ(Manager().GetGlyphCount(1), 0u) << "the extraction mode stays";
    EXPECT_THAT(script.CallsOf("InitializeEngine"), SizeIs(1));
    // Compared in order and in full, which also shows that GetWordCount inside the callback logged
    // nothing.
    Texts refusals;
    for (const char* operation :
         {"RecognizePage", "RecognizeImage", "RecognizeFolder", "SelectPage", "SetLanguage", "ConvertFile",
          "PreprocessImage", "DetectSkewAngle", "SetExtractMode", "ClipPageImage", "SavePageImages", "DestroyInstance"})
        refusals.push_back(std::string(operation) + " is refused: it was called while RecognizePage runs");
    EXPECT_EQ(log.Take(), refusals);
}

TEST_F(EngineManager, HandsItsLanguagesToTheEngine)
{
    // An unknown language is refused without a record, and does not stop the next choice from
    // being accepted.
    EXPECT_FALSE(Manager().SetLanguage(L"Klingon"));
    EXPECT_TRUE(Manager().SetLanguage(L"English,German"));
    Recognize(Paragraph(L"a"));
    EXPECT_THAT(script.calls, testing::IsSupersetOf({"put_Language 1033", "put_Letters 0"}));
    EXPECT_THAT(script.CallsOf("Process"), ElementsAre("Process language=English,German"));
}

} // namespace
} // namespace test
