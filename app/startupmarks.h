#pragma once

namespace veltrix {

// Where start-up spends its time: with VELTRIX_STARTUP_MARKS set in the
// environment, each mark prints to the standard error the milliseconds since
// the first mark and since the one before it, with the step's name.
// Without it a mark costs one check.
class StartupMarks {
public:
    static void Mark(const char *step);
};

} // namespace veltrix
