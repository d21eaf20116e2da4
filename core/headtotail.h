#pragma once

#include "core/compositionpicture.h"

#include <vector>

namespace veltrix::graph {

// The forces of a picture one after another: after force k (from 1) the sum
// of forces 1..k, added as the report adds them. An overflow of a sum raises
// the overflow fault.
struct ForceSteps {
    std::vector<Force> forces;
    std::vector<Force> sums;
};
ForceSteps StepsOf(const ForceSample &list);

// The forces head to tail, in the XY plane and beside it the XZ plane: each
// force from the tip of the one before, and the resultant from the origin,
// closing the polygon. In each view, force k is shape kFirstForceShape + k − 1.
inline constexpr int kFirstForceShape = 2;
VectorPicture HeadToTailPicture(const ForceSample &list, const Resultant &sums, UiLanguage language,
                                QChar separator);

// Step k (from 1) in words: "force k of n: (Fx, Fy, Fz), sum so far (ΣFx,
// ΣFy, ΣFz)".
QString ForceStepWords(const ForceSteps &steps, int k, UiLanguage language, QChar separator);

} // namespace veltrix::graph
