#include "ui/help/opener.h"

#include "ui/shell/application.h"

#include <QProcess>

#include <memory>
#include <utility>

namespace veltrix::ui {
namespace {

const QString kOpenProgram = QStringLiteral("xdg-open");
const QString kMimeProgram = QStringLiteral("xdg-mime");

// Calls `done(ran, exitCode)` once, when `process` has ended or could not
// start, and lets the process go afterwards.
void WhenEnded(QProcess *process, const std::function<void(bool, int)> &done)
{
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash is reported by finished as well
                         process->deleteLater();
                         Application::RunHandler([&done] { done(false, -1); });
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool ran = status == QProcess::NormalExit;
                         Application::RunHandler([&] { done(ran, ran ? exitCode : -1); });
                     });
}

} // namespace

Opener::Opener(QObject *parent) : QObject(parent) {}

Opener::~Opener()
{
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QProcess *Opener::Start(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    return process;
}

void Opener::QueryHandler(const QString &mimeType, std::function<void(HandlerAnswer)> answer)
{
    QProcess *process =
        Start(kMimeProgram, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    WhenEnded(process, [process, answer = std::move(answer)](bool ran, int exitCode) {
        answer(ReadHandlerQuery({ran, exitCode, ran ? process->readAllStandardOutput() : ""}));
    });
    process->start();
}

void Opener::OpenFirst(QStringList targets, std::function<void()> failed)
{
    if (targets.isEmpty()) {
        failed();
        return;
    }
    const QString target = targets.takeFirst();
    // The opener and what it starts write to the program's own output; a
    // pipe nobody reads could stall a chatty browser.
    QProcess *process = Start(kOpenProgram, {target});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    WhenEnded(process, [this, rest = std::move(targets),
                        failed = std::move(failed)](bool ran, int exitCode) mutable {
        if (!ran || exitCode != 0)
            OpenFirst(std::move(rest), std::move(failed));
    });
    process->start();
}

} // namespace veltrix::ui
