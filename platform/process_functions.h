#pragma once

namespace platform {

using FunctionAddress = void (*)();

/// A function that one of the process's loaded modules exports under `name`, or null. A function linked statically
/// into a module that does not export it cannot be found.
FunctionAddress FindProcessFunction(const char* name) noexcept;

/// Whether the process has begun to end, and the system has already ended every thread but the calling one, as
/// Windows does before its libraries hear of the end. Elsewhere the threads live on through the exit handlers.
bool ProcessIsEnding() noexcept;

} // namespace platform
