#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>

/// Each target defines this; libFuzzer or the replay program calls it once for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

/// Makes a broken promise a finding.
inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

/// Deals an input out as values; once it is used up, they are zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_rest(data, size) {}

    bool IsEmpty() const { return m_rest.empty(); }

    /// At most `count` bytes.
    std::span<const uint8_t> TakeBytes(size_t count = SIZE_MAX)
    {
        const auto bytes = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(bytes.size());
        return bytes;
    }

    template <class T>
    T Take()
    {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value{};
        if (const auto bytes = TakeBytes(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    bool TakeBool() { return (Take<uint8_t>() & 1) != 0; }

    /// A value from `low` to `high`, which lie at most 65,535 apart.
    int TakeInRange(int low, int high)
    {
        const int count = high - low + 1;
        return low + (count <= 256 ? Take<uint8_t>() : Take<uint16_t>()) % count;
    }

private:
    std::span<const uint8_t> m_rest;
};

} // namespace fuzz
