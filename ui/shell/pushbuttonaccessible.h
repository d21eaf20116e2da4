#pragma once

#include <QAccessibleWidget>

class QPushButton;

namespace veltrix::ui {

// What screen readers see of a push button: what Qt shows of it (role,
// name, states, actions), except that a press asked for through the
// accessibility interface clicks the button on the next turn of the event
// loop, where Qt draws it pressed for a tenth of a second first.
class PushButtonAccessible : public QAccessibleWidget {
public:
    explicit PushButtonAccessible(QPushButton *button);

    // Makes push buttons answer with this class (once, whatever the calls).
    static void Install();
    // The factory Install() puts in.
    static QAccessibleInterface *Make(const QString &key, QObject *object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    QPushButton *Button() const;
};

} // namespace veltrix::ui
