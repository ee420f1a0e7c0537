/*
 * Changes limits of the running process through Linux calls and reads its heap use. Both limit
 * classes save the setting in force, replace it, and put it back in the destructor, so nested
 * limits must end in reverse order. ExitCodeOfForkedChild stands apart: it forks, then polls the
 * child until a deadline.
 */
#include "tests/support/process_limits.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace test {

FileSizeLimit::FileSizeLimit(size_t bytes)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    // The signal would end the process; ignored, the write fails with EFBIG.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as read, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Last, so that SIGXFSZ stays ignored until the limit is back.
    std::signal(SIGXFSZ, m_handler);
}

bool FileSizeLimit::Available()
{
    return true;
}

size_t HeapInUse()
{
    const auto heap = mallinfo2();
    // Large blocks come from mmap and are counted in hblkhd, not in uordblks.
    return heap.uordblks + heap.hblkhd;
}

void SetEnvironment(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

namespace {

/// The cores of the first 64 that the process may run on, as a mask.
unsigned long long AffinityMask()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    unsigned long long mask = 0;
    for (unsigned core = 0; core < 64; ++core)
        if (CPU_ISSET(core, &set))
            mask |= 1ULL << core;
    return mask;
}

bool SetAffinityMask(unsigned long long mask)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (unsigned core = 0; core < 64; ++core)
        if ((mask >> core) & 1)
            CPU_SET(core, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

} // namespace

CoreLimit::CoreLimit(unsigned cores) : m_previous(AffinityMask())
{
    // 4 cores give (1 << 4) - 1, binary 1111. A shift by 64 is undefined, hence the separate case.
    // 0 cores give an empty mask, which the system refuses.
    m_holds = SetAffinityMask(cores >= 64 ? ~0ULL : (1ULL << cores) - 1);
}

CoreLimit::~CoreLimit()
{
    if (m_holds)
        SetAffinityMask(m_previous);
}

std::optional<int> ExitCodeOfForkedChild(const std::function<int()>& child, std::chrono::seconds limit)
{
    const pid_t process = fork();
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run and be written twice.
    if (process == 0)
        _exit(child());
    if (process < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(process, SIGKILL);
            // Collects the killed child, which would otherwise stay as a zombie.
            waitpid(process, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

bool HasPosixProcesses()
{
    return true;
}

} // namespace test
