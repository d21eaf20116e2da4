// The pictures of the dialogs' panels: curve end points and marks against
// the dialogs' own formulas, the reasons for nothing to draw, the axes of
// every magnitude, the vector pictures of the force dialogs.
#include "core/forces/compositionpicture.h"
#include "core/motion/motiongraphs.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/pictures/vectorpicture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace veltrix;
using namespace veltrix::graph;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr UiLanguage kEn = UiLanguage::English;
constexpr UiLanguage kZh = UiLanguage::Chinese;

// What a plot must show: its curve's first and last points and its marks.
struct PlotExpect {
    Point first;
    Point last;
    std::vector<Mark> marks;
};

struct GraphCase {
    const char *name;
    std::function<Graph(UiLanguage)> make;
    std::vector<PlotExpect> plots; // empty: nothing to draw
    QString reason;                // in English
    QStringList notes = {};        // in English
    // The throw's launch arrow's label, where the row checks it.
    std::optional<QString> arrowLabel = std::nullopt;
};

void ExpectPoint(Point actual, Point expected, const std::string &what)
{
    // The end points are computed by the very formulas of the buttons, so they
    // agree to the last bit; points near zero are compared absolutely.
    EXPECT_DOUBLE_EQ(actual.x, expected.x) << what;
    if (std::fabs(expected.y) < 1e-9)
        EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    else
        EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
}

// The formulas of the buttons, as the dialogs write them.
double Radians(double degrees)
{
    return Store(Ext(degrees) * kPi * kOneOver180);
}
const double kA45 = Radians(45);
const double kVx = Store(Ext(Cos(kA45)) * 10);
const double kVy = Store(Ext(Sin(kA45)) * 10);
const double kFlight = Store(Ext(2) * kVy / 9.8);
const double kL = Store(Ext(Sin(Ext(2) * kA45)) * (Ext(10) * 10) / 9.8);
const double kH = Store(Ext(Sin(kA45)) * (Ext(10) * 10) * Sin(kA45) / (Ext(2) * 9.8));
const double kHeightAt1 = Store(Ext(kVy) * 1 - Ext(0.5) * 9.8 * 1 * 1);
const double kTop = Store(Ext(kVy) / 9.8);
const Point kPeak{Store(Ext(kVx) * kTop), Store(Ext(kVy) * kTop - Ext(0.5) * 9.8 * kTop * kTop)};
const Point kLanding{Store(Ext(kVx) * kFlight), 0};
// A throw up at 20 m/s from the ground.
const double kUpTop = Store(Ext(20) / 9.8);
double UpHeight(double t)
{
    return Store(Ext(20) * t - Ext(0.5) * 9.8 * t * t);
}
// L as its button computes it: V0 enters once.
const double kLButton = Store(Ext(Sin(Ext(2) * kA45)) * 10 / 9.8);

const GraphCase kCases[] = {
    {"accelerated",
     [](UiLanguage l) {
         return AccelerationGraph({2, 1, 3, 4, 7, 16}, l, u'.');
     },
     {{{0, 1}, {3, 7}, {{{3, 7}, "T = 3, V = 7"}}},
      {{0, 4}, {3, 16}, {{{3, 16}, "T = 3, Xt = 16"}}}},
     {}},
    // The box V was not recomputed: the mark stays on the curve, with the
    // curve's value, and a note tells the box.
    {"accelerated, V disagrees",
     [](UiLanguage l) {
         return AccelerationGraph({2, 1, 3, 4, 100, 16}, l, u'.');
     },
     {{{0, 1}, {3, 7}, {{{3, 7}, "T = 3, V = 7"}}},
      {{0, 4}, {3, 16}, {{{3, 16}, "T = 3, Xt = 16"}}}},
     {},
     {"The box V = 100 does not agree with the curve: at T = 3 the curve gives V = 7."}},
    // A box that differs from the curve only beyond the picture's six
    // figures agrees with it.
    {"accelerated, V agrees to six figures",
     [](UiLanguage l) {
         return AccelerationGraph({2, 1, 3, 4, 7.0000001, 16}, l, u'.');
     },
     {{{0, 1}, {3, 7}, {{{3, 7}, "T = 3, V = 7"}}},
      {{0, 4}, {3, 16}, {{{3, 16}, "T = 3, Xt = 16"}}}},
     {}},
    // Boxes still holding their start value: no mark, no label, no note,
    // though Xt = 1 is not on the curve; the curve is drawn with them.
    {"accelerated, start values",
     [](UiLanguage l) {
         return AccelerationGraph({2, 1, 3, 4, 7, 1, Known::AllBut({"Xt"})}, l, u'.');
     },
     {{{0, 1}, {3, 7}, {{{3, 7}, "T = 3, V = 7"}}}, {{0, 4}, {3, 16}, {}}},
     {}},
    {"accelerated, T = 1E-300",
     [](UiLanguage l) {
         return AccelerationGraph({1, 1, 1e-300, 0, 1, 1e-300}, l, u'.');
     },
     {{{0, 1}, {1e-300, 1}, {{{1e-300, 1}, "T = 1E-300, V = 1"}}},
      {{0, 0}, {1e-300, 1e-300}, {{{1e-300, 1e-300}, "T = 1E-300, Xt = 1E-300"}}}},
     {}},
    {"accelerated, T = 0",
     [](UiLanguage l) {
         return AccelerationGraph({1, 1, 0, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the time T is 0."},
    {"accelerated, T below 0",
     [](UiLanguage l) {
         return AccelerationGraph({1, 1, -1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the time T is below 0."},
    {"accelerated, NaN",
     [](UiLanguage l) {
         return AccelerationGraph({1, 1, 1, 1, 1, kNaN}, l, u'.');
     },
     {},
     "Nothing to draw: Xt is not a finite number."},
    {"accelerated, 1E300",
     [](UiLanguage l) {
         return AccelerationGraph({1e300, 1, 1e300, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the numbers are beyond the range that can be drawn."},
    // The velocity runs from 8E307 to -8E307: its axis, rounded to ticks,
    // would be wider than any double.
    {"accelerated, axis beyond the doubles",
     [](UiLanguage l) {
         return AccelerationGraph({-1.6e308, 8e307, 1, 0, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the numbers are beyond the range that can be drawn."},

    // S is the stopping distance, reached at V0/A: the distance runs on
    // to it and marks it there.
    {"decelerated",
     [](UiLanguage l) {
         return DecelerationGraph({2, 10, 3, 4, 25}, l, u'.');
     },
     {{{0, 10}, {3, 4}, {{{3, 4}, "T = 3, V = 4"}}},
      {{0, 0}, {5, 25}, {{{5, 25}, "t = 5, S = 25"}}}},
     {}},
    // Braking written with a minus: the same motion as its size.
    {"decelerated, A below 0",
     [](UiLanguage l) {
         return DecelerationGraph({-2, 10, 3, 4, 25}, l, u'.');
     },
     {{{0, 10}, {3, 4}, {{{3, 4}, "T = 3, V = 4"}}},
      {{0, 0}, {5, 25}, {{{5, 25}, "t = 5, S = 25"}}}},
     {}},
    // Moving backwards at the start: the body never comes to a stop.
    {"decelerated, V0 below 0",
     [](UiLanguage l) {
         return DecelerationGraph({2, -10, 3, -16, 25}, l, u'.');
     },
     {{{0, -10}, {3, -16}, {{{3, -16}, "T = 3, V = -16"}}}, {{0, 0}, {3, -39}, {}}},
     {},
     {"The body does not come to a stop after the start, so S is not marked."}},
    {"decelerated, S of another press",
     [](UiLanguage l) {
         return DecelerationGraph({2, 10, 3, 4, 1}, l, u'.');
     },
     {{{0, 10}, {3, 4}, {{{3, 4}, "T = 3, V = 4"}}},
      {{0, 0}, {5, 25}, {{{5, 25}, "t = 5, S = 25"}}}},
     {},
     {"The box S = 1 does not agree with the curve: at the standstill the curve gives S = 25."}},
    {"decelerated, S a start value",
     [](UiLanguage l) {
         return DecelerationGraph({2, 10, 3, 4, 1, Known::AllBut({"S"})}, l, u'.');
     },
     {{{0, 10}, {3, 4}, {{{3, 4}, "T = 3, V = 4"}}}, {{0, 0}, {5, 25}, {}}},
     {}},
    {"decelerated, never stops, S a start value",
     [](UiLanguage l) {
         return DecelerationGraph({0, 1, 2, 1, 1, Known::AllBut({"S"})}, l, u'.');
     },
     {{{0, 1}, {2, 1}, {{{2, 1}, "T = 2, V = 1"}}}, {{0, 0}, {2, 2}, {}}},
     {}},
    {"decelerated, never stops",
     [](UiLanguage l) {
         return DecelerationGraph({0, 1, 2, 1, 1}, l, u'.');
     },
     {{{0, 1}, {2, 1}, {{{2, 1}, "T = 2, V = 1"}}}, {{0, 0}, {2, 2}, {}}},
     {},
     {"The body does not come to a stop after the start, so S is not marked."}},
    {"decelerated, INF",
     [](UiLanguage l) {
         return DecelerationGraph({kInf, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: A is not a finite number."},

    {"free fall",
     [](UiLanguage l) {
         return FallGraph({19.6, 9.8, 1, 14.7, -19.6}, l, u'.');
     },
     {{{0, 19.6}, {2, 0}, {{{1, 14.7}, "T = 1, Yt = 14.7"}, {{2, 0}, "Vt = -19.6"}}}},
     {}},
    {"free fall, T after the landing",
     [](UiLanguage l) {
         return FallGraph({19.6, 9.8, 3, -24.5, 5}, l, u'.');
     },
     {{{0, 19.6}, {2, 0}, {{{2, 0}, "Vt = -19.6"}}}},
     {},
     {"T = 3 is outside the drawn times 0 to 2, so Yt is not marked.",
      "The box Vt = 5 does not agree with the curve: at the landing the curve gives Vt = -19.6."}},
    {"free fall, Yt and Vt start values",
     [](UiLanguage l) {
         return FallGraph({19.6, 9.8, 3, 1, 1, Known::AllBut({"Yt", "Vt"})}, l, u'.');
     },
     {{{0, 19.6}, {2, 0}, {}}},
     {}},
    {"free fall, G = 0",
     [](UiLanguage l) {
         return FallGraph({1, 0, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the gravity G is not above 0, so the body does not come down."},
    {"free fall, G below 0",
     [](UiLanguage l) {
         return FallGraph({1, -9.8, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the gravity G is not above 0, so the body does not come down."},
    {"free fall from the ground",
     [](UiLanguage l) {
         return FallGraph({0, 9.8, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the start height H0 is not above the ground, so there is no fall."},
    {"free fall, G = 1E-300",
     [](UiLanguage l) {
         return FallGraph({1e300, 1e-300, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the numbers are beyond the range that can be drawn."},

    {"vertical throw",
     [](UiLanguage l) {
         return UpGraph({0, 19.6, 9.8, 1, 2, 19.6, 14.7}, l, u'.');
     },
     {{{0, 0}, {4, 0}, {{{2, 19.6}, "Tpeak = 2, H = 19.6"}, {{1, 14.7}, "T = 1, Yt = 14.7"}}}},
     {}},
    // Fifteen digits in the boxes, six in the picture.
    {"vertical throw, boxes of 15 digits",
     [](UiLanguage l) {
         return UpGraph(
             {0, 20, 9.8, 2.04081632653061, 2.04081632653061, 20.4081632653061, 20.4081632653061},
             l, u'.');
     },
     {{{0, 0},
       {Store(Ext(40) / 9.8), 0},
       {{{kUpTop, UpHeight(kUpTop)}, "Tpeak = 2.04082, H = 20.4082"},
        {{2.04081632653061, UpHeight(2.04081632653061)}, "T = 2.04082, Yt = 20.4082"}}}},
     {}},
    // Only H computed: the top is marked with it alone.
    {"vertical throw, Tpeak and Yt start values",
     [](UiLanguage l) {
         return UpGraph({0, 19.6, 9.8, 1, 1, 19.6, 1, Known::AllBut({"Tpeak", "Yt"})}, l, u'.');
     },
     {{{0, 0}, {4, 0}, {{{2, 19.6}, "H = 19.6"}}}},
     {}},
    {"vertical throw from below the ground, too slow",
     [](UiLanguage l) {
         return UpGraph({-10, 1, 9.8, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the body never reaches the ground."},
    {"vertical throw, no speed",
     [](UiLanguage l) {
         return UpGraph({0, 0, 9.8, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the body does not leave the ground."},
    {"vertical throw, 1E300",
     [](UiLanguage l) {
         return UpGraph({1e300, 1e300, 1e300, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the numbers are beyond the range that can be drawn."},

    {"inclined throw",
     [](UiLanguage l) {
         return ThrowGraph({10, kA45, 9.8, 1, kVx, kL, kH}, l, u'.');
     },
     {{{0, 0},
       kLanding,
       {{kPeak, "H = 2.55102"},
        {kLanding, "L = 10.2041"},
        {{kVx, kHeightAt1}, "T = 1, Xt = 7.07107"}}}},
     {}},
    // Xt of another press and L by its button's formula: the marks stay on
    // the path and the notes tell the boxes.
    {"inclined throw, boxes off the path",
     [](UiLanguage l) {
         return ThrowGraph({10, kA45, 9.8, 1, 1, kLButton, kH}, l, u'.');
     },
     {{{0, 0},
       kLanding,
       {{kPeak, "H = 2.55102"},
        {kLanding, "L = 10.2041"},
        {{kVx, kHeightAt1}, "T = 1, Xt = 7.07107"}}}},
     {},
     {"The box L = 1.02041 does not agree with the curve: at the landing the curve gives L = "
      "10.2041.",
      "The box Xt = 1 does not agree with the curve: at T = 1 the curve gives Xt = 7.07107."}},
    // The dialog as it opens: only the path and its arrow, unlabelled.
    {"inclined throw, start values",
     [](UiLanguage l) {
         return ThrowGraph({10, kA45, 9.8, 1, 1, 1, 1, std::nullopt,
                            Known::AllBut({"V0", "A", "T", "Xt", "L", "H"})},
                           l, u'.');
     },
     {{{0, 0}, kLanding, {}}},
     {},
     {},
     QString()},
    // The angle typed in degrees is labelled as typed.
    {"inclined throw in degrees",
     [](UiLanguage l) {
         return ThrowGraph({10, kA45, 9.8, 1, kVx, kL, kH, 45.0}, l, u'.');
     },
     {{{0, 0},
       kLanding,
       {{kPeak, "H = 2.55102"},
        {kLanding, "L = 10.2041"},
        {{kVx, kHeightAt1}, "T = 1, Xt = 7.07107"}}}},
     {},
     {},
     "V0 = 10, A = 45°"},
    {"inclined throw downwards",
     [](UiLanguage l) {
         return ThrowGraph({10, -0.5, 9.8, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the body does not leave the ground."},
    {"inclined throw, angle beyond the sine",
     [](UiLanguage l) {
         return ThrowGraph({10, 1e300, 9.8, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the numbers are beyond the range that can be drawn."},
    {"inclined throw, G = 0",
     [](UiLanguage l) {
         return ThrowGraph({10, kA45, 0, 1, 1, 1, 1}, l, u'.');
     },
     {},
     "Nothing to draw: the gravity G is not above 0, so the body does not come down."},
};

class MotionGraph : public testing::TestWithParam<GraphCase> {};

TEST_P(MotionGraph, CurvesMarksAndReasons)
{
    const GraphCase &c = GetParam();
    const Graph graph = c.make(kEn);
    EXPECT_EQ(graph.reason, c.reason);
    ASSERT_EQ(graph.plots.size(), c.plots.size());
    for (std::size_t i = 0; i < c.plots.size(); ++i) {
        const Plot &plot = graph.plots[i];
        const PlotExpect &expect = c.plots[i];
        const std::string where = "plot " + std::to_string(i);
        ASSERT_EQ(plot.curve.size(), std::size_t(kSamples + 1)) << where;
        ExpectPoint(plot.curve.front(), expect.first, where + " first");
        ExpectPoint(plot.curve.back(), expect.last, where + " last");
        ASSERT_EQ(plot.marks.size(), expect.marks.size()) << where;
        for (std::size_t m = 0; m < expect.marks.size(); ++m) {
            ExpectPoint(plot.marks[m].at, expect.marks[m].at, where + " mark");
            EXPECT_EQ(plot.marks[m].label, expect.marks[m].label) << where;
            // The description names every mark.
            EXPECT_TRUE(graph.description.contains(expect.marks[m].label)) << where;
        }
        // The axes hold everything drawn, to a hair too small to see.
        const double hx = (plot.x.max - plot.x.min) * 1e-9;
        const double hy = (plot.y.max - plot.y.min) * 1e-9;
        for (const Point &p : plot.curve) {
            ASSERT_GE(p.x, plot.x.min - hx);
            ASSERT_LE(p.x, plot.x.max + hx);
            ASSERT_GE(p.y, plot.y.min - hy);
            ASSERT_LE(p.y, plot.y.max + hy);
        }
    }
    EXPECT_EQ(graph.notes, c.notes);
    if (c.arrowLabel) {
        ASSERT_EQ(graph.plots.size(), 1u);
        EXPECT_EQ(graph.plots[0].arrowLabel, *c.arrowLabel);
    }
    // The description ends with the notes.
    if (!c.notes.isEmpty()) {
        EXPECT_TRUE(graph.description.endsWith(c.notes.join(u' ')))
            << graph.description.toStdString();
    }
    if (c.plots.empty()) {
        EXPECT_EQ(graph.description, graph.reason);
        EXPECT_TRUE(c.make(kZh).reason.startsWith(QStringLiteral("无法绘图：")));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MotionGraph, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GraphCase> &info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(MotionGraph, TextsFollowTheLanguageAndSeparator)
{
    const Graph zh = AccelerationGraph({2, 1, 1.5, 4, 4, 8.25}, kZh, u',');
    // Xt = 8.25 is not on the curve, which gives 7.75.
    ASSERT_EQ(zh.plots.size(), 2u);
    EXPECT_EQ(zh.plots[0].x.title, QStringLiteral("时间 t (s)"));
    EXPECT_EQ(zh.plots[0].y.title, QStringLiteral("速度 V (m/s)"));
    EXPECT_EQ(zh.description,
              QStringLiteral("速度–时间，位置–时间。标记点：T = 1,5, V = 4；T = 1,5, Xt = 7,75。"
                             "框中的 Xt = 8,25 与曲线不符：T = 1,5 时曲线上为 Xt = 7,75。"));
    const Graph en = AccelerationGraph({2, 1, 1.5, 4, 4, 8.25}, kEn, u'.');
    EXPECT_EQ(en.plots[1].y.title, QStringLiteral("position x (m)"));
    EXPECT_EQ(en.description,
              QStringLiteral("velocity–time, position–time. Marked points: T = 1.5, V = 4; T = "
                             "1.5, Xt = 7.75. The box Xt = 8.25 does not agree with the curve: at "
                             "T = 1.5 the curve gives Xt = 7.75."));
    // The throw's arrow starts at the launch at the angle A.
    const Graph path = ThrowGraph({10, kA45, 9.8, 1, kVx, kL, kH}, kEn, u'.');
    const std::vector<Point> &arrow = path.plots.at(0).arrow;
    ASSERT_EQ(arrow.size(), 5u);
    EXPECT_EQ(arrow[0].x, 0);
    EXPECT_NEAR(std::atan2(arrow[1].y, arrow[1].x), kA45, 1e-12);
    EXPECT_TRUE(path.plots[0].equalScale);
    EXPECT_TRUE(path.description.contains(QStringLiteral("V0 = 10, A = 0.785398")));
}

// Every finite range gets 3 to 12 distinct labels of at most six figures
// around it; ranges that cannot be drawn are refused.
TEST(Axis, EveryMagnitudeGetsReadableTicks)
{
    const double cases[][2] = {{0, 1},           {0, 1e-300},      {1e15, 1e15 + 1},
                               {5, 5},           {0, 0},           {-3, 1e300},
                               {1e300, 1e300},   {-7.5e-5, 2e-4},  {1e-310, 0},
                               {-1e308, -1e308}, {1000, 1000.001}, {-999999.9, -999999.8}};
    for (const auto &c : cases) {
        Axis axis;
        ASSERT_TRUE(MakeAxis(QStringLiteral("t"), c[0], c[1], u'.', axis)) << c[0] << " " << c[1];
        // Holds the range, to a hair too small to see.
        const double hair = (axis.max - axis.min) * 1e-9;
        EXPECT_LE(axis.min, std::min(c[0], c[1]) + hair);
        EXPECT_GE(axis.max, std::max(c[0], c[1]) - hair);
        EXPECT_LT(axis.min, axis.max);
        ASSERT_GE(axis.ticks.size(), 3u) << c[0] << " " << c[1];
        EXPECT_LE(axis.ticks.size(), 12u);
        QStringList labels;
        for (const Tick &t : axis.ticks) {
            // At most six figures before the exponent.
            QString figures = t.label.section(u'E', 0, 0).remove(u'-').remove(u'.');
            while (figures.startsWith(u'0') && figures.size() > 1)
                figures.remove(0, 1);
            EXPECT_LE(figures.size(), 6) << t.label.toStdString();
            EXPECT_FALSE(labels.contains(t.label)) << t.label.toStdString();
            labels << t.label;
        }
    }
    Axis axis;
    axis.title = QStringLiteral("kept");
    for (const auto &c : {std::pair{kNaN, 1.0}, std::pair{0.0, kInf}, std::pair{-1e308, 1e308}})
        EXPECT_FALSE(MakeAxis(QStringLiteral("t"), c.first, c.second, u'.', axis));
    EXPECT_EQ(axis.title, QStringLiteral("kept"));
    ASSERT_TRUE(MakeAxis(QStringLiteral("t"), 0, 1e-300, u'.', axis));
    EXPECT_EQ(axis.ticks.back().label, QStringLiteral("1E-300"));
    // Fewer steps for long labels in a narrow chart.
    ASSERT_TRUE(MakeAxis(QStringLiteral("t"), 0, 1e-300, u'.', axis, 2));
    EXPECT_EQ(axis.ticks.size(), 3u);
}

// An axis fits what is drawn, with little of it beyond (a path 0.102 m long
// once ran to 0.15, a time of 1.1 s to 1.5, -3 to 7.7 from -5 to 10).
TEST(Axis, FitsTheRangeDrawn)
{
    const double cases[][2] = {{0, 0.102}, {0, 1.1},    {-3, 7.7},  {0, 35.348},
                               {0, 5.56},  {0, 144.58}, {0.0255, 0}};
    for (const auto &c : cases) {
        Axis axis;
        ASSERT_TRUE(MakeAxis(QStringLiteral("t"), c[0], c[1], u'.', axis));
        EXPECT_LE(axis.max - axis.min, std::fabs(c[1] - c[0]) * 1.25)
            << c[0] << " " << c[1] << ": " << axis.min << " to " << axis.max;
    }
}

const Shape *FindRole(const View &view, Shape::Role role, int index = 0)
{
    for (const Shape &s : view.shapes)
        if (s.role == role && index-- == 0)
            return &s;
    return nullptr;
}

TEST(Force3DPicture, ForceComponentsAnglesAndReasons)
{
    const VectorPicture p = Force3DPicture({2, 4, -4, 6, 1.1, -0.73}, kEn, u'.');
    ASSERT_TRUE(p.reason.isEmpty());
    ASSERT_EQ(p.views.size(), 1u);
    const Shape *force = FindRole(p.views[0], Shape::Role::Force);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->label, QStringLiteral("F = 6"));
    // (0.5, 1, -1) in the oblique projection: Y across, Z up, X at half length.
    const double half = 0.5 * std::sqrt(0.5);
    EXPECT_DOUBLE_EQ(force->points[1].x, 1 - half * 0.5);
    EXPECT_DOUBLE_EQ(force->points[1].y, -1 - half * 0.5);
    QStringList components;
    for (int i = 0; const Shape *s = FindRole(p.views[0], Shape::Role::Component, i); ++i)
        components << s->label;
    EXPECT_EQ(components, (QStringList{"Fx = 2", "Fy = 4", "Fz = -4"}));
    EXPECT_EQ(FindRole(p.views[0], Shape::Role::Angle, 0)->label, QStringLiteral("AngleXY = 1.1"));
    EXPECT_EQ(FindRole(p.views[0], Shape::Role::Angle, 1)->label,
              QStringLiteral("AngleXYZ = -0.73"));
    EXPECT_EQ(p.description,
              QStringLiteral("the force F and its components (oblique view). F = 6; "
                             "Fx = 2; Fy = 4; Fz = -4; AngleXY = 1.1; AngleXYZ = -0.73."));

    // Any magnitude is drawn, scaled to the largest component.
    const VectorPicture huge = Force3DPicture({1e300, 0, 0, 1e300, 0, 0}, kEn, u'.');
    ASSERT_TRUE(huge.reason.isEmpty());
    EXPECT_EQ(FindRole(huge.views[0], Shape::Role::Component)->label, QStringLiteral("Fx = 1E300"));
    EXPECT_EQ(Force3DPicture({1e-300, 0, 0, 1, 0, 0}, kEn, u'.').reason, QString());

    // Start values get no label and no arc; angles typed in degrees are
    // labelled in them.
    const VectorPicture given = Force3DPicture({3, 4, 1, 5, 0.927295218001612, 1, std::nullopt,
                                                std::nullopt, Known::AllBut({"FZ", "AngleTotal"})},
                                               kEn, u'.');
    QStringList givenComponents;
    for (int i = 0; const Shape *s = FindRole(given.views[0], Shape::Role::Component, i); ++i)
        givenComponents << s->label;
    EXPECT_EQ(givenComponents, (QStringList{"Fx = 3", "Fy = 4", ""}));
    EXPECT_EQ(FindRole(given.views[0], Shape::Role::Angle, 0)->label,
              QStringLiteral("AngleXY = 0.927295"));
    EXPECT_EQ(FindRole(given.views[0], Shape::Role::Angle, 1), nullptr);
    const VectorPicture degrees = Force3DPicture(
        {7.5, 4.33013, 3.42020, 10, 0.523598775598299, 0.349065850398866, 30.0, 20.0}, kEn, u'.');
    EXPECT_EQ(FindRole(degrees.views[0], Shape::Role::Angle, 0)->label,
              QStringLiteral("AngleXY = 30°"));
    EXPECT_EQ(FindRole(degrees.views[0], Shape::Role::Angle, 1)->label,
              QStringLiteral("AngleXYZ = 20°"));

    EXPECT_EQ(Force3DPicture({0, 0, 0, 1, 1, 1}, kEn, u'.').reason,
              QStringLiteral("Nothing to draw: the force is 0 and has no direction."));
    EXPECT_EQ(Force3DPicture({1, 1, 1, 1, kNaN, 1}, kZh, u'.').reason,
              QStringLiteral("无法绘图：AngleXY 不是有限的数。"));
}

TEST(CompositionPicture, ForcesResultantLeftOutAndReasons)
{
    const VectorPicture p =
        CompositionPicture(SampleForces(u"1,2,3\n\n4,5,6\n"), Resultant{5, 7, 9}, kEn, u'.');
    ASSERT_TRUE(p.reason.isEmpty());
    ASSERT_EQ(p.views.size(), 2u);
    EXPECT_EQ(p.views[0].title, QStringLiteral("XY plane"));
    EXPECT_EQ(p.views[1].title, QStringLiteral("XZ plane"));
    for (const View &view : p.views) {
        EXPECT_NE(FindRole(view, Shape::Role::Component, 1), nullptr);
        EXPECT_EQ(FindRole(view, Shape::Role::Component, 2), nullptr); // the empty line is no force
    }
    const Shape *xy = FindRole(p.views[0], Shape::Role::Resultant);
    const Shape *xz = FindRole(p.views[1], Shape::Role::Resultant);
    EXPECT_DOUBLE_EQ(xy->points[1].x, 5.0 / 9);
    EXPECT_DOUBLE_EQ(xy->points[1].y, 7.0 / 9);
    EXPECT_DOUBLE_EQ(xz->points[1].y, 1);
    EXPECT_EQ(xy->label, QStringLiteral("Fx = 5, Fy = 7"));
    EXPECT_EQ(xz->label, QStringLiteral("Fx = 5, Fz = 9"));
    EXPECT_TRUE(p.note.isEmpty());
    EXPECT_EQ(p.description, QStringLiteral("2 forces and their resultant in the XY and XZ planes. "
                                            "Resultant: Fx = 5, Fy = 7, Fz = 9."));

    QString many;
    for (int i = 0; i < kMaxDrawnForces + 5; ++i)
        many += QStringLiteral("1,0,0\n");
    const VectorPicture big =
        CompositionPicture(SampleForces(many), Resultant{1005, 0, 0}, kZh, u'.');
    EXPECT_EQ(big.note, QStringLiteral("另有 5 个力未画出（只画前 1000 个）。"));
    EXPECT_NE(FindRole(big.views[0], Shape::Role::Component, kMaxDrawnForces - 1), nullptr);
    EXPECT_EQ(FindRole(big.views[0], Shape::Role::Component, kMaxDrawnForces), nullptr);

    EXPECT_EQ(CompositionPicture(SampleForces(u"\n\n"), Resultant{}, kEn, u'.').reason,
              QStringLiteral("Nothing to draw: the list holds no force."));
    EXPECT_EQ(CompositionPicture(SampleForces(u"0,0,0"), Resultant{}, kEn, u'.').reason,
              QStringLiteral("Nothing to draw: the force is 0 and has no direction."));
    EXPECT_EQ(
        CompositionPicture(SampleForces(u"1e999,0,0"), Resultant{kInf, 0, 0}, kEn, u'.').reason,
        QStringLiteral("Nothing to draw: Fx is not a finite number."));
}

} // namespace
