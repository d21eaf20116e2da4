#include "ui/captiontable.h"

#include "ui/labelededit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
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

} // namespace

void ApplyCaptions(QWidget *window, std::span<const Caption> table, UiLanguage language)
{
    for (const Caption &row : table) {
        const QString name = QString::fromLatin1(row.control);
        QObject *target = name == window->objectName() ? window : window->findChild<QObject *>(name);
        if (!target)
            qFatal("Caption table names no control of %s: %s", qPrintable(window->objectName()),
                   row.control);
        SetText(window, target,
                QString::fromUtf8(language == UiLanguage::English ? row.english : row.chinese));
    }
}

} // namespace veltrix::ui
