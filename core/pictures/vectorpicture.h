#pragma once

#include "core/pictures/graph.h"
#include "core/pictures/known.h"

#include <optional>
#include <vector>

namespace veltrix::graph {

// A picture of vectors: views side by side, each a set of shapes in one
// plane, in units where the largest component drawn is 1. The drawing keeps
// one unit as long across as up.
struct Shape {
    enum class Kind {
        Arrow,  // from the first point to the second, a head at the second
        Line,   // a polyline
        Dashed, // a dashed polyline
        Area,   // a filled polygon
        Text,   // only its label, centred on its one point
    };
    enum class Role {
        Axis,
        Component,
        Force,
        Resultant,
        Guide,
        Angle,
        Body,     // a block or a ball
        Velocity, // a velocity or an acceleration
        Impulse,  // the area of an impulse
    };
    Kind kind = Kind::Line;
    Role role = Role::Guide;
    std::vector<Point> points;
    // Written beside the last point (an arc's beside its middle, a text's on
    // its point).
    QString label;
};

struct View {
    QString title;
    std::vector<Shape> shapes;
};

// With a reason, nothing is drawn and the reason says why. The note is a line
// under the views; the description tells the values in words.
struct VectorPicture {
    std::vector<View> views;
    QString note;
    QString reason;
    QString description;
};

// A picture that draws nothing, for the given reason.
VectorPicture NoPicture(Reason reason, UiLanguage language, const char *name = nullptr);

// Puts two axes through the origin before the view's shapes, named `across`
// and `up`, reaching a little beyond the shapes on each side (a short stub on
// a side where nothing lies), so that the shapes fill the view.
void PutAxes(View &view, const QString &across, const QString &up);

// The three-dimensional force: the axes X, Y, Z in an oblique projection
// (Y across, Z up, X drawn towards the viewer at half length; the half of an
// axis below 0 dashed, where a component lies there), the force
// from FX, FY, FZ with its magnitude TotalF written beside it, its three
// components along the axes, and the angles AngleXY (in the XY plane, from
// X) and AngleTotal (above the XY plane) as arcs of the sizes their boxes
// hold. An angle the user typed in degrees is labelled in its degrees. Only
// the boxes in `known` are labelled; an angle that is not has no arc.
struct Force3DValues {
    double FX, FY, FZ, TotalF, AngleXY, AngleTotal;
    std::optional<double> xyDegrees = std::nullopt;
    std::optional<double> totalDegrees = std::nullopt;
    Known known = {};
};
VectorPicture Force3DPicture(const Force3DValues &v, UiLanguage language, QChar separator);

} // namespace veltrix::graph
