// The pictures of F = M·a, of momentum and energy and of impulse: arrows to
// scale and their direction, the values written with their units in six
// figures, the notes where the boxes disagree with their formulas, and the
// reasons for nothing to draw.
#include "core/pictures/bodypictures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <ostream>

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace veltrix;
using namespace veltrix::graph;

namespace {

constexpr UiLanguage kEn = UiLanguage::English;
constexpr UiLanguage kZh = UiLanguage::Chinese;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The shapes of the one view, of a kind and role.
std::vector<Shape> Shapes(const VectorPicture &picture, Shape::Kind kind, Shape::Role role)
{
    std::vector<Shape> found;
    for (const Shape &s : picture.views.at(0).shapes)
        if (s.kind == kind && s.role == role)
            found.push_back(s);
    return found;
}

// How far a level arrow reaches across, to the right above 0.
double Across(const Shape &arrow)
{
    return arrow.points.back().x - arrow.points.front().x;
}

QStringList Texts(const VectorPicture &picture)
{
    QStringList texts;
    for (const Shape &s : picture.views.at(0).shapes)
        if (s.kind == Shape::Kind::Text)
            texts << s.label;
    return texts;
}

} // namespace

TEST(ForceMassPicture, ArrowsToOneScaleNotesAndReasons)
{
    const VectorPicture left = ForceMassPicture({-6, 3, -2}, kEn, u'.');
    ASSERT_TRUE(left.reason.isEmpty());
    const auto forces = Shapes(left, Shape::Kind::Arrow, Shape::Role::Force);
    const auto accelerations = Shapes(left, Shape::Kind::Arrow, Shape::Role::Velocity);
    ASSERT_EQ(forces.size(), 1u);
    ASSERT_EQ(accelerations.size(), 1u);
    EXPECT_EQ(forces[0].label, QStringLiteral("F = -6 N"));
    EXPECT_EQ(accelerations[0].label, QStringLiteral("a = -2 m/s²"));
    // Both to the left, the force three times as long.
    EXPECT_LT(Across(forces[0]), 0);
    EXPECT_LT(Across(accelerations[0]), 0);
    EXPECT_DOUBLE_EQ(Across(forces[0]) / Across(accelerations[0]), 3);
    EXPECT_EQ(Texts(left), QStringList{"M = 3 kg"});
    EXPECT_EQ(left.note, QStringLiteral("Both arrows are to one scale: 1 N as long as 1 m/s²."));
    EXPECT_TRUE(left.description.contains(QStringLiteral("the force F = -6 N (to the left)")))
        << left.description.toStdString();
    EXPECT_TRUE(ForceMassPicture({-6, 3, -2}, kZh, u'.')
                    .description.contains(QStringLiteral("力 F = -6 N（向左）")));

    // Boxes of different presses: the picture says F is not M·a.
    EXPECT_TRUE(
        ForceMassPicture({5, 3, 2.000000001}, kEn, u'.')
            .note.endsWith(QStringLiteral("The box F = 5 N does not agree with M·a = 6 N.")));
    // Fifteen digits, six in the picture; agreeing to six figures is agreeing.
    const VectorPicture third = ForceMassPicture({1, 3, 0.333333333333333}, kEn, u'.');
    EXPECT_EQ(Shapes(third, Shape::Kind::Arrow, Shape::Role::Velocity)[0].label,
              QStringLiteral("a = 0.333333 m/s²"));
    EXPECT_FALSE(third.note.contains(QStringLiteral("does not agree")));

    // An arrow too short to see is drawn longer, and said so.
    const VectorPicture tiny = ForceMassPicture({1e10, 1, 1e-10}, kEn, u'.');
    const auto tinyA = Shapes(tiny, Shape::Kind::Arrow, Shape::Role::Velocity);
    ASSERT_EQ(tinyA.size(), 1u);
    EXPECT_GT(Across(tinyA[0]), 0);
    EXPECT_TRUE(tiny.note.contains(
        QStringLiteral("The arrow of a is too short to scale and is drawn longer.")));

    // A value of 0 has no arrow and is written under the block.
    const VectorPicture still = ForceMassPicture({0, 3, 2}, kEn, u'.');
    EXPECT_TRUE(Shapes(still, Shape::Kind::Arrow, Shape::Role::Force).empty());
    EXPECT_EQ(Texts(still), QStringList{"M = 3 kg, F = 0 N"});

    EXPECT_EQ(ForceMassPicture({0, 3, 0}, kEn, u'.').reason,
              QStringLiteral("Nothing to draw: the force and the acceleration are 0 and have no "
                             "direction."));
    EXPECT_EQ(ForceMassPicture({1, kNaN, 1}, kEn, u'.').reason,
              QStringLiteral("Nothing to draw: M is not a finite number."));
}

TEST(MomentumPicture, VelocityArrowValuesNotesAndReasons)
{
    EXPECT_EQ(
        MomentumPicture({0, 0, 0, 0}, false, kEn, u'.').reason,
        QStringLiteral("Nothing to draw: nothing is computed yet; press a calculate button."));
    const VectorPicture moving = MomentumPicture({2, -3, -6, 9}, true, kEn, u',');
    const auto arrows = Shapes(moving, Shape::Kind::Arrow, Shape::Role::Velocity);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_LT(Across(arrows[0]), 0);
    EXPECT_EQ(arrows[0].label, QStringLiteral("v = -3 m/s"));
    EXPECT_EQ(Texts(moving), (QStringList{"m = 2 kg", "P = -6 N·s", "Ev = 9 J"}));
    EXPECT_TRUE(moving.note.isEmpty());

    // P and Ev of other presses than m and v.
    const VectorPicture mixed = MomentumPicture({10, 3, 2, 3}, true, kEn, u'.');
    EXPECT_EQ(mixed.note, QStringLiteral("The box P = 2 N·s does not agree with m·v = 30 N·s. "
                                         "The box Ev = 3 J does not agree with m·v²/2 = 45 J."));
    EXPECT_TRUE(mixed.description.endsWith(mixed.note));

    const VectorPicture rest = MomentumPicture({2, 0, 0, 0}, true, kZh, u'.');
    EXPECT_TRUE(Shapes(rest, Shape::Kind::Arrow, Shape::Role::Velocity).empty());
    EXPECT_TRUE(Texts(rest).contains(QStringLiteral("v = 0 m/s（静止）")));
}

TEST(ImpulsePicture, RectangleOfTheImpulseBesideTheMomentum)
{
    const VectorPicture picture = ImpulsePicture({1.5, 4, 2, 3, 6}, kEn, u'.');
    ASSERT_TRUE(picture.reason.isEmpty());
    const auto areas = Shapes(picture, Shape::Kind::Area, Shape::Role::Impulse);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(Shapes(picture, Shape::Kind::Line, Shape::Role::Force).at(0).label,
              QStringLiteral("F = 1.5 N"));
    EXPECT_EQ(Texts(picture), (QStringList{"F·T = 6 N·s", "p = M·V = 6 N·s"}));
    EXPECT_TRUE(picture.note.isEmpty());
    EXPECT_TRUE(picture.description.contains(QStringLiteral("the rectangle's area is the impulse "
                                                            "F·T = 6 N·s")));

    // A force backwards is below the time axis.
    const VectorPicture back = ImpulsePicture({-1, 2, 1, -2, -2}, kEn, u'.');
    double lowest = 0;
    const std::vector<Shape> backAreas = Shapes(back, Shape::Kind::Area, Shape::Role::Impulse);
    ASSERT_EQ(backAreas.size(), 1u);
    for (const Point &p : backAreas[0].points)
        lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, 0);

    EXPECT_EQ(ImpulsePicture({1, 1, 2, 3, 7}, kEn, u'.').note,
              QStringLiteral("F·T = 1 N·s and M·V = 6 N·s differ. The box P = 7 N·s does not "
                             "agree with M·V."));
    EXPECT_EQ(
        ImpulsePicture({0, 4, 2, 3, 6}, kEn, u'.').reason,
        QStringLiteral("Nothing to draw: the impulse F·T is 0, so the rectangle has no area."));
    EXPECT_EQ(
        ImpulsePicture({1e300, 1e300, 1, 1, 1}, kEn, u'.').reason,
        QStringLiteral("Nothing to draw: the numbers are beyond the range that can be drawn."));
}

// Boxes still holding their start value are not written, drawn as arrows or
// told in notes, and the description names them without a value.
TEST(BodyPictures, StartValuesAreLeftOut)
{
    const VectorPicture force = ForceMassPicture({5, 3, 1, Known::AllBut({"A"})}, kEn, u'.');
    ASSERT_EQ(Shapes(force, Shape::Kind::Arrow, Shape::Role::Force).size(), 1u);
    EXPECT_TRUE(Shapes(force, Shape::Kind::Arrow, Shape::Role::Velocity).empty());
    EXPECT_EQ(Texts(force), QStringList{"M = 3 kg"});
    EXPECT_TRUE(force.note.isEmpty()) << force.note.toStdString();
    EXPECT_TRUE(force.description.contains(QStringLiteral("the acceleration a.")))
        << force.description.toStdString();

    const VectorPicture momentum =
        MomentumPicture({10, 3, 2, 3, Known::AllBut({"P", "Ev"})}, true, kEn, u'.');
    EXPECT_EQ(Shapes(momentum, Shape::Kind::Arrow, Shape::Role::Velocity).at(0).label,
              QStringLiteral("v = 3 m/s"));
    EXPECT_EQ(Texts(momentum), QStringList{"m = 10 kg"});
    EXPECT_TRUE(momentum.note.isEmpty()) << momentum.note.toStdString();

    const VectorPicture impulse =
        ImpulsePicture({1, 1, 2, 3, 7, Known::AllBut({"F", "T", "P"})}, kZh, u'.');
    EXPECT_EQ(Shapes(impulse, Shape::Kind::Line, Shape::Role::Force).at(0).label, QString());
    EXPECT_EQ(Texts(impulse), QStringList{"p = M·V = 6 N·s"});
    EXPECT_TRUE(impulse.note.isEmpty()) << impulse.note.toStdString();
    EXPECT_TRUE(impulse.description.contains(QStringLiteral("力 F 作用 T")))
        << impulse.description.toStdString();
}
