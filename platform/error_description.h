#pragma once

#include "platform/shared_state.h"

namespace platform {

/// Leaves the description of a failure on the calling thread, for GetErrorInfo; null takes an earlier one away.
QUILLORN_SHARED_STATE void SetErrorDescription(const wchar_t* description) noexcept;

} // namespace platform
