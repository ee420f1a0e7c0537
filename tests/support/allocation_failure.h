#pragma once

#include <cstddef>

namespace test {

/// Runs operations while one chosen allocation fails. It sees operator new throughout the process, and malloc, calloc
/// and realloc in the code that is linked statically into the test program. Leaks are left to the address sanitizer.
class AllocationFailure {
public:
    /// Lets only operator new fail. MinGW's threading runtime is linked statically, and ends the process when its own
    /// malloc fails.
    static inline bool sparesC = false;

    /// `index` counts the allocations made inside During, on any thread, from 0.
    explicit AllocationFailure(size_t index) : m_index(index) {}

    template <class Operation>
    decltype(auto) During(Operation&& operation)
    {
        const Armed armed(*this);
        return operation();
    }

    /// False when the operation made too few allocations to reach the chosen one.
    bool Happened() const { return m_happened; }

private:
    struct Armed {
        explicit Armed(AllocationFailure& owner);
        ~Armed();
        AllocationFailure& failure;
    };

    size_t m_index;
    bool m_happened = false;
};

/// Calls `trial(failure)` with the first allocation failing, then the second, and so on, ending with a trial in which
/// none fails. Answers the number of trials in which one did.
template <class Trial>
size_t ForEachAllocationFailure(Trial&& trial)
{
    for (size_t index = 0;; ++index) {
        AllocationFailure failure(index);
        trial(failure);
        if (!failure.Happened())
            return index;
    }
}

} // namespace test
