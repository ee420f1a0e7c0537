#pragma once

#include "platform/posix/types.h"

#include <string_view>

namespace platform {

/// Hands a text to a caller's buffer, terminated. Answers its length, or 0 when it does not fit.
inline DWORD CopyToBuffer(std::wstring_view text, wchar_t* buffer, size_t capacity)
{
    if (text.size() >= capacity)
        return 0;
    buffer[text.copy(buffer, text.size())] = L'\0';
    return static_cast<DWORD>(text.size());
}

} // namespace platform
