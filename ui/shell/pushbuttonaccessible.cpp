#include "ui/shell/pushbuttonaccessible.h"

#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

namespace veltrix::ui {
namespace {

// Where the access key's mark stands in a caption ("&&" is a plain "&"),
// or -1.
qsizetype MarkAt(const QString &caption)
{
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at)) {
        if (caption[at + 1] != u'&')
            return at;
        at += 2;
    }
    return -1;
}

// The caption as it is said: without the access key's mark, "&&" as "&".
QString Spoken(const QString &caption)
{
    QString text = caption;
    if (const qsizetype at = MarkAt(text); at >= 0)
        text.remove(at, 1);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// "Alt+K" for a caption whose access key is K.
QString AccessKey(const QString &caption)
{
    const qsizetype at = MarkAt(caption);
    if (at < 0)
        return {};
    return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[at + 1];
}

} // namespace

PushButtonAccessible::PushButtonAccessible(QPushButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
    // What the button controls follows its click (or its toggle).
    addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                               : QStringLiteral("clicked()"));
}

void PushButtonAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Make);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *PushButtonAccessible::Make(const QString &key, QObject *object)
{
    if (key == QLatin1StringView(QPushButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<QPushButton *>(object))
            return new PushButtonAccessible(button);
    return nullptr;
}

QPushButton *PushButtonAccessible::Button() const
{
    return static_cast<QPushButton *>(widget());
}

QAccessible::Role PushButtonAccessible::role() const
{
    const QPushButton *button = Button();
    if (button->menu())
        return QAccessible::ButtonMenu;
    if (button->isCheckable())
        return button->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State PushButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QPushButton *button = Button();
    state.checkable = button->isCheckable();
    state.checked = button->isChecked();
    state.pressed = button->isDown();
    state.defaultButton = button->isDefault();
    state.hasPopup = button->menu() != nullptr;
    return state;
}

QString PushButtonAccessible::text(QAccessible::Text kind) const
{
    QString text;
    const QPushButton *button = Button();
    if (kind == QAccessible::Name) {
        text = button->accessibleName();
        if (text.isEmpty())
            text = Spoken(button->text());
    } else if (kind == QAccessible::Accelerator) {
        // The default button answers Enter.
        text = button->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                   : AccessKey(button->text());
    }
    return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
}

QStringList PushButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        const QAccessible::Role kind = role();
        if (kind == QAccessible::ButtonMenu)
            names << showMenuAction();
        else if (Button()->isCheckable())
            names << toggleAction();
        else
            names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void PushButtonAccessible::doAction(const QString &action)
{
    QPushButton *button = Button();
    if (!button->isEnabled())
        return;
    if (action == pressAction() || action == showMenuAction()) {
        // On the next turn of the event loop, so that the screen reader has
        // its answer before a dialog the press opens runs its own loop.
        if (button->menu())
            QMetaObject::invokeMethod(button, &QPushButton::showMenu, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    } else if (action == toggleAction()) {
        button->toggle();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

QStringList PushButtonAccessible::keyBindingsForAction(const QString &action) const
{
    if (action == pressAction())
        return {Button()->shortcut().toString()};
    return {};
}

} // namespace veltrix::ui
