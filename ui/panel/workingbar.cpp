#include "ui/panel/workingbar.h"

#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace veltrix::ui {
namespace {

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

} // namespace

WorkingBar::WorkingBar(QWidget *parent)
    : QWidget(parent), successfulOnly_(new QCheckBox(this)), clear_(new QPushButton(this))
{
    setObjectName(QStringLiteral("WorkingBar"));
    successfulOnly_->setObjectName(QStringLiteral("ChkSuccessfulOnly"));
    clear_->setObjectName(QStringLiteral("BtnClearWorking"));
    clear_->setAutoDefault(false);
    clear_->setEnabled(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(successfulOnly_);
    layout->addStretch(1);
    layout->addWidget(clear_);
    Connect(clear_, &QPushButton::clicked, this, &WorkingBar::AskToClear);
    SetLanguage(language_);
}

void WorkingBar::SetLanguage(UiLanguage language)
{
    language_ = language;
    successfulOnly_->setText(Text(language, "只保留成功的计算", "Keep successful presses only"));
    successfulOnly_->setAccessibleDescription(
        Text(language, "导出和打印的工作表中不含出错的计算",
             "Worksheets exported or printed leave out the presses that ended in an error"));
    clear_->setText(Text(language, "清除计算过程", "Clear working"));
    clear_->setAccessibleDescription(Text(language, "删除全部计算过程（先询问）",
                                          "Removes every entry of the working (asks first)"));
}

void WorkingBar::SetCount(int entries)
{
    clear_->setEnabled(entries > 0);
}

bool WorkingBar::SuccessfulOnly() const
{
    return successfulOnly_->isChecked();
}

void WorkingBar::AddTo(QMenu &menu)
{
    QAction *keep = menu.addAction(successfulOnly_->text());
    keep->setObjectName(QStringLiteral("MnuSuccessfulOnly"));
    keep->setCheckable(true);
    keep->setChecked(successfulOnly_->isChecked());
    connect(keep, &QAction::toggled, successfulOnly_, &QCheckBox::setChecked);
    QAction *clear = menu.addAction(clear_->text() + QStringLiteral("..."));
    clear->setObjectName(QStringLiteral("MnuClearWorking"));
    clear->setEnabled(clear_->isEnabled());
    Connect(clear, &QAction::triggered, this, &WorkingBar::AskToClear);
}

void WorkingBar::AskToClear()
{
    const bool english = language_ == UiLanguage::English;
    const Question question{
        english ? QStringLiteral("Clear the whole working?\nIt cannot be brought back.")
                : QStringLiteral("清除全部计算过程吗？\n清除后无法恢复。"),
        Application::Title(), english ? QStringLiteral("&Yes") : QStringLiteral("是(&Y)"),
        english ? QStringLiteral("&No") : QStringLiteral("否(&N)")};
    if (Application::Ask(question))
        emit Cleared();
}

} // namespace veltrix::ui
