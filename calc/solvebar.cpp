#include "calc/solvebar.h"

#include "ui/dialog/form.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace veltrix {
namespace {

constexpr int kWidth = 64;
constexpr int kGap = 4;

// Where the title of the group box under the graph button ends, in its
// parent's coordinates; the group's left edge where none is there.
int TitleEnd(const QWidget *graph)
{
    for (const QGroupBox *group : graph->parentWidget()->findChildren<QGroupBox *>()) {
        if (!group->geometry().contains(graph->geometry().center()))
            continue;
        return group->geometry().left() + ui::Form::GroupTitleRect(group).right();
    }
    return 0;
}

QPushButton *MakeButton(QWidget *parent, const char *name, QRect place)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->show();
    return button;
}

} // namespace

SolveBar::SolveBar(QPushButton *graphButton) : QObject(graphButton), graph_(graphButton)
{
    const QRect graph = graphButton->geometry();
    const QRect place(graph.left() - kGap - kWidth, graph.top(), kWidth, graph.height());
    solve_ = MakeButton(graphButton->parentWidget(), "BtnSolve", place);
    clear_ =
        MakeButton(graphButton->parentWidget(), "BtnClear", place.translated(-kGap - kWidth, 0));
    // Clear before Solve before the graph, as they stand.
    QWidget::setTabOrder(clear_, solve_);
    QWidget::setTabOrder(solve_, graphButton);
    solve_->installEventFilter(this);
    SetLanguage(UiLanguage::Chinese);
}

bool SolveBar::eventFilter(QObject *watched, QEvent *event)
{
    // The buttons are measured and placed when their dialog first shows (or
    // they are measured before): the dialogs are made at start, hidden.
    if (watched == solve_ && event->type() == QEvent::Polish)
        Place();
    return QObject::eventFilter(watched, event);
}

void SolveBar::SetLanguage(UiLanguage language)
{
    const bool english = language == UiLanguage::English;
    clear_->setText(english ? QStringLiteral("Clear") : QStringLiteral("清空"));
    solve_->setText(english ? QStringLiteral("Solve") : QStringLiteral("求解"));
    const QString clearTip = english
                                 ? QStringLiteral("Empties every number box: an empty box is "
                                                  "an unknown. The working stays.")
                                 : QStringLiteral("清空所有数值框：空框就是未知量。计算过程保留。");
    const QString solveTip =
        english ? QStringLiteral("Finds every quantity that the values you typed decide, "
                                 "with the chain of equations in the working.")
                : QStringLiteral("由你填入的数值求出能确定的其余各量，计算过程列出所用的方程。");
    if (solve_->testAttribute(Qt::WA_WState_Polished))
        Place();
    clear_->setToolTip(clearTip);
    clear_->setAccessibleDescription(clearTip);
    solve_->setToolTip(solveTip);
    solve_->setAccessibleDescription(solveTip);
}

} // namespace veltrix

namespace veltrix {

// Right of the group's title, which grows and shrinks with the language:
// narrower where a long title leaves less room, never narrower than the
// captions.
void SolveBar::Place()
{
    const QRect graph = graph_->geometry();
    const int room = (graph.left() - TitleEnd(graph_) - 3 * kGap) / 2;
    // the captions with a little room beside them
    constexpr int kPadding = 16;
    const int least = kPadding + std::max(clear_->fontMetrics().horizontalAdvance(clear_->text()),
                                          solve_->fontMetrics().horizontalAdvance(solve_->text()));
    const int width = std::clamp(room, std::min(least, kWidth), kWidth);
    solve_->setGeometry(graph.left() - kGap - width, graph.top(), width, graph.height());
    clear_->setGeometry(graph.left() - 2 * (kGap + width), graph.top(), width, graph.height());
}

} // namespace veltrix
