#pragma once

#include "ui/text/busycursor.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace veltrix::ui {

class ProgressPanel;

// Work on the interface thread that may take long (a large file, a long
// list), done a slice at a time: between slices the work calls Continue(),
// which lets the event loop turn so that the window keeps answering. Work
// that ends within one slice sees none of this. Longer work blocks the rest
// of its window meanwhile; after about half a second the window's progress
// panel, if it has one, shows how far it got and offers Cancel (so does
// closing the window or Escape). The wait cursor shows while the work lives.
class LongWork : public QObject {
    Q_OBJECT
public:
    explicit LongWork(const QWidget *where);
    ~LongWork() override;
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Between two slices: `done` of `total` (any unit; total 0 when not
    // known). Returns false once the user has cancelled; work that cannot
    // stop at that point may go on calling it, the window answering.
    bool Continue(qint64 done, qint64 total);
    bool Cancelled() const { return cancelled_; }

    // How long a slice may run before the event loop turns, and how long
    // work runs before its progress shows (tests set both to 0).
    static void SetTiming(int sliceMs, int showProgressMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BlockWindow();
    void ShowPanel();
    void Cancel() { cancelled_ = true; }

    // Whether this work or work around it shows its progress.
    bool ShowsProgress() const;

    std::optional<BusyCursor> busy_;
    LongWork *outer_;
    QPointer<QWidget> window_;
    QPointer<ProgressPanel> panel_;
    QPointer<QWidget> focus_;
    QList<QPointer<QWidget>> blocked_;
    QElapsedTimer clock_;
    qint64 lastTurn_ = 0;
    bool cancelled_ = false;
};

} // namespace veltrix::ui
