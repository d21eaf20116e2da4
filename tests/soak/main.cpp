// Random use of the whole program for a given time:
// veltrix_soak SECONDS SEED LOG
// Ends with 0 when the time is up and every window closed again; a crash, a
// sanitizer's report or an event loop that stops turning for more than 5 s
// ends it otherwise, and the seed is printed to repeat the run.
#include "soak/driver.h"
#include "soak/messages.h"
#include "soak/watchdog.h"
#include "ui/shell/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// A desktop that opens nothing: xdg-open and xdg-mime fail, so help and the
// web page end in the program's own message, and no browser starts.
void NoDesktop(const QString &folder)
{
    QDir(folder).mkpath(u"bin"_qs);
    for (const char *name : {"xdg-open", "xdg-mime"}) {
        QFile script(QDir(folder).filePath(u"bin/"_qs + QString::fromLatin1(name)));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("soak: cannot write %s", qPrintable(script.fileName()));
        script.write("#!/bin/sh\nexit 3\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(QDir(folder).filePath(u"bin"_qs)));
}

// A help file and the help pages beside the driver, so that Help > Content,
// which no desktop program opens here, shows the program's own help window.
void ProvideHelp()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    QFile chm(dir.filePath(u"Veltrix.chm"_qs));
    if (!chm.exists() && chm.open(QIODevice::WriteOnly))
        chm.write("ITSF");
    dir.mkpath(u"help"_qs);
    const QDir pages(QStringLiteral(VELTRIX_HELP_SOURCE));
    for (const QString &page : pages.entryList({u"*.html"_qs}, QDir::Files))
        QFile::copy(pages.filePath(page), dir.filePath(u"help/"_qs + page));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SECONDS SEED LOG\n", argv[0]);
        return 2;
    }
    const int seconds = std::stoi(argv[1]);
    const std::uint64_t seed = std::stoull(argv[2]);
    const QString logPath = QString::fromLocal8Bit(argv[3]);
    std::fprintf(stderr, "soak: %d s, seed %llu, log %s\n", seconds,
                 static_cast<unsigned long long>(seed), argv[3]);
    std::fflush(stderr);

    veltrix::soak::Messages messages;
    messages.Install();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    veltrix::ui::Application::Initialise();
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("soak: no temporary folder");
    NoDesktop(folder.path());
    ProvideHelp();

    veltrix::soak::Watchdog watchdog(seed, 5000);
    watchdog.Start();
    QString summary;
    {
        veltrix::soak::Driver driver(seed, seconds, folder.filePath(u"files"_qs), logPath, watchdog,
                                     messages);
        QDir(folder.path()).mkpath(u"files"_qs);
        driver.Start();
        QApplication::exec();
        driver.Stop();
        summary = driver.Summary();
    }
    std::fprintf(stderr, "soak: %s\n", qPrintable(summary));
    for (const QString &line : messages.Counted())
        std::fprintf(stderr, "soak: Qt said %s\n", qPrintable(line));
    std::fprintf(stderr, "soak: passed, seed %llu\n", static_cast<unsigned long long>(seed));
    return 0;
}
