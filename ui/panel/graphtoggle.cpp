#include "ui/panel/graphtoggle.h"

#include "ui/panel/graphpanel.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace veltrix::ui {

namespace {

// The height of a hidden panel drawn for a worksheet.
constexpr int kSheetPanelHeight = 900;

} // namespace

QRect FitInRoom(QRect wished, QMargins margins, QSize least, QRect room)
{
    const QSize size = wished.size().boundedTo(room.size()).expandedTo(least.grownBy(margins));
    QRect fitted(wished.topLeft(), size);
    if (fitted.right() > room.right())
        fitted.moveRight(room.right());
    if (fitted.bottom() > room.bottom())
        fitted.moveBottom(room.bottom());
    if (fitted.left() < room.left())
        fitted.moveLeft(room.left());
    if (fitted.top() < room.top())
        fitted.moveTop(room.top());
    return fitted;
}

GraphToggle::GraphToggle(QDialog *dialog, QRect buttonPlace, int panelWidth, Draw draw)
    : QObject(dialog), dialog_(dialog), button_(new QPushButton(dialog)), designed_(dialog->size()),
      settled_(new QTimer(this)), panelWidth_(panelWidth), draw_(std::move(draw))
{
    button_->setObjectName(QStringLiteral("BtnGraph"));
    button_->setText(QStringLiteral("图示"));
    button_->setGeometry(buttonPlace);
    button_->setAutoDefault(false);
    Connect(button_, &QPushButton::clicked, this, &GraphToggle::Toggle);
    // The pictures are laid out for the panel's new size once the user has
    // stopped dragging the frame.
    settled_->setSingleShot(true);
    settled_->setInterval(150);
    connect(settled_, &QTimer::timeout, this,
            [this] { Application::RunHandler([this] { Redraw(); }); });
    dialog_->installEventFilter(this);
}

bool GraphToggle::Showing() const
{
    return panel_ && !panel_->isHidden();
}

void GraphToggle::Toggle()
{
    if (Showing())
        HidePanel();
    else
        ShowPanel();
}

void GraphToggle::HidePanel()
{
    panel_->hide();
    settled_->stop();
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (dialog_->windowState() & large)
        dialog_->setWindowState(dialog_->windowState() & ~large);
    dialog_->setFixedSize(designed_);
    // Back where it was, unless the user has moved it since.
    if (before_ && dialog_->pos() == moved_)
        dialog_->move(*before_);
    before_.reset();
}

void GraphToggle::ShowPanel()
{
    if (!panel_)
        MakePanel();
    // The panel is wider than given where its controls need it, in its
    // language, so that no caption is cut; a picture needs some height for
    // its axes and labels beside a short design, and the working takes what
    // is left.
    panel_->SetLanguage(language_);
    dialog_->setMinimumSize(LeastSize());
    dialog_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    panel_->show();
    FitDialog(remembered_.isValid() ? remembered_ : FirstSize());
    PlacePanel();
    if (maximised_)
        dialog_->setWindowState(dialog_->windowState() | Qt::WindowMaximized);
    Redraw();
    // The picture's rows, made at its first drawing, may need more room.
    Widen();
}

QSize GraphToggle::FirstSize() const
{
    // On a tall screen the picture and the working start with two thirds of
    // its height.
    int height = designed_.height();
    if (draw_) {
        height = std::max(height, kFirstHeight);
        if (const QScreen *screen = dialog_->screen())
            height = std::max(height, screen->availableGeometry().height() * 2 / 3);
    }
    const int panel = panel_ ? panel_->minimumSizeHint().width() : 0;
    return {designed_.width() + std::max(panelWidth_, panel), height};
}

QSize GraphToggle::LeastSize() const
{
    const QSize panel = panel_ ? panel_->minimumSizeHint() : QSize();
    return {designed_.width() + panel.width(), std::max(designed_.height(), panel.height())};
}

void GraphToggle::FitDialog(QSize size)
{
    size = size.expandedTo(LeastSize());
    QScreen *screen = dialog_->screen();
    if (!screen || !dialog_->isVisible()) {
        dialog_->resize(size);
        return;
    }
    const QRect frame = dialog_->frameGeometry();
    const QRect inner = dialog_->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QRect fitted = FitInRoom(QRect(frame.topLeft(), size.grownBy(margins)), margins,
                                   LeastSize(), screen->availableGeometry());
    dialog_->resize(fitted.size().shrunkBy(margins));
    if (fitted.topLeft() == frame.topLeft())
        return;
    if (!before_)
        before_ = dialog_->pos();
    dialog_->move(fitted.topLeft());
    moved_ = dialog_->pos();
}

void GraphToggle::PlacePanel()
{
    panel_->setGeometry(designed_.width(), 0, dialog_->width() - designed_.width(),
                        dialog_->height());
}

bool GraphToggle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog_ && event->type() == QEvent::Resize && Showing()) {
        PlacePanel();
        const Qt::WindowStates state = dialog_->windowState();
        maximised_ = state.testFlag(Qt::WindowMaximized);
        if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            remembered_ = dialog_->size();
        settled_->start();
    }
    return QObject::eventFilter(watched, event);
}

void GraphToggle::MakePanel()
{
    panel_ = new GraphPanel(dialog_);
    panel_->setFont(dialog_->font());
    panel_->SetPictureShown(bool(draw_));
    panel_->SetWorksheetSource([this] { return MakeWorksheet(); });
    connect(panel_, &GraphPanel::WorkingCleared, this, [this] {
        log_.Clear();
        panel_->ShowWorking(log_);
        SetAnswer({}, {});
    });
    panel_->ShowAnswer(answer_, said_);
}

GraphPanel *GraphToggle::DrawnPanel()
{
    if (!panel_) {
        MakePanel();
        panel_->hide();
    }
    if (Showing() || !draw_)
        return panel_;
    // Hidden, the panel is as tall as a page's picture needs: beside a
    // design its rows and the working leave the picture a strip.
    panel_->resize(std::max(panelWidth_, panel_->minimumSizeHint().width()),
                   std::max(panel_->height(), kSheetPanelHeight));
    // What a showing does: the panel shares its height out between the
    // picture and the working and the layouts place their parts, so that the
    // charts are laid out for the size they are painted at. A hidden widget
    // waits for a showing to be told its size.
    panel_->SetLanguage(language_);
    const auto place = [this] {
        for (QLayout *layout : panel_->findChildren<QLayout *>())
            layout->activate();
    };
    place();
    QList<QWidget *> sized{panel_};
    for (QSplitter *splitter : panel_->findChildren<QSplitter *>())
        sized << splitter;
    for (QWidget *each : sized) {
        QResizeEvent resized(each->size(), QSize());
        QCoreApplication::sendEvent(each, &resized);
    }
    place();
    draw_(*panel_, language_);
    return panel_;
}

void GraphToggle::Widen()
{
    // The new captions laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize least = LeastSize();
    dialog_->setMinimumSize(least);
    if (dialog_->width() < least.width() || dialog_->height() < least.height())
        FitDialog(dialog_->size().expandedTo(least));
}

void GraphToggle::Redraw()
{
    if (!Showing())
        return;
    panel_->SetLanguage(language_);
    if (draw_)
        draw_(*panel_, language_);
    panel_->ShowWorking(log_);
}

void GraphToggle::AddWorking(WorkingEntry entry)
{
    log_.Add(std::move(entry));
    if (Showing())
        panel_->ShowWorking(log_);
}

void GraphToggle::SetAnswer(const BiText &shown, const BiText &said)
{
    answer_ = shown;
    said_ = said;
    if (panel_)
        panel_->ShowAnswer(answer_, said_);
}

Worksheet GraphToggle::MakeWorksheet() const
{
    const std::vector<int> rows =
        panel_ ? panel_->Working()->SelectedEntries() : std::vector<int>();
    return Sheet(language_, rows, panel_ && panel_->SuccessfulOnly());
}

Worksheet GraphToggle::SessionWorksheet(UiLanguage language, bool successfulOnly) const
{
    return Sheet(language, {}, successfulOnly);
}

Worksheet GraphToggle::Sheet(UiLanguage language, const std::vector<int> &rows,
                             bool successfulOnly) const
{
    Worksheet sheet;
    sheet.language = language;
    sheet.caption = dialog_->windowTitle();
    sheet.dialog = dialog_->objectName();
    sheet.made = QDateTime::currentDateTime();
    if (fill_)
        fill_(sheet);
    sheet.working = WorksheetWorking(log_.Entries(), rows, language, successfulOnly);
    sheet.picture = bool(draw_);
    sheet.CutLongLines();
    return sheet;
}

void GraphToggle::SetLanguage(UiLanguage language)
{
    language_ = language;
    if (Showing()) {
        panel_->SetLanguage(language);
        Widen();
    }
    Redraw();
}

} // namespace veltrix::ui
