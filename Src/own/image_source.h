#pragma once

#include "Src/own/engine_calls.h"
#include "platform/reference_counted.h"

#include <vector>

namespace own {

struct ImageFileRecord {
    /// Without its folder.
    std::wstring name;
    double skewSlope = 0.0;
};

/// One record for each image that the running batch has handed to the engine, in that order.
extern std::vector<ImageFileRecord> g_imageFileRecords;

/// Feeds the dumps of a folder to the engine's batch processor. A dump that cannot be used is logged and passed over.
class CImageSource final : public platform::ReferenceCounted<IImageSource> {
public:
    /// `folder` is put before each file name as it stands.
    CImageSource(std::wstring folder, bool correctSkew) : m_folder(std::move(folder)), m_correctSkew(correctSkew) {}

    HRESULT NextFileStub(BSTR* path) override;
    HRESULT IsFolderExhausted(VARIANT_BOOL* exhausted) override;
    HRESULT OpenNextImageDump(IImageDocument** image) override;

private:
    ~CImageSource() override;

    bool Answers(REFIID iid) const override;

    HRESULT FindNextDump(std::wstring& name);
    HRESULT OpenDump(const std::wstring& name, IImageDocument** image) const;

    std::wstring m_folder;
    HANDLE m_findHandle = INVALID_HANDLE_VALUE;
    bool m_exhausted = false;
    bool m_correctSkew;
};

} // namespace own
