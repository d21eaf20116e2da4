/*
 * Drives the program's windows with random synthetic input until the time limit, then closes them
 * and ends the event loop. Start() writes the input files and sets the first timer; from there
 * Step() sets the next timer, looks for a popup, a modal window or neither, and hands over to the
 * step method for it. One generator, seeded once, makes the driver's choices, and it is also
 * passed to Inputs for values and paths. Methods call Note() before the input it describes, so the
 * log and the watchdog know what was under way. After the limit Finish() deals with one window per
 * step.
 */
#include "soak/driver.h"

#include "app/forms.h"
#include "app/frmmain.h"
#include "app/startpage.h"
#include "app/starttile.h"
#include "app/startup.h"
#include "soak/controls.h"
#include "soak/messages.h"
#include "soak/watchdog.h"
#include "ui/dialog/form.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/graphtoggle.h"
#include "ui/panel/workinglist.h"
#include "ui/text/longwork.h"
#include "ui/text/progresspanel.h"
#include "ui/text/textarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace veltrix::soak {
namespace {

// The program's own timing of long work.
constexpr int kSliceMs = 40;
constexpr int kShowProgressMs = 400;

} // namespace

// Members are built in the order the header declares them, so random_ is seeded before inputs_
// takes it. The seconds are widened before the multiplication: as a 32-bit int, 3,000,000 s times
// 1000 would overflow. The watchdog and the messages are held by reference and must outlive the
// driver.
Driver::Driver(std::uint64_t seed, int seconds, const QString &folder, const QString &logPath,
               Watchdog &watchdog, Messages &messages)
    : seed_(seed), random_(seed), limitMs_(qint64(seconds) * 1000), folder_(folder),
      settings_(QDir(folder).filePath(u"veltrix.INI"_qs)), inputs_(random_, folder), log_(logPath),
      watchdog_(watchdog), messages_(messages)
{
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("soak: cannot write the log %s", qPrintable(logPath));
}

// Defined here because the header only declares Windows, and unique_ptr needs the complete type to
// delete it.
Driver::~Driver() = default;

// Gives 0 to n - 1, so Below(10) ends at 9. n must be at least 1, because a distribution from 0 to
// -1 is undefined; the size of a list that may be empty has to be checked before it goes in here.
int Driver::Below(int n)
{
    return int(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

// Every call uses up a draw from the generator it shares with Below(), so adding, removing or
// reordering calls changes the later choices for a given seed.
bool Driver::Chance(double p)
{
    return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

void Driver::Note(const QString &what)
{
    const QByteArray line =
        QStringLiteral("%1 ms, step %2: %3").arg(clock_.elapsed()).arg(steps_).arg(what).toUtf8();
    // The watchdog hears of the action before the file does, and the flush hands the line to the
    // system at once, so the last line is still there when the next action crashes or hangs.
    watchdog_.SetDoing(line.toStdString());
    log_.write(line + '\n');
    log_.flush();
}

void Driver::Start()
{
    // The clock comes first because Note() reads it, and the files come before the first step
    // because OpenPath() picks from the list MakeFiles() fills. No window exists yet; the first
    // step finds windows_ null and creates them.
    clock_.start();
    Note(QStringLiteral("seed %1, %2 s, files in %3").arg(seed_).arg(limitMs_ / 1000).arg(folder_));
    inputs_.MakeFiles();
    Schedule();
}

void Driver::Stop()
{
    windows_.reset();
}

QString Driver::Summary() const
{
    return QStringLiteral("%1 s, %2 steps: %3 windows opened, %4 buttons pressed, %5 boxes "
                          "answered, %6 file dialogs answered, %7 long works stopped, %8 "
                          "language switches, %9 restarts")
        .arg(clock_.elapsed() / 1000)
        .arg(steps_)
        .arg(opened_)
        .arg(presses_)
        .arg(boxes_)
        .arg(files_)
        .arg(cancels_)
        .arg(languages_)
        .arg(restarts_);
}

void Driver::Schedule()
{
    // Mostly at once, sometimes after a pause that lets long work show its
    // progress and timers run.
    const int kind = Below(100);
    // Of the 100 kinds, 70 give 0 to 9 ms, 25 give 10 to 59 ms and 5 give 100 to 699 ms. A kind of
    // 96 with Below(600) at 350 waits 450 ms, longer than kShowProgressMs, so progress has time to
    // appear.
    const int delay = kind < 70 ? Below(10) : kind < 95 ? 10 + Below(50) : 100 + Below(600);
    QTimer::singleShot(delay, this, &Driver::Step);
}

void Driver::Step()
{
    // Finish() sets done_ when the following step is already scheduled; that one ends here without
    // scheduling another, which stops the chain.
    if (done_)
        return;
    for (const QString &message : messages_.TakeNew())
        Note(u"Qt said: "_qs + message);
    // The next step first: this one may open a modal window, and the steps
    // go on inside its event loop.
    Schedule();
    ++steps_;
    if (!finishing_ && clock_.elapsed() >= limitMs_) {
        finishing_ = true;
        Note(u"time is up: closing every window"_qs);
    }
    if (finishing_) {
        Finish();
        return;
    }
    if (!windows_) {
        StartProgram();
        return;
    }
    // A popup is dealt with first because it takes the keyboard and mouse even when a modal window
    // is open below it, as with a context menu on a form.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            MenuStep(menu);
        } else {
            Note(u"close the popup "_qs + popup->metaObject()->className());
            popup->close();
        }
        return;
    }
    // With no modal window the pointer is null, each cast gives null too, and control ends at
    // MainStep(). A modal window of a type not handled here is just asked to close, so that it
    // does not hold up the run.
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        BoxStep(box);
    else if (auto *dialog = qobject_cast<QFileDialog *>(modal))
        FileStep(dialog);
    else if (auto *form = qobject_cast<ui::Form *>(modal))
        FormStep(form);
    else if (modal) {
        Note(u"close the window "_qs + modal->metaObject()->className() + u' ' +
             modal->objectName());
        modal->close();
    } else
        MainStep();
}

void Driver::StartProgram()
{
    // Now and then long work turns the event loop at every slice and shows
    // its progress at once, so that even short work can be cancelled.
    const bool eager = Chance(0.5);
    Note(eager ? u"start the program, long work eager"_qs : u"start the program"_qs);
    // The timing belongs to LongWork and not to the windows, so it is set on both paths; otherwise
    // an eager start would carry over to the next restart. Eager means a slice of 0 ms and
    // progress after 0 to 99 ms.
    if (eager)
        ui::LongWork::SetTiming(0, Below(100));
    else
        ui::LongWork::SetTiming(kSliceMs, kShowProgressMs);
    windows_ = std::make_unique<Windows>();
    windows_->CreateAll(settings_);
    windows_->forms().FrmMain->showMaximized();
}

void Driver::MainStep()
{
    // Each other visible window gets a 30% chance in turn. With one open, 70% of the steps still
    // reach the main window; with two it is 0.7 * 0.7, or 49%.
    TFrmMain *main = windows_->forms().FrmMain;
    // Windows of their own that do not block the others (the help).
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu *>(w) && Chance(0.3)) {
            OtherWindowStep(w);
            return;
        }
    const auto action = [main](const char *name) {
        return main->findChild<QAction *>(QString::fromLatin1(name));
    };
    // Opens the menu for a later step to choose from, or chooses at once.
    const auto use = [&](const char *menuName, QAction *chosen, int &count) {
        QMenu *menu = main->findChild<QMenu *>(QString::fromLatin1(menuName));
        if (Chance(0.35)) {
            Note(u"open the menu "_qs + menu->objectName());
            const QRect title = main->menuBar()->actionGeometry(menu->menuAction());
            menu->popup(main->menuBar()->mapToGlobal(title.bottomLeft()));
            return;
        }
        Note(u"menu "_qs + chosen->objectName());
        // Counted before trigger(), which may open a modal window and return only after many more
        // steps have run inside its event loop.
        ++count;
        chosen->trigger();
    };
    // One draw picks the branch, and the first range splits again: 0.62 * 0.2, about 12%, goes
    // through a tile and about 50% through the tools menu. 87 to 99 only wait, as do 85 and 86 in
    // a nested event loop.
    const int kind = Below(100);
    if (kind < 62 && Chance(0.2)) {
        // A calculator from its tile on the start page.
        const QList<StartTile *> &tiles = main->Start()->Tiles();
        StartTile *tile = tiles.at(Below(int(tiles.size())));
        Note(u"start page: "_qs + tile->objectName());
        ++opened_;
        if (Chance(0.5))
            QTest::keyClick(tile, Qt::Key_Return);
        else
            QTest::mouseClick(tile, Qt::LeftButton);
    } else if (kind < 62) {
        // The force composition, which has the most to do, a third of the time.
        const QList<QAction *> tools = main->findChild<QMenu *>(u"MnuTools"_qs)->actions();
        use("MnuTools", Chance(0.3) ? action("MnuFTotal") : tools.at(Below(int(tools.size()))),
            opened_);
    } else if (kind < 73) {
        use("MnuSetup", action(Chance(0.5) ? "MnuEnglish" : "MnuChinese"), languages_);
    } else if (kind < 78) {
        use("MnuHelp", action("MnuAbout"), opened_);
    } else if (kind < 85) {
        use("MnuHelp", action(Chance(0.5) ? "MnuContent" : "MnuWeb"), opened_);
    } else if (kind < 87 && QThread::currentThread()->loopLevel() == 1) {
        // Leaving the program and starting it again (the settings file
        // carries the language over).
        Note(u"menu MnuExit, then start again"_qs);
        // Only at loop level 1, with no modal window's loop on the stack: resetting windows_
        // deeper down would delete objects whose functions have yet to return. The exit action
        // runs while its window still exists, then the old windows go before StartProgram()
        // creates the new ones.
        action("MnuExit")->trigger();
        windows_.reset();
        ++restarts_;
        StartProgram();
    } else {
        Note(u"wait"_qs);
    }
}

void Driver::OtherWindowStep(QWidget *window)
{
    const QString where = QString::fromLatin1(window->metaObject()->className()) + u": "_qs;
    const int kind = Below(100);
    if (kind < 35) {
        const QList<QAbstractButton *> buttons = Reachable<QAbstractButton>(window);
        if (!buttons.isEmpty()) {
            QAbstractButton *b = buttons.at(Below(int(buttons.size())));
            Note(where + u"press "_qs + b->text());
            QTest::mouseClick(b, Qt::LeftButton);
        }
    } else if (kind < 80) {
        // Through the links of a page with the keyboard.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            focus = window;
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier},        {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier},   {Qt::Key_Left, Qt::AltModifier},
            {Qt::Key_Right, Qt::AltModifier}};
        const auto [key, modifiers] = keys[Below(int(std::size(keys)))];
        Note(where + QStringLiteral("key %1 (modifiers %2) to %3")
                         .arg(QKeySequence(key).toString())
                         .arg(int(modifiers))
                         .arg(focus->metaObject()->className()));
        QTest::keyClick(focus, key, modifiers);
    } else {
        Note(where + u"close the window"_qs);
        window->close();
    }
}

void Driver::FormStep(ui::Form *form)
{
    // Long work under way: its progress shows with Cancel.
    if (auto *panel = form->findChild<ui::ProgressPanel *>(); panel && panel->isVisible()) {
        ProgressStep(form, panel->BtnCancel);
        return;
    }
    const QString where = form->objectName() + u": "_qs;
    // Ranges are tested by their upper bound only, so a branch that finds nothing can pass the
    // step on: a draw of 20 on a form without line edits goes to the buttons, and without buttons
    // to the graph toggle. A read-only edit ends the step instead.
    const int kind = Below(100);
    if (kind < 35) {
        const QList<QLineEdit *> edits = Reachable<QLineEdit>(form);
        if (!edits.isEmpty()) {
            QLineEdit *edit = edits.at(Below(int(edits.size())));
            if (edit->isReadOnly())
                return;
            const QString text = inputs_.Value();
            Note(where + u"type into "_qs + edit->objectName() + u": "_qs + Shortened(text));
            if (Typeable(text) && Chance(0.3)) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                Type(edit, text);
            } else {
                edit->setText(text);
            }
            return;
        }
    }
    if (kind < 65) {
        // What is left out has a branch of its own with its own odds: closing, language, check
        // boxes and the graph button further down, Cancel in ProgressStep(). Pressing closing
        // buttons here would end forms before much was done in them.
        QList<QAbstractButton *> presses;
        for (QAbstractButton *b : Reachable<QAbstractButton>(form))
            if (!Closes(b) && !SwitchesLanguage(b) && !qobject_cast<QCheckBox *>(b) &&
                b->objectName() != u"BtnGraph"_qs && b->objectName() != u"BtnCancel"_qs)
                presses << b;
        if (!presses.isEmpty()) {
            QAbstractButton *b = presses.at(Below(int(presses.size())));
            Note(where + u"press "_qs + b->objectName());
            ++presses_;
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    if (kind < 70) {
        if (ui::GraphToggle *graph = form->Graph(); graph && graph->Button()->isEnabled()) {
            Note(where + u"press BtnGraph"_qs);
            QTest::mouseClick(graph->Button(), Qt::LeftButton);
        }
        return;
    }
    if (kind < 73) {
        for (QAbstractButton *b : Reachable<QAbstractButton>(form))
            if (SwitchesLanguage(b) && Chance(0.5)) {
                Note(where + u"press "_qs + b->objectName());
                ++languages_;
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        return;
    }
    if (kind < 76) {
        CloseForm(form);
        return;
    }
    if (kind < 77) {
        // Dragged somewhere on the screen, near its edges too.
        const QRect screen = form->screen()->availableGeometry();
        // The point is for the top-left corner. On a screen 1920 wide it falls between left and
        // left + 1919, so the corner stays on the screen while the rest of the window may hang
        // over the right or bottom edge.
        const QPoint to(screen.left() + Below(screen.width()),
                        screen.top() + Below(screen.height()));
        Note(where + QStringLiteral("move the window to %1, %2").arg(to.x()).arg(to.y()));
        form->move(to);
        return;
    }
    if (kind < 83) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != form)
            focus = form;
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_F1, Qt::NoModifier}};
        const auto [key, modifiers] = keys[Below(int(std::size(keys)))];
        Note(where + QStringLiteral("key %1 (modifiers %2) to %3")
                         .arg(QKeySequence(key).toString())
                         .arg(int(modifiers))
                         .arg(focus->objectName()));
        QTest::keyClick(focus, key, modifiers);
        return;
    }
    if (kind < 88) {
        ui::GraphToggle *graph = form->Graph();
        ui::GraphPanel *panel = graph ? graph->Panel() : nullptr;
        if (!panel || !panel->isVisible() || !panel->isEnabled())
            return;
        if (Chance(0.4)) {
            ui::WorkingList *list = panel->Working();
            if (list->count() > 0) {
                const int row = Below(list->count());
                Note(where + QStringLiteral("select working entry %1 and copy").arg(row));
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
            }
            return;
        }
        // Anywhere on the panel: the picture, the working, the splitter.
        QList<QWidget *> places{panel};
        for (QWidget *w : panel->findChildren<QWidget *>())
            if (w->isVisible())
                places << w;
        QWidget *place = places.at(Below(int(places.size())));
        if (Chance(0.3)) {
            Note(where + u"Shift+F10 on "_qs + place->metaObject()->className() + u' ' +
                 place->objectName());
            QTest::keyClick(place, Qt::Key_F10, Qt::ShiftModifier);
            return;
        }
        const QPoint at(Below(qMax(1, place->width())), Below(qMax(1, place->height())));
        Note(where + u"context menu on "_qs + place->metaObject()->className() + u' ' +
             place->objectName());
        // sendEvent() delivers at once and does not take the event over, so it can live on the
        // stack. If the handler runs a menu with a loop of its own, the steps inside that loop
        // answer it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, place->mapToGlobal(at));
        QApplication::sendEvent(place, &event);
        return;
    }
    if (kind < 92) {
        QList<QWidget *> others;
        for (QCheckBox *c : Reachable<QCheckBox>(form))
            others << c;
        for (QSlider *s : Reachable<QSlider>(form))
            others << s;
        for (QComboBox *c : Reachable<QComboBox>(form))
            others << c;
        if (others.isEmpty())
            return;
        QWidget *w = others.at(Below(int(others.size())));
        Note(where + u"change "_qs + w->metaObject()->className() + u' ' + w->objectName());
        if (auto *slider = qobject_cast<QSlider *>(w))
            slider->setValue(slider->minimum() +
                             Below(qMax(1, slider->maximum() - slider->minimum() + 1)));
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(Below(qMax(1, combo->count())));
        else
            QTest::mouseClick(w, Qt::LeftButton);
        return;
    }
    TextAreaStep(form);
}

void Driver::TextAreaStep(ui::Form *form)
{
    const QList<ui::TextArea *> areas = Reachable<ui::TextArea>(form);
    if (areas.isEmpty())
        return;
    ui::TextArea *area = areas.at(Below(int(areas.size())));
    const QString where = form->objectName() + u": "_qs + area->objectName() + u": "_qs;
    area->setFocus();
    const int kind = Below(100);
    if (kind < 45) {
        const QString list = inputs_.ForceList();
        Note(where + QStringLiteral("paste a list of %1 characters: ").arg(list.size()) +
             Shortened(list));
        QApplication::clipboard()->setText(list);
        if (Chance(0.6))
            QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier); // replacing the text
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    } else if (kind < 75) {
        const QString text = inputs_.TypedLines();
        Note(where + u"type "_qs + Shortened(text));
        // Return comes before each line, so the first does not run on from the old last line. Two
        // typed lines give two Returns, and a line that is not typeable leaves its Return alone,
        // as an empty line.
        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        for (const QString &line : text.split(u'\n')) {
            QTest::keyClick(area, Qt::Key_Return);
            if (Typeable(line))
                Type(area, line);
        }
    } else if (kind < 85) {
        Note(where + u"select all and delete"_qs);
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Delete);
    } else {
        Note(where + u"delete a few characters at the end"_qs);
        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        for (int i = Below(5); i >= 0; --i)
            QTest::keyClick(area, Qt::Key_Backspace);
    }
}

void Driver::ProgressStep(ui::Form *form, QWidget *cancel)
{
    const QString where = form->objectName() + u": long work: "_qs;
    const int kind = Below(100);
    if (kind < 20) {
        Note(where + u"press Cancel"_qs);
        ++cancels_;
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (kind < 25) {
        Note(where + u"close the window"_qs);
        ++cancels_;
        form->close();
    } else if (kind < 30) {
        Note(where + u"Escape"_qs);
        ++cancels_;
        QTest::keyClick(form, Qt::Key_Escape);
    } else {
        Note(where + u"wait"_qs);
    }
}

void Driver::CloseForm(ui::Form *form)
{
    for (QAbstractButton *b : Reachable<QAbstractButton>(form))
        if (Closes(b) && Chance(0.7)) {
            Note(form->objectName() + u": press "_qs + b->objectName());
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    Note(form->objectName() + u": close the window"_qs);
    form->close();
}

void Driver::BoxStep(QMessageBox *box)
{
    if (Chance(0.1)) {
        Note(u"leave the box open a moment"_qs);
        return;
    }
    Note(u"answer the box \""_qs + Shortened(box->text()) + u'"');
    // Counts answers given, not boxes: a box without an escape button ignores Escape, stays open
    // and is counted again by a later step.
    ++boxes_;
    if (Chance(0.2)) {
        QTest::keyClick(box, Chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.isEmpty())
        box->close();
    else
        QTest::mouseClick(buttons.at(Below(int(buttons.size()))), Qt::LeftButton);
}

void Driver::FileStep(QFileDialog *dialog)
{
    ++files_;
    if (Chance(0.15)) {
        Note(dialog->objectName() + u": cancel"_qs);
        dialog->reject();
        return;
    }
    const QString path = dialog->acceptMode() == QFileDialog::AcceptOpen ? inputs_.OpenPath()
                         : dialog->objectName() == u"SavePictureDlg"_qs  ? inputs_.PicturePath()
                                                                         : inputs_.SavePath();
    Note(dialog->objectName() + u": choose "_qs + path);
    if (QWidget *focus = dialog->focusWidget())
        focus->clearFocus(); // the name box takes no name while it has the focus
    dialog->selectFile(path);
    // accept() and done() are protected in QFileDialog but public in QDialog. The calls are
    // virtual, so through the base pointer they still reach the file dialog's own versions.
    // accept() may refuse the path and leave the dialog open for a later step.
    QDialog *base = dialog;
    if (Chance(0.7))
        base->accept(); // the file dialog's own accept, with its checks
    else
        base->done(QDialog::Accepted); // the name as it is
}

void Driver::MenuStep(QMenu *menu)
{
    QList<QAction *> actions;
    for (QAction *a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu())
            actions << a;
    if (actions.isEmpty() || Chance(0.1)) {
        Note(menu->objectName() + u": close the menu"_qs);
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction *chosen = actions.at(Below(int(actions.size())));
    Note(menu->objectName() + u": choose "_qs + chosen->objectName());
    // Name and counts are taken before the key, because the chosen action may run a modal window
    // or delete the menu before keyClick() returns.
    const QString name = chosen->objectName();
    if (name.startsWith(u"MnuEnglish"_qs) || name.startsWith(u"MnuChinese"_qs))
        ++languages_;
    else if (menu->objectName() == u"MnuTools"_qs)
        ++opened_;
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

void Driver::Finish()
{
    // The limit is on the whole closing phase: a run of 600 s fails once the clock passes 720 s.
    // qFatal() gives the seed, so the run can be started again with it.
    if (clock_.elapsed() > limitMs_ + 120000)
        qFatal("soak: the windows did not close within two minutes (seed %llu)",
               static_cast<unsigned long long>(seed_));
    if (QWidget *popup = QApplication::activePopupWidget()) {
        Note(u"close the popup"_qs);
        popup->close();
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Long work is cancelled first, and its window goes in a later step. Forms are closed, as
        // their title bar would do it, while other dialogs such as message boxes and file dialogs
        // are rejected.
        auto *panel = modal->findChild<ui::ProgressPanel *>();
        if (panel && panel->isVisible()) {
            Note(modal->objectName() + u": long work: press Cancel"_qs);
            QTest::mouseClick(panel->BtnCancel, Qt::LeftButton);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal);
                   dialog && !qobject_cast<ui::Form *>(modal)) {
            Note(u"reject "_qs + modal->objectName());
            dialog->reject();
        } else {
            Note(u"close "_qs + modal->objectName());
            modal->close();
        }
        return;
    }
    // The modal windows' event loops end before the program does.
    if (QThread::currentThread()->loopLevel() > 1)
        return;
    // Reached at the outermost loop with no popup or modal window left. windows_ is null if time
    // ran out before the program started, and the main window may have been closed already.
    if (windows_ && windows_->forms().FrmMain->isVisible()) {
        Note(u"menu MnuExit"_qs);
        windows_->forms().FrmMain->findChild<QAction *>(u"MnuExit"_qs)->trigger();
    }
    Note(u"done"_qs);
    done_ = true;
    QCoreApplication::quit();
}

} // namespace veltrix::soak
