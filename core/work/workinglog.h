#pragma once

#include "core/base/bitext.h"
#include "core/base/language.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace veltrix {

// The working of one press as it is kept: its lines (the button's caption
// first) in both languages, and whether the press ended in a fault.
struct WorkingEntry {
    QStringList chinese;
    QStringList english;
    bool failed = false;

    const QStringList &Lines(UiLanguage language) const
    {
        return language == UiLanguage::English ? english : chinese;
    }
    // The lines joined by '\n'.
    QString Text(UiLanguage language) const { return Lines(language).join(u'\n'); }
};

// The working of the last presses of a dialog, newest first. It keeps the
// last kKept entries.
class WorkingLog {
public:
    static constexpr std::size_t kKept = 50;

    void Add(WorkingEntry entry);
    // Forgets every entry.
    void Clear() { entries_.clear(); }

    const std::deque<WorkingEntry> &Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    // Entries as plain text, in the order given, a blank line between them:
    // what copying puts on the clipboard.
    static QString Join(const QStringList &entries);

private:
    std::deque<WorkingEntry> entries_;
};

} // namespace veltrix
