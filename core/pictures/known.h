#pragma once

#include <QLatin1StringView>
#include <QStringList>

#include <utility>

namespace veltrix::graph {

// Which values of a dialog the learner gave or a press computed, by the
// names of their boxes ("V0" for EditV0). The others still hold the dialog's
// start value (or were emptied): a picture draws its curve or body with them
// where it needs them, but gives them no mark, label or note.
class Known {
public:
    // Every value known.
    Known() = default;
    // Every value but those named.
    static Known AllBut(QStringList names)
    {
        Known known;
        known.unknown_ = std::move(names);
        return known;
    }

    bool operator()(const char *name) const { return !unknown_.contains(QLatin1StringView(name)); }

private:
    QStringList unknown_;
};

} // namespace veltrix::graph
