#pragma once

// Where the host's interface is spelled out in Microsoft's shapes, this gives the manager those operations over ones
// of the usual shape, so that the manager reads the same on every system.

#include "Src/fre_mgr.h"
#include "Src/own/failure_log.h"
#include "platform/microsoft_string_reader.h"

namespace own {

#if QUILLORN_OCR_SPELLED_OUT_ABI

class HostShapes : public vek::IFreMgr {
public:
    // These take slots of their own after the host's: the host never calls them.
    virtual bool RecognizeFolder(const std::wstring& folder, int pageCount, uint32_t page, bool withSeparators) = 0;
    virtual RECT GetWordRect(size_t i) = 0;
    virtual RECT GetCharRect(size_t i, size_t j) = 0;
    virtual RECT GetPictureRect(bool fromPages, uint32_t page, size_t j) = 0;

    bool RecognizeFolder(const platform::MicrosoftString<wchar_t>& folder, int pageCount, uint32_t page,
                         bool withSeparators) final
    {
        return Guarded(false, [&] {
            const auto text = platform::ReadMicrosoftString(folder);
            if (!text)
                throw std::wstring(L"RecognizeFolder: the folder is not a string of a release build");
            return RecognizeFolder(*text, pageCount, page, withSeparators);
        });
    }
    RECT* GetWordRect(RECT* result, size_t i) final
    {
        *result = GetWordRect(i);
        return result;
    }
    RECT* GetCharRect(RECT* result, size_t i, size_t j) final
    {
        *result = GetCharRect(i, j);
        return result;
    }
    RECT* GetPictureRect(RECT* result, bool fromPages, uint32_t page, size_t j) final
    {
        *result = GetPictureRect(fromPages, page, j);
        return result;
    }
};

#else

using HostShapes = vek::IFreMgr;

#endif

} // namespace own
