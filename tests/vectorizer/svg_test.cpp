#include "tests/support/files.h"
#include "tests/vectorizer/drawing.h"
#include "vectorizer/svg/document.h"
#include "vectorizer/svg/markup.h"
#include "vectorizer/svg/renderer.h"

#include <gmock/gmock.h>

namespace Depixelize {
namespace {

std::string ReadText(const std::string& path)
{
    std::string text = test::ReadFile(path);
    std::erase(text, '\r');
    return text;
}

TEST(Svg, WritesNumbersColoursAndStrokes)
{
    EXPECT_EQ(svg::Attribute("x", 1234567.0, "px"), "x=\"1.23457e+06px\" ");
    EXPECT_EQ(svg::Fill().toString({}), "fill=\"transparent\" ");
    EXPECT_EQ(svg::Stroke().toString({}), "");
    EXPECT_EQ(svg::Stroke(2, {1, 2, 3}).toString({.scale = 0.25}), "stroke-width=\"0.5\" stroke=\"rgb(1,2,3)\" ");
}

TEST(Svg, FiguresFollowTheirOffsetAndTheLayout)
{
    svg::QuadraticBezier figure;
    EXPECT_EQ(figure.toString({}), "");
    figure.endPoints = {{0, 0}, {4, 1}};
    figure.controlPoints = {{2, 3}};
    figure.offset({10, 20});
    EXPECT_EQ(figure.toString({100, 50, 1, svg::Origin::BottomRight}), "M90,30 Q88,27 86,29 Z ");
    EXPECT_EQ(figure.toString({100, 50, 1, svg::Origin::BottomLeft}), "M10,30 Q12,27 14,29 Z ");
    EXPECT_EQ(figure.toString({100, 50, 2, svg::Origin::TopRight, {1, -1}}), "M78,38 Q74,44 70,40 Z ");
}

TEST(Svg, CornersBoundThePoints)
{
    const svg::Point points[] = {{1, 9}, {5, -2}, {3, 4}};
    const auto fields = [](svg::OptionalPoint p) { return std::tuple(p.found, p.point.x, p.point.y); };
    EXPECT_EQ(fields(svg::MinCorner(points)), std::tuple(true, 1.0, -2.0));
    EXPECT_EQ(fields(svg::MaxCorner(points)), std::tuple(true, 5.0, 9.0));
    EXPECT_EQ(fields(svg::MaxCorner({})), std::tuple(false, 0.0, 0.0));
}

TEST(Svg, DumpsAreNumberedWhetherOrNotTheyCanBeWritten)
{
    const test::TempWorkingFolder folder;
    const int first = g_svgDumpCounter;
    EXPECT_EQ(Block(3, 1).Outlines(true)->count, 14);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    std::filesystem::create_directory("svg");
    Block(3, 1).Outlines(false);
    Block(3, 1).Outlines(true);
    EXPECT_EQ(g_svgDumpCounter, first + 2);
    EXPECT_EQ(ReadText("svg/" + std::to_string(first + 1) + ".svg"),
              "<?xml version=\"1.0\" standalone=\"no\" ?>\n"
              "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
              "<svg width=\"3px\" height=\"1px\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" >\n"
              "\t<path d=\"M3,0.5 Q3,0 1.5,0 Q0,0 0,0.5 Q0,1 1.5,1 Q3,1 3,0.5 Z \" fill=\"rgb(0,0,0)\" />\n"
              "</svg>\n");
}

TEST(Svg, SplinesAreScaledAndShareOnePath)
{
    const test::TempWorkingFolder folder;
    const BSpline spline(Contour{{0, 0}, {4, 0}, {0, 4}});
    SVGRenderer(4, 5, 2.0).render("two.svg", {{Shape(&spline), Shape(&spline)}});
    const std::string figure = "M4,0 Q8,0 4,4 Q0,8 0,4 Q0,0 4,0 Z ";
    EXPECT_THAT(ReadText("two.svg"), testing::HasSubstr("width=\"8px\" height=\"10px\""));
    EXPECT_THAT(ReadText("two.svg"), testing::HasSubstr('"' + figure + figure + '"'));
}

TEST(Svg, SavingReportsAFileThatCannotBeOpenedOrIsFull)
{
    const test::TempWorkingFolder folder;
    EXPECT_TRUE(svg::Document("empty.svg", {}).save());
    EXPECT_FALSE(svg::Document("missing/empty.svg", {}).save());
    if (std::filesystem::is_character_file("/dev/full")) {
        EXPECT_FALSE(svg::Document("/dev/full", {}).save());
    }
}

} // namespace
} // namespace Depixelize
