#include "ui/panel/graphtoggle.h"

#include "ui/panel/graphpanel.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/guard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>

#include <algorithm>
#include <utility>

namespace veltrix::ui {
namespace {

constexpr int kLeastPictureHeight = 440;
// The height of a hidden panel drawn for a worksheet.
constexpr int kSheetPanelHeight = 900;

} // namespace

GraphToggle::GraphToggle(QDialog *dialog, QRect buttonPlace, int panelWidth, Draw draw)
    : QObject(dialog), dialog_(dialog), button_(new QPushButton(dialog)), designed_(dialog->size()),
      panelWidth_(panelWidth), draw_(std::move(draw))
{
    button_->setObjectName(QStringLiteral("BtnGraph"));
    button_->setText(QStringLiteral("图示"));
    button_->setGeometry(buttonPlace);
    button_->setAutoDefault(false);
    Connect(button_, &QPushButton::clicked, this, &GraphToggle::Toggle);
}

bool GraphToggle::Showing() const
{
    return panel_ && !panel_->isHidden();
}

void GraphToggle::Toggle()
{
    if (Showing()) {
        panel_->hide();
        dialog_->setFixedSize(designed_);
        // Back where it was, unless the user has moved it since.
        if (before_ && dialog_->pos() == moved_)
            dialog_->move(*before_);
        before_.reset();
    } else {
        if (!panel_)
            MakePanel();
        // A picture needs some height for its axes and labels beside a short
        // design; the dialog grows below its design while the panel shows.
        // The panel is wider than given where its controls need it, in its
        // language, so that no caption is cut.
        const int height =
            draw_ ? std::max(designed_.height(), kLeastPictureHeight) : designed_.height();
        panel_->SetLanguage(language_);
        const int width = std::max(panelWidth_, panel_->minimumSizeHint().width());
        panel_->setGeometry(designed_.width(), 0, width, height);
        KeepOnScreen({width, height - designed_.height()});
        dialog_->setFixedSize(designed_.width() + width, height);
        panel_->show();
        Redraw();
    }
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
    });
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
    const int width = panel_->minimumSizeHint().width();
    if (width <= panel_->width())
        return;
    panel_->resize(width, panel_->height());
    dialog_->setFixedSize(designed_.width() + width, panel_->height());
}

void GraphToggle::KeepOnScreen(QSize grows)
{
    QScreen *screen = dialog_->screen();
    if (!screen || !dialog_->isVisible())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = dialog_->frameGeometry().adjusted(0, 0, grows.width(), grows.height());
    const int overRight = frame.right() - room.right();
    const int overBottom = frame.bottom() - room.bottom();
    if (overRight <= 0 && overBottom <= 0)
        return;
    const QPoint before = dialog_->pos();
    const int left = overRight > 0 ? std::max(frame.left() - overRight, room.left()) : frame.left();
    const int top = overBottom > 0 ? std::max(frame.top() - overBottom, room.top()) : frame.top();
    dialog_->move(before + QPoint(left - frame.left(), top - frame.top()));
    before_ = before;
    moved_ = dialog_->pos();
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
