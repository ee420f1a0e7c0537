#pragma once

#include <array>
#include <cstdlib>

namespace kit {

/// A sine or cosine of 1 in the fixed-point rotations.
inline constexpr int kUnitSine = 10000;

struct TableAngle {
    int sine;
    int cosine;
    /// The hundredths of a pixel over which a line at this angle climbs one row.
    int run;
};

/// Small angles by an index from -16 to 16. Index 0 stands for no turn, and its entry is not one to turn by.
struct AngleTable {
    static constexpr int kLastIndex = 16;

    static constexpr bool Has(int index) { return index >= -kLastIndex && index <= kLastIndex; }

    TableAngle operator[](int index) const
    {
        const TableAngle& angle = entries[std::abs(index)];
        return {index < 0 ? -angle.sine : angle.sine, angle.cosine, angle.run};
    }

    std::array<TableAngle, kLastIndex + 1> entries;
};

/// From 4 to 32 degrees in steps of 2, and then the angle whose tangent is 2/3.
inline constexpr AngleTable CoarseAngleTable = {{{{1, 0, 0},
                                                  {698, 9976, 1430},
                                                  {1045, 9945, 951},
                                                  {1392, 9903, 712},
                                                  {1736, 9848, 567},
                                                  {2079, 9781, 470},
                                                  {2419, 9703, 401},
                                                  {2756, 9613, 349},
                                                  {3090, 9511, 308},
                                                  {3420, 9397, 275},
                                                  {3746, 9272, 248},
                                                  {4067, 9135, 225},
                                                  {4384, 8988, 205},
                                                  {4695, 8829, 188},
                                                  {5000, 8660, 173},
                                                  {5299, 8480, 160},
                                                  {5547, 8321, 150}}}};

/// From 0.3 to 4.8 degrees in steps of 0.3.
inline constexpr AngleTable FineAngleTable = {{{{1, 0, 0},
                                                {52, 9999, 19098},
                                                {105, 9999, 9549},
                                                {157, 9999, 6366},
                                                {209, 9998, 4774},
                                                {262, 9997, 3819},
                                                {314, 9995, 3182},
                                                {366, 9993, 2727},
                                                {419, 9991, 2386},
                                                {471, 9989, 2120},
                                                {523, 9986, 1908},
                                                {576, 9983, 1734},
                                                {628, 9980, 1589},
                                                {680, 9977, 1467},
                                                {732, 9973, 1362},
                                                {785, 9969, 1271},
                                                {837, 9965, 1191}}}};

/// The two passes of a deskew, in their order.
inline constexpr std::array<AngleTable, 2> DeskewStepTable = {CoarseAngleTable, FineAngleTable};

} // namespace kit
