#pragma once

#include <optional>
#include <string_view>

namespace platform {

using FunctionAddress = void (*)();

/// A function that one of the process's loaded modules exports under `name`, or null. A function linked statically
/// into a module that does not export it cannot be found.
FunctionAddress FindProcessFunction(const char* name) noexcept;

/// Whether the process has begun to end, and the system has already ended every thread but the calling one, as
/// Windows does before its libraries hear of the end. Elsewhere the threads live on through the exit handlers.
bool ProcessIsEnding() noexcept;

/// The cores that the process may run on: those of its affinity mask and, on Linux, no more than its control group's
/// CPU quota grants. At least 1.
unsigned UsableCores() noexcept;

/// The cores that a control group's "cpu.max" line grants ("QUOTA PERIOD", or "max PERIOD" for no limit), rounded up;
/// none without a limit or for a line that is not of that form.
std::optional<unsigned> CoresOfCpuQuota(std::string_view cpuMax) noexcept;

/// Has the functions called around every fork of the process, where the system forks: `prepare` in the forking thread
/// before, then `parent` there or `child` in the new process, whose only thread is the one that forked.
void WatchForks(void (*prepare)(), void (*parent)(), void (*child)()) noexcept;

} // namespace platform
