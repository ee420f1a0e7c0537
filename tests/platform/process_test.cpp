/*
 * Checks how a line of quota and period becomes a number of cores, or none when the line is
 * anything else.
 */
#include "platform/process_functions.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Process, ReadsTheCoresOfAControlGroupsQuotaRoundedUp)
{
    // 150000 / 100000 is 1.5 and gives 2. A final line break is accepted, but a leading space, a
    // third field or a zero period is not.
    const std::pair<const char*, std::optional<unsigned>> cases[] = {
        {"200000 100000", 2U},
        {"150000 100000", 2U},
        {"50000 100000", 1U},
        {"100000 100000\n", 1U},
        {"max 100000", {}},
        {"-1 100000", {}},
        {"", {}},
        {"200000", {}},
        {"200000 0", {}},
        {"200000 100000 x", {}},
        {" 200000 100000", {}},
    };
    for (const auto& [line, cores] : cases)
        EXPECT_EQ(CoresOfCpuQuota(line), cores) << '"' << line << '"';
}

} // namespace
} // namespace platform
