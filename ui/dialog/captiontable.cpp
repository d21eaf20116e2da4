#include "ui/dialog/captiontable.h"

#include "ui/dialog/labelededit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace veltrix::ui {
namespace {

void SetText(QWidget *window, QObject *target, const QString &text)
{
    if (target == window)
        window->setWindowTitle(text);
    else if (auto *edit = qobject_cast<LabeledEdit *>(target))
        edit->setLabelText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else
        qFatal("Caption table names a control of no known kind: %s",
               qPrintable(target->objectName()));
}

QObject *Target(QWidget *window, const Caption &row)
{
    const QString name = QString::fromLatin1(row.control);
    QObject *target = name == window->objectName() ? window : window->findChild<QObject *>(name);
    if (!target)
        qFatal("Caption table names no control of %s: %s", qPrintable(window->objectName()),
               row.control);
    return target;
}

void SetFormula(QObject *target, const Caption &row, std::optional<UiLanguage> language)
{
    auto *widget = qobject_cast<QWidget *>(target);
    if (!row.formula || !widget)
        return;
    const QString text = FormulaText(row.formula, language);
    widget->setToolTip(text);
    widget->setAccessibleDescription(text);
}

} // namespace

QString FormulaText(const char *formula, std::optional<UiLanguage> language)
{
    const QString f = QString::fromUtf8(formula);
    if (!language)
        return QStringLiteral("计算公式 Formula: ") + f;
    return (*language == UiLanguage::English ? QStringLiteral("Formula: ")
                                             : QStringLiteral("计算公式：")) +
           f;
}

void ApplyCaptions(QWidget *window, std::span<const Caption> table, UiLanguage language)
{
    for (const Caption &row : table) {
        QObject *target = Target(window, row);
        SetText(window, target,
                QString::fromUtf8(language == UiLanguage::English ? row.english : row.chinese));
        SetFormula(target, row, language);
    }
}

void ApplyFormulas(QWidget *window, std::span<const Caption> table,
                   std::optional<UiLanguage> language)
{
    for (const Caption &row : table)
        SetFormula(Target(window, row), row, language);
}

} // namespace veltrix::ui
