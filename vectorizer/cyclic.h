#pragma once

#include <iterator>

// Indexes into closed sequences.

namespace Depixelize {

/// `index` brought into 0 to `count` - 1.
constexpr int Mod(int index, int count)
{
    if (index >= count)
        return index % count;
    return index >= 0 ? index : count - 1 - (-1 - index) % count;
}

/// Whether a walk forward from `begin` meets `index` before it meets `end`.
constexpr bool IsCyclicallyWithin(int begin, int index, int end)
{
    return begin <= end ? begin <= index && index < end : begin <= index || index < end;
}

template <class Sequence>
constexpr int Count(const Sequence& sequence)
{
    return static_cast<int>(std::size(sequence));
}

/// Takes any index; the sequence is not empty.
template <class Sequence>
constexpr const auto& CyclicAt(const Sequence& sequence, int index)
{
    return sequence[Mod(index, Count(sequence))];
}

} // namespace Depixelize
