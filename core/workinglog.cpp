#include "core/workinglog.h"

namespace veltrix {

void WorkingLog::Add(const QStringList &lines)
{
    entries_.push_front(lines.join(u'\n'));
    if (entries_.size() > kKept)
        entries_.pop_back();
}

QString WorkingLog::AllText() const
{
    QString text;
    for (const QString &entry : entries_) {
        if (!text.isEmpty())
            text += u'\n';
        text += entry + u'\n';
    }
    return text;
}

} // namespace veltrix
