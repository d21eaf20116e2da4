#pragma once

#include <QString>
#include <QStringList>

#include <deque>

namespace veltrix {

// The working of the last presses of a dialog, newest first: each entry is
// its lines joined by '\n'. It keeps the last kKept entries.
class WorkingLog {
public:
    static constexpr std::size_t kKept = 50;

    void Add(const QStringList &lines);

    const std::deque<QString> &Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    // Entries as plain text, in the order given, a blank line between them:
    // what copying puts on the clipboard.
    static QString Join(const QStringList &entries);

private:
    std::deque<QString> entries_;
};

} // namespace veltrix
