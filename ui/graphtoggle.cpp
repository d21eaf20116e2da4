#include "ui/graphtoggle.h"

#include "ui/graphpanel.h"
#include "ui/guard.h"
#include "ui/workinglist.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace veltrix::ui {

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
        if (!panel_) {
            panel_ = new GraphPanel(dialog_);
            panel_->setFont(dialog_->font());
            panel_->SetPictureShown(bool(draw_));
            panel_->SetWorksheetSource([this] { return MakeWorksheet(); });
        }
        panel_->setGeometry(designed_.width(), 0, panelWidth_, designed_.height());
        KeepOnScreen(panelWidth_);
        dialog_->setFixedSize(designed_.width() + panelWidth_, designed_.height());
        panel_->show();
        Redraw();
    }
}

void GraphToggle::KeepOnScreen(int wider)
{
    QScreen *screen = dialog_->screen();
    if (!screen || !dialog_->isVisible())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = dialog_->frameGeometry().adjusted(0, 0, wider, 0);
    const int over = frame.right() - room.right();
    if (over <= 0)
        return;
    const QPoint before = dialog_->pos();
    const int left = std::max(frame.left() - over, room.left());
    dialog_->move(before.x() + (left - frame.left()), before.y());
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

void GraphToggle::AddWorking(const QStringList &lines)
{
    log_.Add(lines);
    if (Showing())
        panel_->ShowWorking(log_);
}

Worksheet GraphToggle::MakeWorksheet() const
{
    Worksheet sheet;
    sheet.language = language_;
    sheet.caption = dialog_->windowTitle();
    sheet.made = QDateTime::currentDateTime();
    if (fill_)
        fill_(sheet);
    std::vector<int> rows;
    if (panel_)
        for (const QListWidgetItem *item : panel_->Working()->selectedItems())
            rows.push_back(panel_->Working()->row(item));
    sheet.working = WorksheetWorking(log_.Entries(), rows);
    sheet.picture = bool(draw_);
    return sheet;
}

void GraphToggle::SetLanguage(UiLanguage language)
{
    language_ = language;
    Redraw();
}

} // namespace veltrix::ui
