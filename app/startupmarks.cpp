#include "app/startupmarks.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>

namespace veltrix {

void StartupMarks::Mark(const char *step)
{
    static const bool on = qEnvironmentVariableIsSet("VELTRIX_STARTUP_MARKS");
    if (!on)
        return;
    static QElapsedTimer clock;
    static qint64 last = 0;
    if (!clock.isValid())
        clock.start();
    const qint64 now = clock.nsecsElapsed();
    std::fprintf(stderr, "%8.2f ms %7.2f ms  %s\n", double(now) / 1e6, double(now - last) / 1e6,
                 step);
    last = now;
}

} // namespace veltrix
