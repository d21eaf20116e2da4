#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace veltrix::soak {

// What Qt says while the driver runs (warnings from any thread): each text
// counted, the new ones handed to the driver's log, all of them listed at
// the end. A fatal message ends the run at once.
class Messages {
public:
    // Catches Qt's messages from now on; one object at a time.
    void Install();
    // The messages that came since the last call.
    QStringList TakeNew();
    // Each text once, with how often it came.
    QStringList Counted() const;

private:
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable QMutex lock_;
    QHash<QString, int> counts_;
    QStringList order_;
    QStringList new_;
};

} // namespace veltrix::soak
