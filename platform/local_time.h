#pragma once

#include <ctime>

namespace platform {

/// The time now, safe to ask for from any thread.
inline std::tm LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace platform
