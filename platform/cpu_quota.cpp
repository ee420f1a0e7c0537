/*
 * Turns a quota and a period, two positive numbers parted by one space, into a count of cores;
 * other text, such as "max 100000", gives none.
 */
#include "platform/process_functions.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

std::optional<long long> NumberAt(std::string_view& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0)
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

} // namespace

std::optional<unsigned> CoresOfCpuQuota(std::string_view cpuMax) noexcept
{
    const std::optional<long long> quota = NumberAt(cpuMax);
    if (!quota || !cpuMax.starts_with(' '))
        return std::nullopt;
    cpuMax.remove_prefix(1);
    const std::optional<long long> period = NumberAt(cpuMax);
    if (!period || !(cpuMax.empty() || cpuMax == "\n"))
        return std::nullopt;
    // Rounds up, so that part of a core counts as a whole one: "150000 100000" gives 249999 /
    // 100000 = 2.
    return static_cast<unsigned>(std::max(1LL, (*quota + *period - 1) / *period));
}

} // namespace platform
