#pragma once

#include "soak/inputs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <random>

class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;

namespace veltrix {
class Windows;
namespace ui {
class Form;
}
} // namespace veltrix

namespace veltrix::soak {

class Messages;
class Watchdog;

// Uses the program at random for a given time, as a user at the keyboard
// would, one step at a time: opens the windows from the menus, types values,
// presses buttons, shows and hides the picture panels, switches languages,
// loads and saves files, cancels long work, answers the boxes and file
// dialogs that come up, closes the dialogs and opens them again, and now and
// then leaves the program and starts it anew. Each step first arranges the
// next one, so steps go on inside the event loops of modal windows; a step
// acts on whatever window is in front. Every step is written to the log,
// and what Qt said during it.
class Driver : public QObject {
public:
    Driver(std::uint64_t seed, int seconds, const QString &folder, const QString &logPath,
           Watchdog &watchdog, Messages &messages);
    ~Driver() override;
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    // Starts the program and the steps; the event loop ends when the time is
    // up and every window is closed.
    void Start();
    // The program's windows go (before the application object).
    void Stop();
    QString Summary() const;

private:
    void Schedule();
    void Step();
    void Finish();
    void Note(const QString &what);

    void StartProgram();
    void MainStep();
    void OtherWindowStep(QWidget *window);
    void FormStep(ui::Form *form);
    void TextAreaStep(ui::Form *form);
    void ProgressStep(ui::Form *form, QWidget *cancel);
    void BoxStep(QMessageBox *box);
    void FileStep(QFileDialog *dialog);
    void MenuStep(QMenu *menu);
    void CloseForm(ui::Form *form);

    int Below(int n);
    bool Chance(double p);

    std::uint64_t seed_;
    std::mt19937_64 random_;
    qint64 limitMs_;
    QString folder_;
    QString settings_;
    Inputs inputs_;
    QFile log_;
    Watchdog &watchdog_;
    Messages &messages_;
    QElapsedTimer clock_;
    std::unique_ptr<Windows> windows_;
    bool finishing_ = false;
    bool done_ = false;

    // What was done, for the summary.
    qint64 steps_ = 0;
    int opened_ = 0;
    int boxes_ = 0;
    int files_ = 0;
    int cancels_ = 0;
    int restarts_ = 0;
    int languages_ = 0;
    int presses_ = 0;
};

} // namespace veltrix::soak
