#pragma once

namespace platform {

using FunctionAddress = void (*)();

/// A function that one of the process's loaded modules exports under `name`, or null. A function linked statically
/// into a module that does not export it cannot be found.
FunctionAddress FindProcessFunction(const char* name) noexcept;

} // namespace platform
