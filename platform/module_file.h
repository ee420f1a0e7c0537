#pragma once

#include <filesystem>

namespace platform {

/// The file of the module, a program or a library, that holds `address`; empty when the system cannot tell.
std::filesystem::path ModuleFileOf(const void* address);

/// Keeps the module that holds `address` in the process until the process ends, however often it is unloaded.
void KeepModuleLoaded(const void* address) noexcept;

} // namespace platform
