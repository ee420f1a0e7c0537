#pragma once

#include <filesystem>

namespace platform {

/// The file of the module, a program or a library, that holds `address`; empty when the system cannot tell.
std::filesystem::path ModuleFileOf(const void* address);

} // namespace platform
