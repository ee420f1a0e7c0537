#pragma once

#include "platform/win32.h"

#include <string_view>
#include <utility>

namespace platform {

/// Owns a BSTR. A null one reads as the empty text.
class Bstr {
public:
    Bstr() = default;
    /// Throws ComError when memory is exhausted.
    explicit Bstr(std::wstring_view text);
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    /// For an out-parameter: frees the text held and hands out the place for the next.
    BSTR* operator&()
    {
        SysFreeString(Detach());
        return &m_text;
    }

    BSTR Get() const { return m_text; }
    BSTR Detach() { return std::exchange(m_text, nullptr); }
    std::wstring_view View() const { return {m_text ? m_text : L"", SysStringLen(m_text)}; }

private:
    BSTR m_text = nullptr;
};

} // namespace platform
