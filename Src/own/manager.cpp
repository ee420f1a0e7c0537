#include "Src/own/manager.h"

#include "Src/own/failure_log.h"

namespace own {
namespace {

/// Unloading the library destroys a manager that the host left behind.
std::unique_ptr<Singleton<FreMgr>> g_managerHolder;

} // namespace

void FreMgr::DestroyInstance()
{
    if (!Refuses(L"DestroyInstance"))
        g_managerHolder.reset();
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

} // namespace own

vek::IFreMgr* getInstance()
{
    return own::Guarded<vek::IFreMgr*>(nullptr, [] {
        if (!own::g_managerHolder)
            own::g_managerHolder = std::make_unique<own::FreMgr>();
        return static_cast<own::FreMgr*>(own::g_managerHolder.get());
    });
}
