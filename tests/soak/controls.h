#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace veltrix::soak {

// The buttons that close their dialog, and those that switch its language.
bool Closes(const QObject *button);
bool SwitchesLanguage(const QObject *button);

// The controls of type T that the user can reach in `window` now: shown,
// enabled, and not in another window.
template <typename T> QList<T *> Reachable(QWidget *window)
{
    QList<T *> found;
    for (T *w : window->findChildren<T *>())
        if (w->isVisible() && w->isEnabled() && w->window() == window)
            found << w;
    return found;
}

// A text for the log: breaks shown, long texts cut with their length.
QString Shortened(QString text);
// Whether `text` is short and plain enough to be typed key by key.
bool Typeable(const QString &text);
// Types `text` key by key; a character beyond ASCII comes as a key without a
// code of its own, as an input method gives it.
void Type(QWidget *widget, const QString &text);

} // namespace veltrix::soak
