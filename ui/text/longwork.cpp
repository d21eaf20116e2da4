#include "ui/text/longwork.h"

#include "ui/shell/guard.h"
#include "ui/text/progresspanel.h"

#include <QApplication>
#include <QKeyEvent>

namespace veltrix::ui {
namespace {

// The longest the window goes without answering while work runs.
qint64 sliceMs = 40;
// Work that lasts longer shows its progress.
qint64 showProgressMs = 400;

LongWork *current = nullptr;

} // namespace

LongWork::LongWork(const QWidget *where) : busy_(std::in_place), outer_(current)
{
    current = this;
    if (ShowsProgress()) // the pointer stays free to reach Cancel
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
    if (where)
        window_ = where->window();
    clock_.start();
}

LongWork::~LongWork()
{
    current = outer_;
    if (window_)
        window_->removeEventFilter(this);
    if (panel_)
        panel_->hide();
    for (const QPointer<QWidget> &widget : std::as_const(blocked_))
        if (widget)
            widget->setEnabled(true);
    if (focus_)
        focus_->setFocus();
    // The cursor of the work around this one comes back as that work shows it.
    busy_.reset();
    if (outer_ && outer_->ShowsProgress())
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
}

bool LongWork::ShowsProgress() const
{
    return (panel_ && panel_->isVisible()) || (outer_ && outer_->ShowsProgress());
}

void LongWork::SetTiming(int slice, int showProgress)
{
    sliceMs = slice;
    showProgressMs = showProgress;
}

bool LongWork::Continue(qint64 done, qint64 total)
{
    if (outer_) // work inside other work: the outer one shows and answers
        return outer_->Continue(done, total) && !cancelled_;
    // The event loop goes on turning after a cancel, for work that has to
    // end all the same.
    const qint64 now = clock_.elapsed();
    if (now - lastTurn_ < sliceMs)
        return !cancelled_;
    if (blocked_.isEmpty() && !focus_)
        BlockWindow();
    if (now >= showProgressMs)
        ShowPanel();
    if (panel_ && total > 0) {
        panel_->PrgWork->setRange(0, 100);
        panel_->PrgWork->setValue(static_cast<int>(100 * done / total));
    } else if (panel_) {
        panel_->PrgWork->setRange(0, 0); // busy, how long unknown
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastTurn_ = clock_.elapsed();
    return !cancelled_;
}

void LongWork::BlockWindow()
{
    if (!window_)
        return;
    focus_ = QApplication::focusWidget();
    panel_ = window_->findChild<ProgressPanel *>();
    for (QWidget *child : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != panel_ && child->isEnabled() && !child->isWindow()) {
            child->setEnabled(false);
            blocked_.append(child);
        }
    }
    window_->installEventFilter(this);
}

void LongWork::ShowPanel()
{
    if (!panel_ || panel_->isVisible())
        return;
    panel_->PrgWork->setValue(0);
    Connect(panel_->BtnCancel, &QPushButton::clicked, this, &LongWork::Cancel);
    panel_->raise();
    panel_->show();
    panel_->BtnCancel->setFocus();
    // The pointer is free to reach Cancel.
    QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
}

bool LongWork::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Close) { // closing the window cancels the work
            event->ignore();
            cancelled_ = true;
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancelled_ = true;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veltrix::ui
