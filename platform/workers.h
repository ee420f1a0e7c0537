#pragma once

#include <functional>
#include <memory>

namespace platform {

/// The threads behind a ThreadPool: the system's on Windows, our own elsewhere.
class Workers {
public:
    /// Waits until no thread is inside the routine any more.
    virtual ~Workers() = default;

    /// Has some thread call the routine once, soon. False when no thread can be had.
    virtual bool Wake() noexcept = 0;

    static std::unique_ptr<Workers> Create(std::function<void()> routine);
};

} // namespace platform
