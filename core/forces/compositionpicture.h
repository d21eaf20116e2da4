#pragma once

#include "core/forces/forcelist.h"
#include "core/pictures/vectorpicture.h"

#include <QByteArrayView>
#include <QStringView>

#include <vector>

namespace veltrix::graph {

// The most forces a composition picture draws.
inline constexpr int kMaxDrawnForces = 1000;

// The forces of a list that a picture draws: the first kMaxDrawnForces of
// them, read as the report reads them (lines of no characters are skipped),
// and the number of forces after those. Small enough to keep after each
// report, whatever the size of the list.
struct ForceSample {
    std::vector<Force> drawn;
    qsizetype leftOut = 0;
};
ForceSample SampleForces(QStringView input);
// The same from the list's UTF-8 text; only the drawn lines are decoded.
ForceSample SampleForces(QByteArrayView utf8);

// The sampled forces and their resultant as arrows from the origin, in the XY
// plane and beside it the XZ plane; the note says how many were left out.
VectorPicture CompositionPicture(const ForceSample &list, const Resultant &sums,
                                 UiLanguage language, QChar separator);

} // namespace veltrix::graph
