#pragma once

// The host's interface to QuillornOcr.
//
// Call getInstance and the manager from one thread at a time. Every operation runs to its end on the calling thread,
// callbacks included, and throws nothing. When one fails it gives the failure answer named at its declaration and says
// why in "Quillorn/OCR_Exception.log" under the user's local application-data folder. If the engine did not start,
// which is logged once, the operations that need it fail without a further record.
//
// On Windows the interface is Microsoft's x64 C++ interface, whichever compiler builds the host.

#include "platform/export.h"
#include "platform/rect.h"

#if QUILLORN_OCR_SPELLED_OUT_ABI
#include "platform/microsoft_string.h"
#endif

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

/// A bitmap of the host's, top row first. It must stay unchanged while an operation reads it.
struct ZQImage {
    uint32_t w;
    uint32_t h;
    /// Bytes from one row to the next.
    uint32_t pitch;
    const unsigned char* RawDataPtr;
    /// 0: black and white, eight pixels a byte, most significant bit first, a clear bit is black.
    /// 1: gray, one byte a pixel. 2 and all others: blue, green and red bytes.
    uint32_t format;
};

/// False cancels the operation. `percent` is -1 where there is none.
///
/// Stages of the library: 1 a batch starts; 2 before an image is opened and before it is processed; 3 a batch has its
/// first page; 4 a batch page is read; 5 processing is over; -1 a poll while the layout is read. While the engine
/// processes, its own stages arrive as 0 to 5, or as -1 before the first.
using ProgressCallback = bool (*)(void* ctx, int stage, int percent);

/// Called for each skewed page of a batch. True makes `*newAngle`, which is 0 on entry, the page's angle in degrees.
using SkewCallback = bool (*)(void* ctx, int page, double* newAngle);

namespace vek {

/// The order of the operations is part of the library's binary interface.
///
/// `i` is the index of a word of the current page, and `j` that of a character, glyph or picture. Rectangles are in
/// pixels of the page image, which is the host's bitmap straightened and set upright. A text stays valid until the next
/// recognition, SelectPage, SavePageImages or DestroyInstance.
class IFreMgr {
public:
    /// Comma-separated names, such as "English,German". False when the engine lacks one of them.
    virtual bool SetLanguage(const wchar_t* languages) = 0;
    /// Null for none, as at first.
    virtual void SetProgressCallback(ProgressCallback fn, void* ctx) = 0;
    virtual void SetSkewCallback(SkewCallback fn, void* ctx) = 0;

    /// Reads a bitmap into the current page; `page` has no effect. A cancel or a failure while the layout is read
    /// leaves what was read until then, and still answers true.
    ///
    /// WARNING: after false, call getInstance again. When the engine fails, or is cancelled while it processes, the
    /// manager destroys itself, and with it the options and callbacks.
    virtual bool RecognizePage(const ZQImage* image, uint32_t page, bool withSeparators) = 0;

    /// Reads every raw image dump of a folder, and stores the pages for SelectPage. `folder` ends with its separator.
    /// A dump is named after its page, as "7.txt", and holds height, width and pitch as little-endian 32-bit integers,
    /// the rows as in a ZQImage, and one byte: 0 for colour, else black and white. A damaged dump is logged and passed
    /// over; a name that is not a number fails the run. `pageCount` serves the percentage and `page` has no effect.
    /// After false, the pages stored until then stay. On Windows `folder` is read as a release build of Microsoft's
    /// standard library lays it out; a string that does not fit that layout, as of a debug build, is refused.
#if QUILLORN_OCR_SPELLED_OUT_ABI
    virtual bool RecognizeFolder(const platform::MicrosoftString<wchar_t>& folder, int pageCount, uint32_t page,
                                 bool withSeparators) = 0;
    bool RecognizeFolder(const std::wstring& folder, int pageCount, uint32_t page, bool withSeparators)
    {
        return RecognizeFolder(platform::MicrosoftStringOf(folder), pageCount, page, withSeparators);
    }
#else
    virtual bool RecognizeFolder(const std::wstring& folder, int pageCount, uint32_t page, bool withSeparators) = 0;
#endif

    /// RecognizePage without separators. WARNING: here too, call getInstance again after false.
    virtual bool RecognizeImage(const ZQImage* image) = 0;

    /// Makes the words and the angle of a stored page current. False, and no words, when it is not stored.
    virtual bool SelectPage(uint32_t page) = 0;

    /// Separators count as words.
    virtual size_t GetWordCount() = 0;
    /// The Windows character set of the word's language, in extraction mode 2 only. Failure: 0.
    virtual uint64_t GetWordCharset(size_t i) = 0;
    /// Failure: null.
    virtual const wchar_t* GetWordText(size_t i) = 0;
    /// Failure: all zero.
#if QUILLORN_OCR_SPELLED_OUT_ABI
    virtual RECT* GetWordRect(RECT* result, size_t i) = 0;
    RECT GetWordRect(size_t i)
    {
        RECT rect;
        return *GetWordRect(&rect, i);
    }
#else
    virtual RECT GetWordRect(size_t i) = 0;
#endif
    /// Empty when the engine does not know it. Failure: null.
    virtual const wchar_t* GetWordFontName(size_t i) = 0;
    /// In points. Failure: 0.
    virtual float GetWordFontSize(size_t i) = 0;
    /// Failure: true.
    virtual bool IsWordUncertain(size_t i) = 0;
    /// The degrees by which the current page was turned counter-clockwise, quarter turns included.
    virtual double GetSkewAngle() = 0;
    /// Whether the last page read with skew correction had to be set upright.
    virtual bool IsRotated() = 0;
    /// 0x80 bold, 0x40 italic. Failure: 0.
    virtual uint8_t GetWordFlags(size_t i) = 0;
    /// The colour behind the word as 0x00BBGGRR, or 0xFFFFFFFF when it is not known. Failure: 0.
    virtual uint32_t GetWordColor(size_t i) = 0;
    /// A value of the engine's choosing. Failure: 0.
    virtual uint32_t GetWordParamA(size_t i) = 0;
    /// A second size in points, which recognition leaves 0. Failure: 0.
    virtual float GetWordAuxSize(size_t i) = 0;

    /// Writes the text of an image or PDF file as 0 HTML, 1 XLS, 2 XLSX, 3 or 4 RTF, 5 DOCX or 6 PPTX. `pages` lists
    /// `pageCount` page indices from 0; a count of 0 takes every page. `password` may be null. A destination that is
    /// the source file is refused. Failure: false.
    virtual bool ConvertFile(uint32_t format, const uint32_t* pages, size_t pageCount, const wchar_t* src,
                             const wchar_t* dest, const wchar_t* password) = 0;
    /// The degrees by which the text lines rise to the right. The current page stays as it is. Failure: 0.
    virtual double DetectSkewAngle(const ZQImage* image) = 0;
    /// Stops the engine and destroys the manager. The next getInstance makes a new one.
    virtual void DestroyInstance() = 0;
    /// Whether the paragraphs of RTF and DOCX files flow, rather than stand where they stood. Off at first.
    virtual void SetEditableRtf(bool editable) = 0;
    /// Whether the word is a ruled line. On a page whose angle is at most half a degree, its rectangle is in pixels of
    /// the host's bitmap. Failure: false.
    virtual bool IsSeparator(size_t i) = 0;
    /// Failure: -1.
    virtual int GetSeparatorThickness(size_t i) = 0;
    /// Whether pages are straightened and set upright. On at first.
    virtual void SetCorrectSkew(bool correct) = 0;
    /// Whether SavePageImages heeds SetPageParam. On at first.
    virtual void SetUsePageParams(bool use) = 0;
    /// Whether the word belongs to text whose characters stand below each other. Failure: false.
    virtual bool GetWordTextTypeFlag(size_t i) = 0;
    /// Whether each batch logs the time taken so far. Off at first.
    virtual void SetLogTiming(bool log) = 0;

    /// What is taken from a page besides its words; 2 at first.
    ///
    ///     2        character sets
    ///     1        pictures and glyph outlines; the characters are painted out of the page image
    ///     4        as 1, without pictures
    ///     8 + 1    pictures; the words are painted out with a margin
    ///     8 + 4    the certain words are painted out with a margin
    virtual void SetExtractMode(uint32_t mode) = 0;

    /// Writes a piece of the image that the last page was read from as a BMP file. `rect` goes in as pixels of the
    /// host's bitmap, and comes back as pixels of the page image, kept inside it.
    virtual void ClipPageImage(const wchar_t* path, RECT* rect) = 0;

    /// Writes each picture of a stored page (`fromPages`) or of the current one as a PNG file, for GetPicturePath, and
    /// the page image without them as a BMP file. The pictures go to the folder of the last batch, or else to the
    /// temporary folder, and are the host's to delete. `colourType` receives a ZQImage format. `scale` receives the
    /// factor that SetPageParam leads to; without one, a value other than 0 scales the pictures. The images of a
    /// batch's pages, and so of the current page when a batch read it, last until the next recognition or conversion.
    virtual void SavePageImages(uint32_t page, bool fromPages, uint32_t* colourType, double* scale,
                                const wchar_t* backgroundPath) = 0;

    /// Sets the highest resolution of saved images, 600 at first, and a page's wanted and actual resolution. A page
    /// keeps its first pair. A wanted resolution of -1 leaves the pictures as they are and reduces the background.
    virtual void SetPageParam(float limit, const std::pair<float, float>* value, uint32_t page) = 0;
    /// Forgets the pairs of all pages.
    virtual void ClearPageParams() = 0;
    /// Writes the page image that a recognition would work on as a BMP file. Failure: false.
    virtual bool PreprocessImage(const ZQImage* image, const wchar_t* outPath) = 0;
    /// The size of the page image that was last read or clipped.
    virtual void GetPageImageSize(uint32_t* width, uint32_t* height) = 0;

    /// Failure: 0.
    virtual size_t GetCharCount(size_t i) = 0;
    /// Failure: all zero.
#if QUILLORN_OCR_SPELLED_OUT_ABI
    virtual RECT* GetCharRect(RECT* result, size_t i, size_t j) = 0;
    RECT GetCharRect(size_t i, size_t j)
    {
        RECT rect;
        return *GetCharRect(&rect, i, j);
    }
#else
    virtual RECT GetCharRect(size_t i, size_t j) = 0;
#endif
    /// Failure: null.
    virtual const wchar_t* GetCharText(size_t i, size_t j) = 0;
    /// A value of the engine's choosing. Failure: 1.
    virtual int GetWordParamB(size_t i) = 0;
    /// In the modes with outlines, a glyph for each character. Failure: 0.
    virtual size_t GetGlyphCount(size_t i) = 0;
    /// How far the glyph reaches below the baseline, as a signed number. Failure: 0xFFFFFFFF.
    virtual uint32_t GetGlyphBaselineOffset(size_t i, size_t j) = 0;
    /// Failure: 0xFFFFFFFF.
    virtual uint32_t GetGlyphPointCount(size_t i, size_t j) = 0;
    /// Point `k` of an outline, from the top left of the character's rectangle. IOCR_PathData in
    /// image_interface/ocr_image.h explains the points and their operators. Failure: nothing is written.
    virtual void GetGlyphPathPoint(size_t i, size_t j, int k, float* x, float* y, uint32_t* op) = 0;
    /// How the word's text lies: 0 upright, 1 turned counter-clockwise, 2 clockwise, 3 upside down. Failure: 0.
    virtual uint32_t GetWordRotation(size_t i) = 0;

    /// The pictures of a stored page (`fromPages`) or of the current one. Failure: all zero.
#if QUILLORN_OCR_SPELLED_OUT_ABI
    virtual RECT* GetPictureRect(RECT* result, bool fromPages, uint32_t page, size_t j) = 0;
    RECT GetPictureRect(bool fromPages, uint32_t page, size_t j)
    {
        RECT rect;
        return *GetPictureRect(&rect, fromPages, page, j);
    }
#else
    virtual RECT GetPictureRect(bool fromPages, uint32_t page, size_t j) = 0;
#endif
    /// Empty until SavePageImages. Failure: null.
    virtual const wchar_t* GetPicturePath(bool fromPages, uint32_t page, size_t j) = 0;
    /// Failure: 0.
    virtual size_t GetPictureCount(bool fromPages, uint32_t page) = 0;
    /// The size of a stored page, or of the current one while none is stored. Failure: nothing is written.
    virtual void GetPageSize(uint32_t page, uint32_t* width, uint32_t* height) = 0;
};

} // namespace vek

/// The process's one manager. Making it starts the engine, qeltra/FREngine.dll beside this library; it is handed out
/// even when that fails. Null only when memory is exhausted.
extern "C" QUILLORN_OCR_API vek::IFreMgr* getInstance();
