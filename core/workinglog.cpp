#include "core/workinglog.h"

namespace veltrix {

void WorkingLog::Add(const QStringList &lines)
{
    entries_.push_front(lines.join(u'\n'));
    if (entries_.size() > kKept)
        entries_.pop_back();
}

QString WorkingLog::Join(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries) {
        if (!text.isEmpty())
            text += u'\n';
        text += entry + u'\n';
    }
    return text;
}

} // namespace veltrix
