#include "platform/workers.h"

#include "platform/win32.h"

namespace platform {
namespace {

class SystemPool final : public Workers {
public:
    explicit SystemPool(std::function<void()> routine)
        : m_routine(std::move(routine)), m_work(CreateThreadpoolWork(Serve, this, nullptr))
    {}

    ~SystemPool() override
    {
        if (m_work) {
            WaitForThreadpoolWorkCallbacks(m_work, /*cancel those not started*/ TRUE);
            CloseThreadpoolWork(m_work);
        }
    }

    bool Wake() noexcept override
    {
        if (m_work)
            SubmitThreadpoolWork(m_work);
        return m_work != nullptr;
    }

private:
    static void CALLBACK Serve(PTP_CALLBACK_INSTANCE, void* self, PTP_WORK)
    {
        static_cast<SystemPool*>(self)->m_routine();
    }

    std::function<void()> m_routine;
    PTP_WORK m_work;
};

} // namespace

std::unique_ptr<Workers> Workers::Create(std::function<void()> routine)
{
    return std::make_unique<SystemPool>(std::move(routine));
}

} // namespace platform
