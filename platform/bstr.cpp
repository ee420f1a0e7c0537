/*
 * Copies a text into a system-allocated string and turns a failed allocation into ComError.
 */
#include "platform/bstr.h"

#include "platform/com_error.h"

namespace platform {

Bstr::Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!m_text)
        throw ComError{E_OUTOFMEMORY};
}

} // namespace platform
