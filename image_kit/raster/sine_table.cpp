/*
 * Looks up sine and cosine, scaled by 1000, for whole-number angles of 157 units to a quarter
 * turn. The table covers one quarter; Sine folds the other three onto it, and SinCosLookup handles
 * negative angles and derives the cosine from Sine.
 */
#include "image_kit/raster/sine_table.h"

#include <cstdlib>

namespace kit {
namespace {

constexpr int kQuarterTurn = 157;
constexpr int kHalfTurn = 2 * kQuarterTurn;
constexpr int kFullTurn = 4 * kQuarterTurn;

/// For an angle of 0 to kFullTurn.
int32_t Sine(int angle)
{
    // Angle 500 folds to 186, then to 314 - 186 = 128, and gives -958.
    const int folded = angle > kHalfTurn ? angle - kHalfTurn : angle;
    const int32_t magnitude = SineTable1000[folded > kQuarterTurn ? kHalfTurn - folded : folded];
    return angle > kHalfTurn ? -magnitude : magnitude;
}

} // namespace

// Holds both ends of the quarter, 0 to 157, so a folded angle of exactly 157 has an entry.
const std::array<int32_t, 158> SineTable1000 = {
    0,   9,   19,  29,  39,  49,  59,  69,  79,  89,  99,  109, 119, 129, 139, 149, 159, 169, 179, 188, 198, 208, 218,
    227, 237, 247, 257, 266, 276, 285, 295, 305, 314, 324, 333, 342, 352, 361, 370, 380, 389, 398, 407, 416, 425, 434,
    443, 452, 461, 470, 479, 488, 496, 505, 514, 522, 531, 539, 548, 556, 564, 572, 581, 589, 597, 605, 613, 620, 628,
    636, 644, 651, 659, 666, 674, 681, 688, 696, 703, 710, 717, 724, 731, 737, 744, 751, 757, 764, 770, 777, 783, 789,
    795, 801, 807, 813, 819, 824, 830, 836, 841, 846, 852, 857, 862, 867, 872, 877, 881, 886, 891, 895, 900, 904, 908,
    912, 916, 920, 924, 928, 932, 935, 939, 942, 945, 948, 952, 955, 958, 960, 963, 966, 968, 971, 973, 975, 977, 979,
    981, 983, 985, 987, 988, 990, 991, 992, 993, 994, 995, 996, 997, 998, 998, 999, 999, 999, 999, 1000};

int SinCosLookup(int32_t* sine, int32_t* cosine, int angle)
{
    // More than a full turn either way counts as angle 0, giving sine 0 and cosine 1000. Testing
    // the range first also keeps std::abs away from INT_MIN, which has no positive counterpart.
    const int magnitude = angle < -kFullTurn || angle > kFullTurn ? 0 : std::abs(angle);
    if (sine)
        *sine = angle < 0 ? -Sine(magnitude) : Sine(magnitude);
    // Cosine is sine a quarter turn ahead and ignores the sign. The remainder keeps Sine in range:
    // 500 becomes 657 % 628 = 29, which gives 285.
    if (cosine)
        *cosine = Sine((magnitude + kQuarterTurn) % kFullTurn);
    return 1;
}

} // namespace kit
