#include "engine/reading/recogniser_pool.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<Recogniser>> idle;
};

/// Never destroyed: a host that exits without stopping the engine has it stopped after our static objects are gone.
Pool& ThePool()
{
    static Pool* const pool = new Pool;
    return *pool;
}

std::unique_ptr<Recogniser> TakeIdle()
{
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.idle.empty())
        return nullptr;
    auto recogniser = std::move(pool.idle.back());
    pool.idle.pop_back();
    return recogniser;
}

} // namespace

void ReturnToPool::operator()(Recogniser* recogniser) const noexcept
try {
    std::unique_ptr<Recogniser> owned(recogniser);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.idle.push_back(std::move(owned));
} catch (const std::bad_alloc&) {
    // The next page loads another.
}

BorrowedRecogniser BorrowRecogniser(const Languages& languages)
{
    // Those of other languages go, so that there are never more recognisers than were at work at one time.
    while (auto idle = TakeIdle())
        if (idle->LoadedLanguages() == languages)
            return BorrowedRecogniser(idle.release());

    BorrowedRecogniser recogniser(new Recogniser(languages));
    // Loading the first one makes Tesseract's static dictionary cache, which no recogniser may outlive.
    [[maybe_unused]] static const int registered = std::atexit(FreeIdleRecognisers);
    return recogniser;
}

void FreeIdleRecognisers() noexcept
{
    while (TakeIdle()) {
    }
}

} // namespace engine
