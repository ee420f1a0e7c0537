#pragma once

// A thread that is ended by pthread_exit or pthread_cancel unwinds its stack through whatever it was running, with an
// exception of the C library's own. Code that catches everything must let this one through: held back, it ends the
// process.

#include <pthread.h>

#include <exception>

namespace platform {

/// Inside a handler that catches everything: true when what it caught is the end of the thread, which the handler must
/// rethrow. That unwinding carries no C++ object, so a handler for its type would bind a reference to nothing; it is
/// told apart as the one exception of which the runtime keeps no copy.
inline bool ThreadIsEnding() noexcept
{
    return !std::current_exception();
}

/// While it lives, a request to cancel the calling thread waits, so that work which others rely on to end (a record
/// half written, tasks that point into this stack) is not cut short.
class CancellationHeld {
public:
    CancellationHeld() noexcept { pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &m_previous); }
    ~CancellationHeld() { pthread_setcancelstate(m_previous, nullptr); }
    CancellationHeld(const CancellationHeld&) = delete;
    CancellationHeld& operator=(const CancellationHeld&) = delete;

private:
    int m_previous = PTHREAD_CANCEL_ENABLE;
};

} // namespace platform
