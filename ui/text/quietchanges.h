#pragma once

#include "ui/text/insertedranges.h"

#include <QObject>

#include <vector>

namespace veltrix::ui {

class TextArea;

// How a large text area hears of changes to its text. While quiet, the
// editor sends only its notices before a change: its own screen-reader
// support counts, at each notice after one, the characters from the start
// of the text up to the change, a quarter of a second a key in the middle of
// 100 MB. The notices are gathered: where text goes in (read once it is
// there), and text about to go, which screen readers hear at once; once the
// event that made the changes is handled, Made tells where text went in.
class QuietChanges : public QObject {
    Q_OBJECT
public:
    explicit QuietChanges(TextArea &area) : area_(area) {}

    bool On() const { return on_; }
    void Set(bool on);
    // A notice before a change, with the editor's modification bits.
    void Coming(int position, int type, int length);

signals:
    void Made(const std::vector<InsertedRanges::Range> &inserted);

private:
    void Handled();

    TextArea &area_;
    bool on_ = false;
    bool pending_ = false;    // Handled() to come
    InsertedRanges inserted_; // till Handled()
};

} // namespace veltrix::ui
