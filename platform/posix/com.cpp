/*
 * Supplies COM's strings, identifiers and per-thread error information on POSIX systems.
 * SetErrorDescription stores a failure's text in the calling thread's slot, and the next
 * GetErrorInfo on that thread empties the slot and wraps a copy in an ErrorInfo. The string
 * functions share one layout, a length followed by the characters, so a string from
 * SysAllocStringLen has to be freed by SysFreeString.
 */
#include "platform/posix/com.h"

#include "platform/error_description.h"
#include "platform/reference_counted.h"

#include <sys/random.h>

#include <array>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <string_view>
#include <utility>

inline namespace quillorn_posix {
namespace {

/// It has no destructor, so it still works while the process exits, and it does not keep this library loaded.
struct ErrorText {
    bool isSet = false;
    UINT length = 0;
    std::array<wchar_t, 2048> characters{};
};

thread_local ErrorText g_errorText;

class ErrorInfo final : public platform::ReferenceCounted<IErrorInfo> {
public:
    explicit ErrorInfo(const ErrorText& text) : ReferenceCounted(1), m_text(text) {}

    HRESULT GetDescription(BSTR* description) override
    {
        *description = SysAllocStringLen(m_text.characters.data(), m_text.length);
        return *description ? S_OK : E_OUTOFMEMORY;
    }

private:
    ErrorText m_text;
};

// A BSTR points just past its length, so this field is also where the allocation starts, which
// SysFreeString relies on.
UINT* LengthField(BSTR text)
{
    return reinterpret_cast<UINT*>(text) - 1;
}

} // namespace

HRESULT CoCreateGuid(GUID* guid)
{
    if (getrandom(guid, sizeof *guid, 0) != sizeof *guid)
        return E_FAIL;
    // Version 4, variant 1: a random identifier.
    guid->Data3 = (guid->Data3 & 0x0FFF) | 0x4000;
    // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
    guid->Data4[0] = (guid->Data4[0] & 0x3F) | 0x80;
    return S_OK;
}

BSTR SysAllocStringLen(const wchar_t* text, UINT length)
{
    // Zeroed memory supplies the terminating zero, and a text of zeros when `text` is null.
    auto* field = static_cast<UINT*>(std::calloc(1, sizeof(UINT) + (size_t{length} + 1) * sizeof(wchar_t)));
    if (!field)
        return nullptr;
    *field = length;
    auto* characters = reinterpret_cast<BSTR>(field + 1);
    return text ? std::wmemcpy(characters, text, length) : characters;
}

UINT SysStringLen(BSTR text)
{
    return text ? *LengthField(text) : 0;
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(LengthField(text));
}

HRESULT GetErrorInfo(ULONG /*reserved*/, IErrorInfo** info)
{
    *info = std::exchange(g_errorText.isSet, false) ? new (std::nothrow) ErrorInfo(g_errorText) : nullptr;
    return *info ? S_OK : S_FALSE;
}

} // namespace quillorn_posix

void platform::SetErrorDescription(const wchar_t* description) noexcept
{
    ErrorText& text = g_errorText;
    text.isSet = description != nullptr;
    // The copy stops at 2048 characters and adds no zero, so `length` alone marks the end.
    if (description)
        text.length =
            static_cast<UINT>(std::wstring_view(description).copy(text.characters.data(), text.characters.size()));
}
