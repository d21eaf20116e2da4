#pragma once

#include "core/forcelist.h"
#include "core/vectorpicture.h"

#include <QStringView>

namespace veltrix::graph {

// The most forces a composition picture draws.
inline constexpr int kMaxDrawnForces = 1000;

// The forces of a report's list (lines as the report reads them: lines of no
// characters are skipped) and their resultant as arrows from the origin, in
// the XY plane and beside it the XZ plane. At most the first kMaxDrawnForces
// forces are drawn; the note says how many were left out.
VectorPicture CompositionPicture(QStringView input, const Resultant &sums, UiLanguage language,
                                 QChar separator);

} // namespace veltrix::graph
