#include "image_kit/base/numbers.h"

#include <cmath>
#include <cstring>

namespace kit {

int Str_ToInt(const char* text)
{
    if (!text)
        return 0;
    text += std::strspn(text, " \t");
    const bool negative = *text == '-';
    if (negative)
        ++text;
    const uint32_t magnitude = Str_ToIntN(text, static_cast<int>(std::strspn(text, "0123456789")));
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

int Str_ToIntN(const char* text, int count)
{
    uint32_t value = 0;
    for (int i = 0; text && i < count && text[i]; ++i)
        value = value * 10 + static_cast<uint8_t>(text[i]) - '0';
    return static_cast<int>(value);
}

uint32_t Int_Power(uint32_t base, int exponent)
{
    if (exponent < 0)
        return base;
    uint32_t power = 1;
    for (; exponent > 0; exponent /= 2, base *= base) {
        if (exponent % 2 != 0)
            power *= base;
    }
    return power;
}

double Math_FloorLn(double x)
{
    constexpr double kBase = 2.7182818;
    if (x > 0 && std::isinf(x))
        return x;
    int divisions = 0;
    for (; x >= kBase; ++divisions)
        x /= kBase;
    return divisions;
}

} // namespace kit
