#include "Src/own/image_source.h"

#include "Src/own/engine_objects.h"
#include "Src/own/failure_log.h"
#include "Src/own/page_image.h"
#include "Src/own/paths.h"
#include "Src/own/raw_image_dump.h"
#include "platform/paths.h"
#include "platform/utf8.h"

#include <fstream>

namespace own {

std::vector<ImageFileRecord> g_imageFileRecords;

namespace {

void LogPassedOver(const std::wstring& path, const std::wstring& cause)
{
    WriteExceptionLog((L"Skipped the image dump " + path + L": " + cause).c_str());
}

/// Not open for a folder, or for a pipe, which could keep us waiting for ever.
std::ifstream OpenRegularFile(const std::wstring& path)
{
    const std::filesystem::path native = platform::NativePath(path);
    std::error_code ignored;
    return is_regular_file(native, ignored) ? std::ifstream(native, std::ios::binary) : std::ifstream();
}

HRESULT OpenInEngine(const RawImageDump& dump, bool correctSkew, IImageDocument** imageDoc)
{
    PrepareSettings settings = BatchPrepareSettings(correctSkew);
    settings.cornerColour = kWhite;
    const auto mode = MakePrepareMode(settings);
    return pEngine->OpenBitmapBits(dump.type, dump.width, dump.height, dump.pitch, 0, 0,
                                   reinterpret_cast<DWORD_PTR>(dump.pixels.get()), mode, imageDoc);
}

} // namespace

CImageSource::~CImageSource()
{
    if (m_findHandle != INVALID_HANDLE_VALUE)
        FindClose(m_findHandle);
}

bool CImageSource::Answers(REFIID iid) const
{
    return iid == IID_IImageSource;
}

HRESULT CImageSource::NextFileStub(BSTR* path)
{
    *path = nullptr;
    return S_OK;
}

HRESULT CImageSource::IsFolderExhausted(VARIANT_BOOL* exhausted)
{
    *exhausted = ToVariantBool(m_exhausted);
    return S_OK;
}

HRESULT CImageSource::OpenNextImageDump(IImageDocument** image)
{
    return Guarded(E_OUTOFMEMORY, [&] {
        std::wstring name;
        const HRESULT result = FindNextDump(name);
        return FAILED(result) || m_exhausted ? result : OpenDump(name, image);
    });
}

HRESULT CImageSource::FindNextDump(std::wstring& name)
{
    WIN32_FIND_DATAW entry{};
    do {
        if (m_findHandle == INVALID_HANDLE_VALUE) {
            const std::wstring pattern = m_folder + L"*.*";
            m_findHandle = FindFirstFileW(pattern.c_str(), &entry);
            if (m_findHandle == INVALID_HANDLE_VALUE)
                return HRESULT_FROM_WIN32(GetLastError());
        } else if (!FindNextFileW(m_findHandle, &entry)) {
            const DWORD error = GetLastError();
            m_exhausted = error == ERROR_NO_MORE_FILES || error == ERROR_FILE_NOT_FOUND;
            return m_exhausted ? S_OK : HRESULT_FROM_WIN32(error);
        }
        name = entry.cFileName;
    } while (!IsTxtFileName(name));
    return S_OK;
}

HRESULT CImageSource::OpenDump(const std::wstring& name, IImageDocument** image) const
{
    const std::wstring path = m_folder + name;
    std::ifstream file = OpenRegularFile(path);
    if (!file.is_open()) {
        LogPassedOver(path, L"the file cannot be opened");
        return S_OK;
    }

    RawImageDump dump;
    try {
        dump = ReadRawImageDump(file);
    } catch (const std::exception& refusal) {
        LogPassedOver(path, platform::FromUtf8(refusal.what()));
        return S_FALSE;
    }

    InterfacePtr<IImageDocument> imageDoc;
    const HRESULT result = OpenInEngine(dump, m_correctSkew, &imageDoc);
    if (!imageDoc) {
        LogPassedOver(path, L"the engine did not open it. " + (FAILED(result) ? DescribeFailure(result) : L""));
        return S_OK;
    }
    g_imageFileRecords.push_back({name, Read(imageDoc, &IImageDocument::get_skewValue)});
    *image = imageDoc.Detach();
    return S_OK;
}

} // namespace own
