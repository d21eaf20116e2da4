#pragma once

#include "core/forces/forcelist.h"

namespace veltrix {

// Reads one force at p the way sscanf("%lf,%lf,%lf") reads it in the C locale
// and leaves p after what was read. With InText, the force stands in a longer
// text and a line break ends it; otherwise [p, end) is the line. With
// `whole`, tells whether the line was three numbers in range separated by
// commas, with nothing but blanks after them.
template <bool InText>
Force ScanForce(const char16_t *&p, const char16_t *end, bool *whole = nullptr);

} // namespace veltrix
