// Reads a page, two folders and glyph outlines through every operation of the public headers, and prints all that it
// reads. Built twice, by MinGW and for Microsoft's x64 C++ interface, it must print the same.
//
// It reads page.gray of the working folder (its width and height as 32-bit integers, then a byte a pixel), and the
// raw image dumps of its folders pg and pages_of_the_batch.

#include "host_output.h"

#include "Src/fre_mgr.h"
#include "image_interface/ocr_image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using namespace framework::core::ocr;

// Only whether this is above zero is printed, so the report does not depend on how often the
// library calls back.
int g_progressCalls = 0;
bool CountProgress(void* /*ctx*/, int /*stage*/, int /*percent*/)
{
    ++g_progressCalls;
    return true;
}
// Answers false and leaves the angle unwritten.
bool KeepAngle(void* /*ctx*/, int /*page*/, double* /*newAngle*/)
{
    return false;
}

void PrintRect(Output& out, const char* label, const RECT& rect)
{
    out.Text(label).Int(rect.left).Int(rect.top).Int(rect.right).Int(rect.bottom).End();
}

// Prints everything the interface tells about the words of the current result, from their text
// down to the points of their glyph outlines. Counts are printed before their items, so a
// difference between two reports shows where it begins.
void PrintWords(Output& out, vek::IFreMgr& ocr)
{
    const size_t words = ocr.GetWordCount();
    out.Text("words").Unsigned(words).End();
    for (size_t i = 0; i < words; ++i) {
        out.Text("word").Unsigned(i).Wide(ocr.GetWordText(i)).End();
        PrintRect(out, " rect", ocr.GetWordRect(i));
        out.Text(" font").Wide(ocr.GetWordFontName(i)).Float(ocr.GetWordFontSize(i)).Float(ocr.GetWordAuxSize(i)).End();
        out.Text(" attributes")
            .Unsigned(ocr.GetWordCharset(i))
            .Int(ocr.IsWordUncertain(i))
            .Unsigned(ocr.GetWordFlags(i));
        out.Unsigned(ocr.GetWordColor(i)).Unsigned(ocr.GetWordParamA(i)).Int(ocr.GetWordParamB(i));
        out.Int(ocr.IsSeparator(i)).Int(ocr.GetSeparatorThickness(i)).Int(ocr.GetWordTextTypeFlag(i));
        out.Unsigned(ocr.GetWordRotation(i)).End();
        const size_t chars = ocr.GetCharCount(i);
        for (size_t j = 0; j < chars; ++j) {
            out.Text(" char").Wide(ocr.GetCharText(i, j));
            const RECT rect = ocr.GetCharRect(i, j);
            out.Int(rect.left).Int(rect.top).Int(rect.right).Int(rect.bottom).End();
        }
        const size_t glyphs = ocr.GetGlyphCount(i);
        for (size_t j = 0; j < glyphs; ++j) {
            const uint32_t points = ocr.GetGlyphPointCount(i, j);
            out.Text(" glyph").Unsigned(ocr.GetGlyphBaselineOffset(i, j)).Unsigned(points);
            for (uint32_t k = 0; k < points; ++k) {
                // The start values make the output predictable even if the call leaves a point
                // unwritten; uninitialised ones could differ between the two builds.
                float x = -1;
                float y = -1;
                uint32_t op = 0;
                ocr.GetGlyphPathPoint(i, j, static_cast<int>(k), &x, &y, &op);
                out.Float(x).Float(y).Unsigned(op);
            }
            out.End();
        }
    }
}

// With fromPages set, the pictures are asked of the stored page given; ReadPage passes false and
// page 0 for the page just read.
void PrintPictures(Output& out, vek::IFreMgr& ocr, bool fromPages, uint32_t page)
{
    const size_t pictures = ocr.GetPictureCount(fromPages, page);
    out.Text("pictures").Unsigned(pictures).End();
    for (size_t j = 0; j < pictures; ++j) {
        PrintRect(out, " picture", ocr.GetPictureRect(fromPages, page, j));
        out.Text(" path").Wide(ocr.GetPicturePath(fromPages, page, j)).End();
    }
}

void PrintPage(Output& out, vek::IFreMgr& ocr)
{
    uint32_t width = 0;
    uint32_t height = 0;
    ocr.GetPageImageSize(&width, &height);
    out.Text("page image").Unsigned(width).Unsigned(height).Double(ocr.GetSkewAngle()).Int(ocr.IsRotated()).End();
    PrintWords(out, ocr);
}

void ReadFolder(Output& out, vek::IFreMgr& ocr, const wchar_t* name)
{
    const std::wstring folder(name);
    out.Text("folder").Wide(name).Int(ocr.RecognizeFolder(folder, 2, 0, false)).End();
    // Dumps are written for pages 0 and 2 only, so the loop also asks for page 1, the gap between
    // them.
    for (uint32_t page = 0; page < 3; ++page) {
        uint32_t width = 0;
        uint32_t height = 0;
        ocr.GetPageSize(page, &width, &height);
        // SelectPage is called inside this line and must come before PrintPage, which passes no
        // page number and prints whatever page is current.
        out.Text("stored page").Unsigned(page).Int(ocr.SelectPage(page)).Unsigned(width).Unsigned(height).End();
        PrintPage(out, ocr);
        PrintPictures(out, ocr, true, page);
    }
    // The page has no pictures, and a page that is not stored answers the failure rectangle without a record, through
    // the same hidden result as any other.
    PrintRect(out, "picture of a page not stored", ocr.GetPictureRect(true, 1, 0));
    out.Text("its path").Wide(ocr.GetPicturePath(true, 1, 0)).End();
}

// Takes one page through the settings, skew detection, preprocessing, recognition and saving, then
// through a second recognition and a file conversion. The order matters: later steps use the state
// and the files that earlier ones leave behind.
void ReadPage(Output& out, vek::IFreMgr& ocr, const ZQImage& page)
{
    out.Text("language").Int(ocr.SetLanguage(L"English")).End();
    ocr.SetProgressCallback(CountProgress, nullptr);
    ocr.SetSkewCallback(KeepAngle, nullptr);
    ocr.SetCorrectSkew(true);
    ocr.SetUsePageParams(true);
    ocr.SetLogTiming(false);
    ocr.SetEditableRtf(false);
    ocr.SetExtractMode(1);

    out.Text("detected skew").Double(ocr.DetectSkewAngle(&page)).End();
    // The file named here is the input of ConvertFile at the end of this function.
    out.Text("preprocessed").Int(ocr.PreprocessImage(&page, L"preprocessed.bmp")).End();
    // Since C++17 a chained call evaluates the object before its arguments, so the progress count
    // is read after RecognizePage has run. The lines that print a word count or page after an
    // operation rely on the same order.
    out.Text("page").Int(ocr.RecognizePage(&page, 0, true)).Int(g_progressCalls > 0).End();
    PrintPage(out, ocr);

    // The rectangle is passed by pointer and printed afterwards, so that any change the call makes
    // to it appears in the report.
    RECT clip{100, 100, 400, 300};
    ocr.ClipPageImage(L"clip.bmp", &clip);
    PrintRect(out, "clipped", clip);
    const std::pair<float, float> resolution{300.0f, 300.0f};
    ocr.SetPageParam(600.0f, &resolution, 0);
    // 7 and -1 are only start values: they show up in the report if the call does not write its
    // results.
    uint32_t colourType = 7;
    double scale = -1;
    ocr.SavePageImages(0, false, &colourType, &scale, L"background.bmp");
    out.Text("saved").Unsigned(colourType).Double(scale).End();
    ocr.ClearPageParams();
    PrintPictures(out, ocr, false, 0);

    ocr.SetExtractMode(2);
    out.Text("image").Int(ocr.RecognizeImage(&page)).Unsigned(ocr.GetWordCount()).End();
    out.Text("converted").Int(ocr.ConvertFile(0, nullptr, 0, L"preprocessed.bmp", L"page.html", nullptr)).End();
}

// An outline of the interface's own, which the holders must dispose of once.
class TwoPoints final : public IOCR_PathData {
public:
    explicit TwoPoints(int* released) : m_released(released) {}
    // Only counts. The object lives on the stack of OutlineGlyphs, so deleting it here would be an
    // error.
    void Release() override { ++*m_released; }
    uint32_t GetCount() override { return 2; }
    // Point 0 begins the outline and every other one draws a line, which makes a single stroke
    // from (0, 0.5) to (1, 0.5).
    PathOperator GetOperator(int i) override
    {
        return i == 0 ? framework::core::ocr::MoveTo : framework::core::ocr::LineTo;
    }
    float GetX(int i) override { return static_cast<float>(i); }
    float GetY(int /*i*/) override { return 0.5f; }

private:
    int* m_released;
};

// An empty holder prints as 0 alone; it must not be dereferenced, hence the test before the points
// are read.
void PrintPath(Output& out, const char* label, const PathHolder& path)
{
    out.Text(label).Int(static_cast<bool>(path));
    if (path) {
        const int count = static_cast<int>(path->GetCount());
        out.Int(count);
        for (int i = 0; i < count; ++i)
            out.Unsigned(path->GetOperator(i)).Float(path->GetX(i)).Float(path->GetY(i));
    }
    out.End();
}

// Exercises the holders of outlines across the interface: copying, assigning, emptying and the
// final release. It needs no recogniser instance, only images and outlines.
void OutlineGlyphs(Output& out)
{
    unsigned char ring[] = {0xFF, 0xFF, 0xC3, 0xC3, 0xC3, 0xC3, 0xFF, 0xFF};
    IOCR_Image* image = IOCR_Image::Create(ring, sizeof ring, 8, 8, 1, 1, false, false);
    PathHolder path = image->GetPathData();
    out.Text("ring saved").Int(ZQOCR_SaveBMP(image, "ring.bmp")).End();
    // The image goes while its outline is still held, so the path printed below must not depend on
    // it.
    image->Release();
    PathHolder copy(path);
    PathHolder assigned;
    assigned = copy;
    // Emptying the first holder must leave the outline alive, because copy and assigned still
    // share it.
    path = PathHolder();
    PrintPath(out, "ring", assigned);

    unsigned char gray[] = {0, 255, 0, 255};
    IOCR_Image* refused = IOCR_Image::Create(gray, sizeof gray, 2, 2, 2, 8, false, false);
    PrintPath(out, "two channels", refused->GetPathData());
    out.Text("two channels saved").Int(ZQOCR_SaveBMP(refused, "refused.bmp")).Int(ZQOCR_SaveBMP(nullptr, "x")).End();
    refused->Release();

    // Declared outside the block, because the count is complete only when the holders have been
    // destroyed at its end. They go before the outline itself, as locals are destroyed in reverse
    // order.
    int released = 0;
    {
        TwoPoints own(&released);
        const PathHolder first(&own);
        PathHolder second(first);
        // Both holders already share this outline, so the assignment must not let its count of
        // holders reach zero on the way.
        second = first;
        PrintPath(out, "own path", second);
    }
    out.Text("own path released").Int(released).End();
}

} // namespace

// Returns 0 when the whole report was written, 1 without an instance, 2 without a readable page
// and 3 when writing failed. The early returns print nothing, because the report leaves memory
// only in Flush.
int HostMain()
{
    Output out;
    const PageFile page(L"page.gray");
    if (!page.pixels)
        return 2;
    // Rows follow each other without padding, so the pitch equals the width. The image only
    // borrows the pixels, which page frees when this function returns.
    const ZQImage image{page.width, page.height, page.width, page.pixels, 1};

    vek::IFreMgr* ocr = getInstance();
    if (!ocr)
        return 1;
    ReadPage(out, *ocr, image);
    // Microsoft's string holds a name of up to 7 characters in place, and points to a longer one.
    ReadFolder(out, *ocr, L"pg\\");
    ReadFolder(out, *ocr, L"pages_of_the_batch\\");
    // The instance is not used after this line.
    ocr->DestroyInstance();
    OutlineGlyphs(out);
    out.Text("end").End();
    return out.Flush() ? 0 : 3;
}
