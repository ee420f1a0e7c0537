#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

/// A failed HRESULT on its way as an exception.
struct ComError {
    HRESULT result = E_FAIL;
    /// What went wrong; may be empty.
    std::wstring description = {};
};

} // namespace platform
