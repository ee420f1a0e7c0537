#include "Src/own/manager.h"

#include "Src/own/failure_log.h"
#include "Src/own/until_unload.h"

#include <atomic>

namespace own {
namespace {

/// Plain atomics, which no static destructor touches: a thread that is still inside an operation while the process
/// exits finds them as they were.
constinit std::atomic<Singleton<FreMgr>*> g_manager = nullptr;
constinit std::atomic<int> g_operationsRunning = 0;
constinit std::atomic<bool> g_libraryUnloads = false;

/// Unloading the library, or the end of the process, destroys a manager that the host left behind, unless one of its
/// operations still runs.
struct ManagerHolder {
    ManagerHolder() = default;
    ManagerHolder(const ManagerHolder&) = delete;
    ManagerHolder& operator=(const ManagerHolder&) = delete;
    ~ManagerHolder()
    {
        if (NoOperationOutlivesUnload())
            delete g_manager.exchange(nullptr);
    }
} g_managerHolder;

} // namespace

bool NoOperationOutlivesUnload() noexcept
{
    // Marked first, so that an operation that starts meanwhile either is seen here or sees this and is refused.
    g_libraryUnloads = true;
    return g_operationsRunning == 0;
}

OperationRunning::OperationRunning() noexcept
{
    // Counted first, so that the unloading either sees this operation or has been seen by it.
    ++g_operationsRunning;
    m_mayRun = !g_libraryUnloads;
}

OperationRunning::~OperationRunning()
{
    --g_operationsRunning;
}

void FreMgr::DestroyInstance()
{
    // Once the library unloads, its static objects go one by one, and the manager stays to the end.
    if (!Refuses(L"DestroyInstance") && !g_libraryUnloads)
        delete g_manager.exchange(nullptr);
}

bool FreMgr::Refuses(const wchar_t* operation) const noexcept
{
    if (!m_busy)
        return false;
    Guarded([&] {
        WriteExceptionLog((operation + std::wstring(L" is refused: it was called while ") + m_busy + L" runs").c_str());
    });
    return true;
}

bool FreMgr::RefusesAtUnload(const wchar_t* operation, const OperationRunning& running) const noexcept
{
    if (running.MayRun())
        return false;
    Guarded([&] { WriteExceptionLog((operation + std::wstring(L" is refused: the process is ending")).c_str()); });
    return true;
}

} // namespace own

vek::IFreMgr* getInstance()
{
    return own::Guarded<vek::IFreMgr*>(nullptr, [] {
        Singleton<own::FreMgr>* manager = own::g_manager;
        if (!manager && !own::g_libraryUnloads) {
            manager = new own::FreMgr;
            own::g_manager = manager;
        }
        return static_cast<own::FreMgr*>(manager);
    });
}
