/*
 * Turns the box values of three one-body calculators into vector pictures with a note and a
 * description. Each builder first refuses input it cannot draw through NoPicture(), then makes one
 * text per quantity with Said() and uses it again in the shapes, the notes and the description. A
 * disagreement between a box and its formula, judged by Agrees(), adds a note and never stops the
 * picture. Finish() comes last, since it joins the collected notes and takes over the view.
 * Nothing is kept between calls.
 */
#include "core/pictures/bodypictures.h"

#include "core/number/ext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrix::graph {
namespace {

using K = Shape::Kind;
using R = Shape::Role;

// The longest arrow, and the shortest that is still seen beside it.
constexpr double kLongest = 1.4;
constexpr double kShortest = 0.1;
// One outline point every 10 degrees of the ball.
constexpr int kRoundSamples = 36;
constexpr double kTurn = 6.283185307179586;

// "F = -6 N": a value with its unit as the picture writes it.
QString WithUnit(const char *name, double value, const char *unit, QChar separator)
{
    // Names and units hold characters such as "·" and "²", so they must be read as UTF-8; Latin-1
    // would garble "N·s".
    return QString::fromUtf8(name) + QStringLiteral(" = ") + Number(value, separator) +
           QLatin1Char(' ') + QString::fromUtf8(unit);
}

// The value as the picture writes it where its box is known, else its
// name alone.
QString Said(const char *name, double value, const char *unit, bool known, QChar separator)
{
    return known ? WithUnit(name, value, unit, separator) : QString::fromUtf8(name);
}

// Whether a box agrees with what its formula gives: to a hair, or as the
// picture writes them.
bool Agrees(double box, double formula, QChar separator)
{
    // The tolerance is relative to the larger magnitude: 2 and 2.000000001 differ by 1e-9, within
    // 2e-9, and agree. Against 0 it can never be met by another value, so only equal written texts
    // help there.
    const double scale = std::max(std::fabs(box), std::fabs(formula));
    return box == formula || std::fabs(box - formula) <= scale * 1e-9 ||
           Number(box, separator) == Number(formula, separator);
}

// A product of the formulas, or none where it overflows.
std::optional<double> Product(double a, double b)
{
    try {
        return Store(Ext(a) * b);
    } catch (const ArithmeticError &) {
        return std::nullopt;
    }
}

Shape TextAt(Point at, QString text, R role = R::Body)
{
    return {K::Text, role, {at}, std::move(text)};
}

// The ground under a body, reaching a little beyond the shapes drawn so far.
Shape Ground(const std::vector<Shape> &shapes)
{
    // Both ends start at 0, so the ground lies under the origin even when all shapes are on one
    // side. A block with a force arrow to 1.7 gets ground from -0.55 to 1.95.
    double left = 0, right = 0;
    for (const Shape &s : shapes)
        for (const Point &p : s.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    return {K::Line, R::Axis, {{left - 0.25, 0}, {right + 0.25, 0}}, QString()};
}

VectorPicture Finish(View view, const QStringList &notes, const QString &said, UiLanguage language)
{
    // The title must be read before the view is moved into the picture, so the description is put
    // together first.
    VectorPicture picture;
    picture.note = notes.join(QLatin1Char(' '));
    picture.description = view.title + Text(language, "。", ". ") + said;
    if (!picture.note.isEmpty())
        picture.description += QLatin1Char(' ') + picture.note;
    picture.views.push_back(std::move(view));
    return picture;
}

// "向左" / "to the left" for a negative value.
QString Way(double value, UiLanguage language)
{
    // Zero would read as "to the right", so callers add this only to a known value other than 0.
    return value < 0 ? Text(language, "（向左）", " (to the left)")
                     : Text(language, "（向右）", " (to the right)");
}

} // namespace

VectorPicture ForceMassPicture(const ForceMassValues &v, UiLanguage language, QChar separator)
{
    // Every value is tested, known or not, because the comparisons, products and scale below rely
    // on finite numbers.
    if (const char *bad = FirstNotFinite({{"F", v.F}, {"M", v.M}, {"a", v.A}}))
        return NoPicture(Reason::NotFinite, language, bad);
    if (v.F == 0 && v.A == 0)
        return NoPicture(Reason::NoMotion, language);
    // The lookup keys are spelled like the struct's fields, "A" here, although the picture writes
    // the quantity as "a".
    const bool knownF = v.known("F");
    const bool knownA = v.known("A");
    const bool knownM = v.known("M");
    const QString force = Said("F", v.F, "N", knownF, separator);
    const QString acceleration = Said("a", v.A, "m/s²", knownA, separator);
    const QString mass = Said("M", v.M, "kg", knownM, separator);
    QStringList notes;
    if (knownF && knownA)
        notes << Text(language, "两个箭头按同一比例画出：1 N 与 1 m/s² 一样长。",
                      "Both arrows are to one scale: 1 N as long as 1 m/s².");

    View view;
    view.title = Text(language, "力和加速度（F = M·a）", "force and acceleration (F = M·a)");
    view.shapes.push_back(
        {K::Area, R::Body, {{-0.3, 0}, {0.3, 0}, {0.3, 0.6}, {-0.3, 0.6}}, QString()});
    // Only known values set the scale. It may be 0 when neither is known or the known one is 0,
    // but an arrow is drawn only for a known value other than 0, so the division below never meets
    // a zero scale. With F = 6 and a = 2 the lengths are 1.4 and about 0.47.
    const double scale = std::max(knownF ? std::fabs(v.F) : 0, knownA ? std::fabs(v.A) : 0);
    // An arrow from `from` along the sign of the value, to scale.
    auto arrow = [&](double value, Point from, R role, const QString &label, const char *name) {
        double length = std::fabs(value) / scale * kLongest;
        // With F = 100 and a = 1 the second arrow would be 0.014 long; it becomes 0.1, and the
        // note admits it.
        if (length < kShortest) {
            length = kShortest;
            notes << Text(language, "%1 的箭头按比例太短，画长了。",
                          "The arrow of %1 is too short to scale and is drawn longer.")
                         .arg(QLatin1String(name));
        }
        // The start is mirrored together with the direction, so a negative force leaves the
        // block's left side: F = -6 runs from x = -0.3 to -1.7.
        const double way = value < 0 ? -1 : 1;
        view.shapes.push_back(
            {K::Arrow, role, {{from.x * way, from.y}, {(from.x + length) * way, from.y}}, label});
    };
    // Collects what has no arrow, the mass first, for one line of text under the block.
    QStringList under;
    if (knownM)
        under << mass;
    if (knownF && v.F != 0)
        arrow(v.F, {0.3, 0.3}, R::Force, force, "F");
    else if (knownF)
        under << force;
    if (knownA && v.A != 0)
        arrow(v.A, {0, 0.85}, R::Velocity, acceleration, "a");
    else if (knownA)
        under << acceleration;
    // Has to follow the arrows, whose points decide how far the ground reaches.
    view.shapes.push_back(Ground(view.shapes));
    if (!under.isEmpty())
        view.shapes.push_back(TextAt({0, -0.25}, under.join(Text(language, "，", ", "))));

    // M·a is compared only when all three boxes are known; if the product overflows, the picture
    // stays and just this note is left out. F = 7 with M = 2 and a = 3 is noted against 6.
    if (const std::optional<double> ma = Product(v.M, v.A);
        ma && knownF && knownM && knownA && !Agrees(v.F, *ma, separator))
        notes << Text(language, "框中的 %1 与 M·a = %2 不符。",
                      "The box %1 does not agree with M·a = %2.")
                     .arg(force, Number(*ma, separator) + QStringLiteral(" N"));
    const QString said =
        Text(language, "质量 %1 的物体，力 %2，加速度 %3。",
             "A body of mass %1, the force %2, the acceleration %3.")
            .arg(mass, force + (knownF && v.F != 0 ? Way(v.F, language) : QString()),
                 acceleration + (knownA && v.A != 0 ? Way(v.A, language) : QString()));
    return Finish(std::move(view), notes, said, language);
}

VectorPicture MomentumPicture(const MomentumValues &v, bool computed, UiLanguage language,
                              QChar separator)
{
    // Comes before the finite test, as the values may not be looked at until a press has filled
    // them.
    if (!computed)
        return NoPicture(Reason::NotComputed, language);
    if (const char *bad = FirstNotFinite({{"m", v.M}, {"v", v.V}, {"P", v.P}, {"Ev", v.Ev}}))
        return NoPicture(Reason::NotFinite, language, bad);
    const bool knownM = v.known("M");
    const bool knownV = v.known("V");
    const bool knownP = v.known("P");
    const bool knownEv = v.known("Ev");
    const QString mass = Said("m", v.M, "kg", knownM, separator);
    const QString speed = Said("v", v.V, "m/s", knownV, separator);
    const QString momentum = Said("P", v.P, "N·s", knownP, separator);
    const QString energy = Said("Ev", v.Ev, "J", knownEv, separator);

    View view;
    view.title =
        Text(language, "物体的速度、动量和动能", "the body's velocity, momentum and energy");
    const double r = 0.35;
    Shape ball{K::Area, R::Body, {}, QString()};
    for (int i = 0; i < kRoundSamples; ++i) {
        const double angle = kTurn * i / kRoundSamples;
        // The centre is at height r, so the ball touches the ground at y = 0. The last sample is
        // at 350 degrees; the first point is not repeated.
        ball.points.push_back({r * std::cos(angle), r + r * std::sin(angle)});
    }
    view.shapes.push_back(std::move(ball));
    // A lone arrow has nothing to be scaled against, so it shows the direction only and is 1.4
    // long at any speed.
    const double way = v.V < 0 ? -1 : 1;
    if (knownV && v.V != 0)
        view.shapes.push_back(
            {K::Arrow, R::Velocity, {{r * way, r}, {(r + kLongest) * way, r}}, speed});
    // The ground as wide on both sides, the ball in the middle.
    view.shapes.push_back(
        {K::Line, R::Axis, {{-(r + kLongest + 0.25), 0}, {r + kLongest + 0.25, 0}}, QString()});
    // An unknown velocity gets neither the arrow nor this text, so the picture does not claim that
    // the ball rests.
    if (knownV && v.V == 0)
        view.shapes.push_back(
            TextAt({0, 2 * r + 0.25}, speed + Text(language, "（静止）", " (at rest)")));
    // The step down is taken only after a text is written, so an unknown box leaves no gap:
    // without the mass, P stands at -0.25 and Ev at -0.55.
    double below = -0.25;
    for (const auto &[text, known] :
         {std::pair{mass, knownM}, std::pair{momentum, knownP}, std::pair{energy, knownEv}}) {
        if (!known)
            continue;
        view.shapes.push_back(TextAt({0, below}, text));
        below -= 0.3;
    }

    QStringList notes;
    if (const std::optional<double> mv = Product(v.M, v.V);
        mv && knownP && knownM && knownV && !Agrees(v.P, *mv, separator))
        notes << Text(language, "框中的 %1 与 m·v = %2 不符。",
                      "The box %1 does not agree with m·v = %2.")
                     .arg(momentum, Number(*mv, separator) + QStringLiteral(" N·s"));
    try {
        // Starting from Ext(0.5) keeps each multiplication in Ext until Store() rounds the result;
        // m = 2 and v = 3 give 9 J. It is worked out even for unknown boxes, and an
        // ArithmeticError drops only this check.
        const double half = Store(Ext(0.5) * v.M * v.V * v.V);
        if (knownEv && knownM && knownV && !Agrees(v.Ev, half, separator))
            notes << Text(language, "框中的 %1 与 m·v²/2 = %2 不符。",
                          "The box %1 does not agree with m·v²/2 = %2.")
                         .arg(energy, Number(half, separator) + QStringLiteral(" J"));
    } catch (const ArithmeticError &) {
    }
    const QString said =
        Text(language, "质量 %1 的物体，速度 %2；动量 %3，动能 %4。",
             "A body of mass %1 at the velocity %2; momentum %3, kinetic "
             "energy %4.")
            .arg(mass, speed + (knownV && v.V != 0 ? Way(v.V, language) : QString()), momentum,
                 energy);
    return Finish(std::move(view), notes, said, language);
}

VectorPicture ImpulsePicture(const ImpulseValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad =
            FirstNotFinite({{"F", v.F}, {"T", v.T}, {"M", v.M}, {"V", v.V}, {"P", v.P}}))
        return NoPicture(Reason::NotFinite, language, bad);
    // Unlike in the other two pictures, an overflow here refuses the whole picture, since both
    // products are quantities it writes. This holds for unknown boxes too.
    const std::optional<double> impulse = Product(v.F, v.T);
    const std::optional<double> mv = Product(v.M, v.V);
    if (!impulse || !mv)
        return NoPicture(Reason::TooLarge, language);
    // Past this test neither F nor T is 0, so the signs taken for the rectangle's sides are real
    // ones.
    if (*impulse == 0)
        return NoPicture(Reason::ZeroImpulse, language);
    const bool knownF = v.known("F");
    const bool knownT = v.known("T");
    const bool knownMV = v.known("M") && v.known("V");
    const QString force = Said("F", v.F, "N", knownF, separator);
    const QString time = Said("T", v.T, "s", knownT, separator);
    const QString area = Said("F·T", *impulse, "N·s", knownF && knownT, separator);
    const QString momentum = Said("p = M·V", *mv, "N·s", knownMV, separator);

    View view;
    view.title = Text(language, "冲量：力–时间图", "impulse: force–time diagram");
    // The rectangle has the same shape whatever the numbers: its sides are
    // in different units, and are labelled.
    const double w = v.T < 0 ? -1.6 : 1.6;
    // The signs choose the quadrant: F < 0 with T > 0 puts the rectangle below the time axis, from
    // (0, 0) to (1.6, -1).
    const double h = v.F < 0 ? -1.0 : 1.0;
    view.shapes.push_back({K::Area, R::Impulse, {{0, 0}, {w, 0}, {w, h}, {0, h}}, QString()});
    // The edge at the height of the force is drawn even when F is unknown; it then merely has no
    // label.
    view.shapes.push_back({K::Line, R::Force, {{0, h}, {w, h}}, knownF ? force : QString()});
    // Multiplying by -h sends the guide and the momentum text across the time axis, away from the
    // rectangle, whichever way the force points.
    view.shapes.push_back(
        {K::Dashed, R::Guide, {{w, 0}, {w, -0.12 * h}}, knownT ? time : QString()});
    if (knownF && knownT)
        view.shapes.push_back(TextAt({w / 2, h / 2}, area, R::Impulse));
    if (knownMV)
        view.shapes.push_back(TextAt({w / 2, -0.45 * h}, momentum));
    PutAxes(view, QStringLiteral("t (s)"), QStringLiteral("F (N)"));

    QStringList notes;
    if (knownF && knownT && knownMV && !Agrees(*impulse, *mv, separator))
        notes << Text(language, "F·T = %1 与 M·V = %2 不相等。", "F·T = %1 and M·V = %2 differ.")
                     .arg(Number(*impulse, separator) + QStringLiteral(" N·s"),
                          Number(*mv, separator) + QStringLiteral(" N·s"));
    // P is held against M·V alone, so this check does not need F or T to be known. The note can
    // leave out the value of M·V because the picture already shows it.
    if (v.known("P") && knownMV && !Agrees(v.P, *mv, separator))
        notes << Text(language, "框中的 %1 与 M·V 不符。", "The box %1 does not agree with M·V.")
                     .arg(WithUnit("P", v.P, "N·s", separator));
    const QString said =
        Text(language, "力 %1 作用 %2，矩形的面积是冲量 %3；动量 %4。",
             "The force %1 acts for %2; the rectangle's area is the impulse %3; the momentum "
             "%4.")
            .arg(force, time, area, momentum);
    return Finish(std::move(view), notes, said, language);
}

} // namespace veltrix::graph
