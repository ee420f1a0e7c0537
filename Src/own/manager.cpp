#include "Src/own/manager.h"

#include "Src/own/failure_log.h"

namespace own {
namespace {

/// Unloading the library destroys a manager that the host left behind.
std::unique_ptr<Singleton<FreMgr>> g_managerHolder;

} // namespace

void FreMgr::DestroyInstance()
{
    g_managerHolder.reset();
}

} // namespace own

vek::IFreMgr* getInstance()
{
    return own::Guarded<vek::IFreMgr*>(nullptr, [] {
        if (!own::g_managerHolder)
            own::g_managerHolder = std::make_unique<own::FreMgr>();
        return static_cast<own::FreMgr*>(own::g_managerHolder.get());
    });
}
