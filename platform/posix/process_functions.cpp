/*
 * Finds exported functions, registers fork handlers and works out how many cores the process may
 * use. The core count starts from the affinity mask and is lowered by the smallest CPU quota that
 * applies. To find that quota, each usable line of /proc/self/cgroup picks a reader for one of the
 * two interfaces, and the group's folder and those above it are read with it. Files that cannot be
 * read count as no limit.
 */
#include "platform/process_functions.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace platform {
namespace {

// A missing or unreadable file gives an empty line.
std::string FirstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

/// A limit may be set on any group above the process's own; the smallest counts.
std::optional<unsigned> QuotaOfGroups(const std::filesystem::path& root, std::filesystem::path group,
                                      std::string (*cpuMaxOf)(const std::filesystem::path&))
{
    std::optional<unsigned> least;
    for (;;) {
        // The group begins with a slash, and joining an absolute path would discard the root,
        // hence relative_path. For "/a/b" this asks a/b, then a, then the root folder itself.
        if (const std::optional<unsigned> cores = CoresOfCpuQuota(cpuMaxOf(root / group.relative_path())))
            least = std::min(least.value_or(*cores), *cores);
        if (!group.has_relative_path())
            return least;
        group = group.parent_path();
    }
}

std::string CpuMaxVersion2(const std::filesystem::path& folder)
{
    return FirstLine(folder / "cpu.max");
}

/// The older interface keeps the quota and its period apart, and gives -1 for no limit.
std::string CpuMaxVersion1(const std::filesystem::path& folder)
{
    // Joined in the form of "cpu.max": "150000 100000" grants 1.5 cores, rounded up to 2.
    return FirstLine(folder / "cpu.cfs_quota_us") + ' ' + FirstLine(folder / "cpu.cfs_period_us");
}

// Compares whole names: "cpu,cpuacct" matches, "cpuset" does not.
bool ListsCpu(const std::string& controllers)
{
    std::istringstream list(controllers);
    for (std::string name; std::getline(list, name, ',');)
        if (name == "cpu")
            return true;
    return false;
}

/// The lines of /proc/self/cgroup are "ID:CONTROLLERS:PATH"; the unified hierarchy has ID 0 and no controllers.
std::optional<unsigned> ControlGroupCores()
{
    std::ifstream groups("/proc/self/cgroup");
    std::optional<unsigned> least;
    for (std::string line; std::getline(groups, line);) {
        const size_t first = line.find(':');
        const size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        // "4:cpu,cpuacct:/a" gives "cpu,cpuacct" and "/a". Colons after the second stay in the
        // path.
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::filesystem::path group = line.substr(second + 1);
        std::optional<unsigned> cores;
        if (controllers.empty())
            cores = QuotaOfGroups("/sys/fs/cgroup", group, CpuMaxVersion2);
        else if (ListsCpu(controllers))
            cores = QuotaOfGroups("/sys/fs/cgroup/" + controllers, group, CpuMaxVersion1);
        if (cores)
            least = std::min(least.value_or(*cores), *cores);
    }
    return least;
}

unsigned AffinityCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Fails where the kernel's mask is larger than cpu_set_t.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::thread::hardware_concurrency();
    return static_cast<unsigned>(CPU_COUNT(&set));
}

} // namespace

FunctionAddress FindProcessFunction(const char* name) noexcept
{
    return reinterpret_cast<FunctionAddress>(dlsym(RTLD_DEFAULT, name));
}

bool ProcessIsEnding() noexcept
{
    return false;
}

unsigned UsableCores() noexcept
try {
    unsigned cores = AffinityCores();
    if (const std::optional<unsigned> quota = ControlGroupCores())
        cores = std::min(cores, *quota);
    // A quota can only lower the count, never raise it above the affinity mask.
    return std::max(cores, 1U);
} catch (const std::exception&) {
    // Reading the groups allocates and may throw, which must not leave a noexcept function. The
    // hardware count may be 0 when unknown.
    return std::max(std::thread::hardware_concurrency(), 1U);
}

void WatchForks(void (*prepare)(), void (*parent)(), void (*child)()) noexcept
{
    pthread_atfork(prepare, parent, child);
}

} // namespace platform
