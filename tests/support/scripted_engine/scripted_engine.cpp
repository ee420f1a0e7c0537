// An engine that serves what a test's Script describes.

#include "engine/objects/document_base.h"
#include "engine/objects/engine_base.h"
#include "engine/objects/parameter_objects.h"
#include "platform/memory_bitmap.h"
#include "platform/utf8.h"
#include "tests/support/scripted_engine/script.h"

#include <cstring>
#include <sstream>

namespace {

using namespace engine;
using test::Script;

// The test's script, or null for none. Calls are recorded in it and answers are read from it
// through CurrentScript. It must outlive the objects made under it: ImageDocument keeps a
// reference to it, and pages point to its layout.
Script* g_script = nullptr;

/// Adds arguments to the record of the call in progress.
template <class... Values>
void Note(const Values&... values)
{
    std::ostringstream text;
    ((text << ' ' << values), ...);
    // Needs a call name that OnCall has already put in the list; the values are appended to that
    // entry, each after a space.
    if (g_script)
        g_script->calls.back() += text.str();
}

std::string Narrow(const wchar_t* text)
{
    // A null string is written out, so that a test can tell it from an empty one.
    return text ? platform::ToUtf8(text) : "null";
}

const Script& CurrentScript()
{
    // Static, so that references to it stay valid for objects made without a script.
    static const Script blank;
    return g_script ? *g_script : blank;
}

// Writes what the engine's objects report into the script. It uses g_script without a check, which
// holds because SetScript installs it only together with a script.
struct Recorder final : Observer {
    void OnObjectCountChanged(int difference) override { g_script->liveObjects += difference; }
    void OnValue(double value) override { Note(value); }

    void OnCall(const char* name) override
    {
        // Recorded before the script is asked, so that a failed call is in the list too.
        g_script->calls.emplace_back(name);
        if (g_script->fails && g_script->fails(name))
            throw g_script->failure;
    }
};

// Draws the box glyph for a clip, in the ground colour with a letter that contrasts with it. When
// the bitmap can't be created, the loop is skipped and the null handle is returned.
HBITMAP DrawGlyph(const RECT& clip, int bitsPerPixel)
{
    const int width = clip.right - clip.left;
    const int height = clip.bottom - clip.top;
    const COLORREF ground = CurrentScript().ground;
    // Judges the brightness by the green byte alone.
    const bool isDark = (ground >> 8 & 0xFF) < 128;
    const auto bitmap = platform::CreateMemoryBitmap(width, height, bitsPerPixel);
    for (int y = 0; bitmap.handle && y < height; ++y) {
        uint8_t* row = bitmap.rows + y * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            // The distance to the nearest edge decides: in a box 10 pixels wide, columns 2 to 7
            // are letter. A box of 4 pixels or fewer in either direction has no letter at all.
            const bool isLetter = std::min({x, y, width - 1 - x, height - 1 - y}) >= Script::kGlyphMargin;
            const COLORREF colour = isLetter ? (isDark ? kWhite : kBlack) : ground;
            // A COLORREF has red in its lowest byte, while bitmap rows store blue first. An 8-bit
            // image takes just the first of these bytes, and the array is good for 24 bits at
            // most.
            const uint8_t bgr[] = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)};
            if (bitsPerPixel > 1)
                std::memcpy(row + x * bitsPerPixel / 8, bgr, bitsPerPixel / 8);
            else if (isLetter == isDark)
                row[x / 8] |= static_cast<uint8_t>(0x80 >> x % 8);
        }
    }
    return bitmap.handle;
}

// Holds a size and a depth but no pixels; renderToHandle draws them when asked.
class Image final : public ComObject<IImage> {
public:
    Image(LONG width, LONG height, int bitsPerPixel) : m_width(width), m_height(height), m_bitsPerPixel(bitsPerPixel) {}

    HRESULT get_Width(LONG* width) override { return Answer(width, m_width); }
    HRESULT get_Height(LONG* height) override { return Answer(height, m_height); }

    HRESULT renderToHandle(IImageModification* modification, IImageHandle** handle) override
    {
        return Answer(handle, [&] {
            const Modification changes = ModificationOf(modification);
            Note(m_bitsPerPixel, "painted", changes.paint.size());
            // The clip gives the bitmap its size, and value() throws when the modification has
            // none.
            HBITMAP bitmap = DrawGlyph(changes.clip.value(), m_bitsPerPixel);
            auto result = MakeImageHandle(bitmap);
            if (g_script)
                g_script->bitmaps.push_back(bitmap);
            return result;
        });
    }

    HRESULT WriteToFile(BSTR path, ImageFileFormat format, IImageModification* modification, IUnknown*) override
    {
        // Writes no file; the path, format, width, scale and clip go into the record.
        return Call([&] {
            const Modification changes = ModificationOf(modification);
            Note(Narrow(path), "format", format, "width", m_width, "scale", changes.scale);
            if (changes.clip)
                Note("clip", changes.clip->left, changes.clip->top, changes.clip->right, changes.clip->bottom);
        });
    }

private:
    LONG m_width;
    LONG m_height;
    int m_bitsPerPixel;
};

// The page that stands for an opened image. The script's answers are read at the time of each
// call, so a test may change them while the document lives; the colour type alone is settled in
// the constructor.
class ImageDocument final : public ComObject<IImageDocument> {
public:
    ImageDocument(ColourType type, LONG width, LONG height)
        : m_type(m_script.colourType.value_or(type)), m_width(width), m_height(height)
    {}

    HRESULT get_ImageColorType(ColourType* type) override { return Answer(type, m_type); }
    HRESULT get_BlackWhiteImage(IImage** image) override { return AnswerImage(image, m_script.glyphBitsPerPixel); }
    HRESULT get_GrayImage(IImage** image) override { return AnswerImage(image, 8); }
    HRESULT get_ColorImage(IImage** image) override { return AnswerImage(image, 24); }
    HRESULT get_skewValue(double* slope) override { return Answer(slope, m_script.skewValue); }
    HRESULT get_PageRotation(Rotation* rotation) override { return Answer(rotation, m_script.rotation); }

    HRESULT get_coordConverter(ICoordinateConverter** converter) override
    {
        return Answer(converter, [&] { return MakeCoordinateConverter(m_script.hostToPage); });
    }

    HRESULT sampleColour(LONG left, LONG top, LONG right, LONG bottom, LONG inverted, LONG*, COLORREF* out) override
    {
        return Answer(out, [&] {
            Note(left, top, right, bottom, inverted);
            return m_script.ground;
        });
    }

    HRESULT applyModification(IImageModification* modification) override
    {
        return Call([&] {
            // Adds to what earlier calls painted; without a script the rectangles are dropped.
            for (const PaintedRect& paint : ModificationOf(modification).paint)
                if (g_script)
                    g_script->painted.push_back(paint);
        });
    }

private:
    // As a default argument, __builtin_FUNCTION() is evaluated at the call, so `name` is that of
    // the getter, such as get_GrayImage, and not AnswerImage.
    HRESULT AnswerImage(IImage** image, int bitsPerPixel, const char* name = __builtin_FUNCTION()) const
    {
        return Answer(
            image, [&] { return Make<Image>(m_width, m_height, bitsPerPixel); }, name);
    }

    // Must stay declared before m_type, whose initialiser reads it.
    const Script& m_script = CurrentScript();
    ColourType m_type;
    LONG m_width;
    LONG m_height;
};

/// The script outlives the engine's objects, so its layout needs no copy.
std::shared_ptr<const LayoutRecord> ScriptedLayout()
{
    // A shared_ptr built from an empty owner points to the layout but counts and deletes nothing.
    return {std::shared_ptr<void>(), &CurrentScript().layout};
}

// Collects pages from added files, plays the script's events in Process and then gives the pages
// their layout. Preprocess and Export leave nothing but a record of their arguments.
class Document final : public DocumentBase {
public:
    HRESULT AddImageFileWithPassword(const wchar_t* path, const wchar_t* password, IPrepareImageMode*,
                                     IIntsCollection* pageIndices) override
    {
        return Call([&] {
            Note(Narrow(path), Narrow(password), pageIndices ? "pages" : "all");
            for (const LONG index : ValuesOf(pageIndices))
                Note(index);
            // A file is not opened: it stands for two colour pages of 1 by 1 pixel, whichever page
            // indices were asked for.
            for (int page = 0; page < 2; ++page)
                m_pages.push_back(Make<Page>(Make<ImageDocument>(ColourType::Colour, 1, 1)));
        });
    }

    HRESULT Preprocess(IPagePreprocessingParams* params, IUnknown*, IUnknown*, IUnknown*) override
    {
        return Call([&] { Note("pages", m_pages.size(), "upright", SettingsOf(params).setUpright); });
    }

    HRESULT Process(IDocumentProcessingParams* params) override
    {
        return Call([&] {
            // Joined into one value, since Note would put a space after the equals sign.
            Note("language=" + Narrow(SettingsOf(params).languages.c_str()));
            // The events go out before the pages get the layout. A stage is reported for page 0,
            // and a warning has a fixed text with a letter outside ASCII, its value unused.
            for (const auto [kind, value] : CurrentScript().events) {
                if (kind == Script::Event::Progress)
                    ReportProgress(value);
                else if (kind == Script::Event::Stage)
                    ReportPageStage(0, static_cast<PageStage>(value));
                else
                    ReportWarning(L"faint print \u00e9");
            }
            // The pages share one layout record, the script's own.
            for (const auto& page : m_pages)
                page->layout = ScriptedLayout();
        });
    }

    HRESULT Export(const wchar_t* path, FileExportFormat format, IRtfExportParams* params) override
    {
        return Call([&] {
            Note(Narrow(path), "format", format);
            if (params)
                Note("synthesis", SynthesisModeOf(params));
        });
    }
};

/// A document that is no connection point container.
class SilentDocument final : public ComObject<IDocument> {
public:
    HRESULT put_PageStorage(LONG storage) override { return m_inner->put_PageStorage(storage); }
    HRESULT get_Pages(IFRPages** pages) override { return m_inner->get_Pages(pages); }
    HRESULT clearDocument() override { return m_inner->clearDocument(); }
    HRESULT AddImageDocument(IImageDocument* image) override { return m_inner->AddImageDocument(image); }
    HRESULT Process(IDocumentProcessingParams* params) override { return m_inner->Process(params); }

    HRESULT AddImageFileWithPassword(const wchar_t*, const wchar_t*, IPrepareImageMode*, IIntsCollection*) override
    {
        return E_NOTIMPL;
    }
    HRESULT addProcessedPage(IPage*) override { return E_NOTIMPL; }
    HRESULT Preprocess(IPagePreprocessingParams*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
    HRESULT Export(const wchar_t*, FileExportFormat, IRtfExportParams*) override { return E_NOTIMPL; }

private:
    // Does the work of the forwarded methods. A client holds just the wrapper, so it can't
    // subscribe to the events that this document reports.
    InterfacePtr<IDocument> m_inner = Make<Document>();
};

// Turns the images of a source into pages, one for each call. Start must come first, as
// GetNextProcessedPage dereferences the source.
class BatchProcessor final : public ComObject<IBatchProcessor> {
public:
    HRESULT Start(IImageSource* source, IUnknown*, IPrepareImageMode*, IPageProcessingParams*, IUnknown*) override
    {
        return Assign(m_source, source);
    }

    HRESULT GetNextProcessedPage(IPage** page) override
    {
        return Answer(page, [&]() -> InterfacePtr<Page> {
            InterfacePtr<IImageDocument> image = NextImage(*m_source);
            // The count goes down only once the source has no image left. With two surplus pages,
            // two calls after the last image still get a page and the third gets an empty pointer.
            if (!image && m_surplusPages-- > 0)
                image = Make<ImageDocument>(ColourType::Colour, 1, 1);
            if (!image)
                return {};
            auto processed = Make<Page>(image);
            processed->layout = ScriptedLayout();
            return processed;
        });
    }

private:
    InterfacePtr<IImageSource> m_source;
    // Copied when the processor is created, so the script's own number stays as the test set it.
    int m_surplusPages = CurrentScript().surplusPages;
};

// The root object that InitializeEngine hands out; it creates documents and batch processors and
// opens bitmaps according to the script.
class Engine final : public EngineBase {
public:
    HRESULT CreateDocument(IDocument** document) override
    {
        // The return type is spelled out because the two branches make different classes.
        return Answer(document, []() -> InterfacePtr<IDocument> {
            if (CurrentScript().documentSendsEvents)
                return Make<Document>();
            return Make<SilentDocument>();
        });
    }

    HRESULT CreateBatchProcessor(IBatchProcessor** processor) override
    {
        return Answer(processor, [] { return Make<BatchProcessor>(); });
    }

    HRESULT LoadPredefinedProfile(const wchar_t* name) override
    {
        return Call([&] { Note(Narrow(name)); });
    }

    HRESULT OpenBitmapBits(ColourType type, LONG width, LONG height, LONG pitch, LONG, LONG, DWORD_PTR pixels,
                           IPrepareImageMode*, IImageDocument** image) override
    {
        return Answer(image, [&] {
            // Must come before the read below, which relies on the height and pitch.
            if (!IsPossibleBitmap(type, width, height, pitch))
                throw ComError{E_INVALIDARG, L"impossible bitmap"};
            // Reads the far end of the caller's buffer, so its whole extent has to be readable: 10
            // rows with a pitch of 4 end at index 39. The value is recorded for the test to
            // compare.
            const int lastByte = reinterpret_cast<const uint8_t*>(pixels)[static_cast<size_t>(height) * pitch - 1];
            Note("type", static_cast<int>(type), width, height, pitch, "last", lastByte);
            return Make<ImageDocument>(type, width, height);
        });
    }

    void CheckLanguages(const std::wstring& names) override
    {
        // Gives tests a language that is refused; a list without this name passes.
        if (names.find(L"Klingon") != std::wstring::npos)
            throw ComError{E_INVALIDARG, L"unknown language"};
    }
};

} // namespace

// Connects a test's script, or disconnects it with null. The recorder is static, so the observer
// pointer stays valid between calls, and g_script is set before the recorder that depends on it.
extern "C" QUILLORN_EXPORT void SetScript(Script* script)
{
    static Recorder recorder;
    g_script = script;
    g_observer = script ? &recorder : nullptr;
}

HRESULT InitializeEngine(const wchar_t* dataFolder, const wchar_t* tempFolder, uint16_t options, IEngine** root)
{
    return Answer(root, [&] {
        Note(Narrow(dataFolder), Narrow(tempFolder), options);
        return Make<Engine>();
    });
}

HRESULT DeinitializeEngine()
{
    // Records how many objects are still alive by the recorder's count, so that a leaked reference
    // shows up in the last call.
    return Call([] { Note("live", g_script ? g_script->liveObjects : 0); });
}
