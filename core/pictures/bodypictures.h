#pragma once

#include "core/pictures/known.h"
#include "core/pictures/vectorpicture.h"

namespace veltrix::graph {

// The pictures of the calculators of one body, from the values their boxes
// hold (each press writes them all). Numbers are written with their units;
// a note tells where the boxes do not agree with their formula. Only the
// boxes in `known` are written, drawn as arrows and told in notes; the
// description names the others without a value.

// F = M·a: a block on the ground with the force F pulling at its side and the
// acceleration a above it, both arrows to one scale (1 N as long as 1 m/s²),
// the block's mass written under it. An arrow too short to see beside the
// other is drawn longer and the note says so; a value of 0 has no arrow
// and is written beside the block.
struct ForceMassValues {
    double F, M, A;
    Known known = {};
};
VectorPicture ForceMassPicture(const ForceMassValues &v, UiLanguage language, QChar separator);

// Mass, velocity, momentum and energy: a ball on the ground with its
// velocity as an arrow (none at rest), and under it m, p and Ev. `computed`
// is false until a press has read the boxes: the values mean nothing yet.
struct MomentumValues {
    double M, V, P, Ev;
    Known known = {};
};
VectorPicture MomentumPicture(const MomentumValues &v, bool computed, UiLanguage language,
                              QChar separator);

// Impulse and momentum: the force F over the time T as a rectangle on a
// force–time diagram, its sides labelled, its area the impulse F·T, and
// beside it the momentum p = M·V (they are equal when the boxes agree).
struct ImpulseValues {
    double F, T, M, V, P;
    Known known = {};
};
VectorPicture ImpulsePicture(const ImpulseValues &v, UiLanguage language, QChar separator);

} // namespace veltrix::graph
