#include "engine/reading/type_size.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// The ascenders and the flat capitals and figures stand at much the same height in most book faces, and their tops
/// and bottoms are flat; the x-height varies more from face to face.
struct LetterHeight {
    std::wstring_view letters;
    double ems;
    bool isSure;
};

constexpr LetterHeight kHeights[] = {
    {L"bdhkl", 0.76, true},
    {L"BDEFHIKLMNPRTUVWXZ147", 0.73, true},
    {L"vwxz", 0.53, false},
};

/// The mean of the middle half: heights come in whole pixels, which their mean divides more finely than a median,
/// and the few letters that the boxes cut wrongly stay outside.
double MiddleMean(std::vector<double> samples)
{
    std::ranges::sort(samples);
    const auto quarter = std::ssize(samples) / 4;
    const std::span middle(samples.begin() + quarter, samples.end() - quarter);
    return std::reduce(middle.begin(), middle.end()) / static_cast<double>(middle.size());
}

} // namespace

void EmSamples::Add(std::span<const std::wstring> symbols, std::span<const RECT> boxes, bool isVertical)
{
    for (size_t index = 0; index < symbols.size() && index < boxes.size(); ++index) {
        if (symbols[index].size() != 1)
            continue;
        const RECT& box = boxes[index];
        const LONG height = isVertical ? box.right - box.left : box.bottom - box.top;
        for (const auto& [letters, ems, isSure] : kHeights)
            if (letters.find(symbols[index].front()) != std::wstring_view::npos)
                (isSure ? m_sure : m_rough).push_back(height / ems);
    }
}

void EmSamples::Add(const EmSamples& other)
{
    m_sure.insert(m_sure.end(), other.m_sure.begin(), other.m_sure.end());
    m_rough.insert(m_rough.end(), other.m_rough.begin(), other.m_rough.end());
}

double EmSamples::Em(double fallback) const
{
    if (!m_sure.empty())
        return MiddleMean(m_sure);
    return m_rough.empty() ? fallback : MiddleMean(m_rough);
}

} // namespace engine
