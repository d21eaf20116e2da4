/*
 * Provides the fields for the top of a worksheet and hands their contents back trimmed. The
 * constructor builds the fields without their texts, so SetLanguage has to be called before the
 * widget is shown, and again when the language changes. The check box starts hidden and appears
 * through ShowSuccessfulOnly. SetTexts fills the fields, and the limits on length hold for what it
 * sets as well as for typing.
 */
#include "ui/writers/worksheethead.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace veltrix::ui {
namespace {

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

// The longest problem's text and name the fields keep.
constexpr int kMaxProblem = 2000;
constexpr int kMaxName = 200;
// The lines of the problem's field in sight; more scroll.
constexpr int kProblemLines = 4;

} // namespace

WorksheetHead::WorksheetHead(QWidget *parent)
    : QWidget(parent), problemLabel_(new QLabel(this)), problem_(new QPlainTextEdit(this)),
      nameLabel_(new QLabel(this)), name_(new QLineEdit(this)), successfulOnly_(new QCheckBox(this))
{
    setObjectName(QStringLiteral("WorksheetHead"));
    problem_->setObjectName(QStringLiteral("EditProblem"));
    // Tab moves on to the name instead of putting a tab character into the text.
    problem_->setTabChangesFocus(true);
    const QFontMetrics metrics(problem_->font());
    // Four lines plus frame and document margin above and below: a spacing of 20, a frame of 1 and
    // a margin of 4 give 80 + 2 × 5 = 90.
    problem_->setFixedHeight(
        metrics.lineSpacing() * kProblemLines +
        2 * (problem_->frameWidth() + int(problem_->document()->documentMargin())));
    // Kept short: a pasted page would only make the sheet unreadable.
    connect(problem_, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount() includes the closing paragraph separator, hence the + 1: 2000
        // characters count as 2001 and stay. A paste making 2500 is cut from position 2000 to the
        // end. The removal signals textChanged again, but the count is then 2001 and the handler
        // stops there.
        if (problem_->document()->characterCount() > kMaxProblem + 1) {
            QTextCursor cursor(problem_->document());
            cursor.setPosition(kMaxProblem);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    });
    name_->setObjectName(QStringLiteral("EditName"));
    name_->setMaxLength(kMaxName);
    successfulOnly_->setObjectName(QStringLiteral("ChkSheetSuccessfulOnly"));
    successfulOnly_->hide();
    problemLabel_->setBuddy(problem_);
    nameLabel_->setBuddy(name_);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(problemLabel_, 0, 0, Qt::AlignTop);
    grid->addWidget(problem_, 0, 1);
    grid->addWidget(nameLabel_, 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(successfulOnly_, 2, 1);
    grid->setColumnStretch(1, 1);
}

void WorksheetHead::SetLanguage(UiLanguage language)
{
    problemLabel_->setText(Text(language, "题目：", "Problem:"));
    nameLabel_->setText(Text(language, "姓名：", "Name:"));
    const QString optional =
        Text(language, "可不填，写在工作表顶端", "Optional, written at the top of the worksheet");
    problem_->setPlaceholderText(
        Text(language, "可不填，可写多行", "optional, may have several lines"));
    problem_->setAccessibleDescription(optional);
    name_->setPlaceholderText(Text(language, "可不填", "optional"));
    name_->setAccessibleDescription(optional);
    successfulOnly_->setText(Text(language, "只保留成功的计算", "Keep successful presses only"));
    successfulOnly_->setAccessibleDescription(
        Text(language, "工作表中不含出错的计算",
             "The worksheet leaves out the presses that ended in an error"));
}

// Hiding the box does not uncheck it, so SuccessfulOnly() still gives its last state while it is
// hidden.
void WorksheetHead::ShowSuccessfulOnly(bool shown)
{
    successfulOnly_->setVisible(shown);
}

// Line breaks inside the text stay; a field of nothing but spaces counts as empty.
QString WorksheetHead::Problem() const
{
    return problem_->toPlainText().trimmed();
}

QString WorksheetHead::Name() const
{
    return name_->text().trimmed();
}

bool WorksheetHead::SuccessfulOnly() const
{
    return successfulOnly_->isChecked();
}

void WorksheetHead::SetTexts(const QString &problem, const QString &name, bool successfulOnly)
{
    problem_->setPlainText(problem);
    name_->setText(name);
    successfulOnly_->setChecked(successfulOnly);
}

} // namespace veltrix::ui
