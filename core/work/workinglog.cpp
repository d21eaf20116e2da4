#include "core/work/workinglog.h"

#include <utility>

namespace veltrix {

void WorkingLog::Add(WorkingEntry entry)
{
    entries_.push_front(std::move(entry));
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
