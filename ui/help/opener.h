#pragma once

#include "core/files/helpchoice.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QProcess;

namespace veltrix::ui {

// Hands documents and addresses to the desktop (xdg-open) and asks its MIME
// database (xdg-mime) about default programs. Nothing here waits: each
// program runs on its own and is watched through its signals, so the window
// stays usable however long an opener takes (the generic xdg-open runs the
// viewer in the foreground and only ends when the viewer is closed). The
// callbacks run inside the application's handler boundary.
class Opener : public QObject {
    Q_OBJECT
public:
    explicit Opener(QObject *parent = nullptr);
    // Stops watching: the opener programs still running are ended (what they
    // started keeps running).
    ~Opener() override;

    // Asks for the default program of `mimeType`; `answer` gets the result.
    void QueryHandler(const QString &mimeType, std::function<void(HandlerAnswer)> answer);

    // Hands `targets[0]` to the opener; when the opener cannot start, crashes
    // or reports failure, the next one, and so on. `failed` is called when
    // none could be opened (also when `targets` is empty).
    void OpenFirst(QStringList targets, std::function<void()> failed);

private:
    QProcess *Start(const QString &program, const QStringList &arguments);
};

} // namespace veltrix::ui
