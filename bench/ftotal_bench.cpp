// The force composition dialog with large lists: loading a list, calculating
// and showing its report, end to end, saving it; and filling the result area
// against Qt's plain text edit with the same report text. Each measures the
// longest time the event loop did not turn (longest_gap_ms) and the peak
// memory of the process so far (peak_MB; run one benchmark alone for its
// own peak).
#include "bench/windowbench.h"
#include "calc/frmftotal.h"
#include "core/forces/forcelist.h"
#include "ui/shell/application.h"
#include "ui/text/textarea.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using veltrix::TFrmFTotal;
using veltrix::ui::TextArea;

// A file of `forces` lines like "-123.456789,987.654321,42.5", CR LF ended,
// always the same for the same count. With `mostlyBad`, nine lines in ten
// are not three numbers ("-123.456789;987.654321;42.5", "abc", four values).
QString ListFile(std::int64_t forces, bool mostlyBad = false)
{
    static QTemporaryDir dir;
    static std::map<std::pair<std::int64_t, bool>, QString> files;
    QString &path = files[{forces, mostlyBad}];
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("forces-%1%2.txt").arg(forces).arg(mostlyBad ? "-bad" : ""));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write %s", qPrintable(path));
    // Written a block at a time, so that the file adds nothing to the peak
    // memory the benchmarks report.
    std::string text;
    const auto flush = [&] {
        if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
            qFatal("Cannot write %s", qPrintable(path));
        text.clear();
    };
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    };
    char line[96];
    for (std::int64_t i = 0; i < forces; ++i) {
        const std::uint32_t a = next(), b = next(), c = next();
        const int n = std::snprintf(line, sizeof line, "%s%u.%06u,%s%u.%06u,%u.5\r\n",
                                    a & 1 ? "-" : "", a % 1000, next() % 1000000, b & 1 ? "-" : "",
                                    b % 1000, next() % 1000000, c % 100);
        const std::size_t length = static_cast<std::size_t>(n);
        switch (mostlyBad ? i % 10 : 0) {
        case 0:
            break;
        case 1:
        case 2:
        case 3:
            std::replace(line, line + length, ',', ';');
            break;
        case 4:
        case 5:
        case 6:
            std::strcpy(line, "abc\r\n");
            break;
        default:
            std::strcpy(line + length - 2, ",1\r\n");
            break;
        }
        text.append(line);
        if (text.size() > (std::size_t(1) << 20))
            flush();
    }
    flush();
    return path;
}

// The dialog on the screen, as the user sees it.
std::unique_ptr<TFrmFTotal> ShownDialog()
{
    auto form = std::make_unique<TFrmFTotal>();
    form->show();
    QApplication::processEvents();
    return form;
}

TextArea *Area(TFrmFTotal &form, const char *name)
{
    return form.findChild<TextArea *>(QString::fromLatin1(name));
}

// The longest time between two turns of the event loop while it lives: a
// timer asks to run every 10 ms and notes how late it comes.
class GapProbe {
public:
    GapProbe()
    {
        timer_.setInterval(kIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
        clock_.start();
    }
    // Counts until now, as if the timer came at this moment.
    double LongestMs()
    {
        Tick();
        return static_cast<double>(longest_);
    }

private:
    static constexpr qint64 kIntervalMs = 10;
    void Tick()
    {
        const qint64 now = clock_.elapsed();
        longest_ = std::max(longest_, now - last_ - kIntervalMs);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1e6 : 0;
}

// The processor time the process used so far, all its threads, in seconds.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// After a text is shown: turns the event loop until the process is idle,
// which is a second in which it used under 2 % of a core (on a shared
// machine a busy process may get less than a fifth of a core, never that
// little), and notes how long that took from the call (the start of that
// second), the processor time used meanwhile and the resident memory then.
// Gives up after `limitS` seconds.
struct Idle {
    double afterS = 0;
    double cpuS = 0;
    double residentMB = 0;
};
Idle UntilIdle(double limitS = 300)
{
    constexpr int kStepMs = 100;
    constexpr qint64 kWindowMs = 1000;
    constexpr double kIdleShare = 0.02;
    QElapsedTimer clock;
    clock.start();
    const double startCpu = CpuSeconds();
    QList<std::pair<qint64, double>> samples{{0, startCpu}}; // wall ms, processor s
    while (true) {
        QEventLoop loop;
        QTimer::singleShot(kStepMs, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 now = clock.elapsed();
        samples.append({now, CpuSeconds()});
        // The sample a window before now.
        qsizetype first = samples.size() - 1;
        while (first > 0 && now - samples[first].first < kWindowMs)
            --first;
        const auto [since, cpuThen] = samples[first];
        if (now - since >= kWindowMs &&
            samples.back().second - cpuThen < kIdleShare * static_cast<double>(now - since) / 1e3)
            return {static_cast<double>(since) / 1e3, cpuThen - startCpu, ResidentMegabytes()};
        if (static_cast<double>(now) / 1e3 > limitS)
            return {static_cast<double>(now) / 1e3, samples.back().second - startCpu,
                    ResidentMegabytes()};
    }
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What the load button does once a file is chosen, then the calculate
// button, then the repaint.
void BM_LoadCalcShow(benchmark::State &state)
{
    const QString path = ListFile(state.range(0));
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    GapProbe gaps;
    for (auto _ : state) {
        input->LoadFromFile(path);
        form->BtnCalcClick();
        QApplication::processEvents();
    }
    state.counters["result_lines"] = static_cast<double>(Area(*form, "MemoResult")->lines());
    state.counters["longest_gap_ms"] = gaps.LongestMs();
    state.counters["peak_MB"] = PeakMegabytes();
}

// The load button with a list of about 200 MB, once: the time until the
// loaded list is on the screen, the window answering all along.
void BM_LoadLargeList(benchmark::State &state)
{
    const QString path = ListFile(state.range(0));
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    GapProbe gaps;
    for (auto _ : state) {
        input->LoadFromFile(path);
        QApplication::processEvents();
    }
    const Idle idle = UntilIdle();
    state.counters["idle_after_s"] = idle.afterS;
    state.counters["idle_MB"] = idle.residentMB;
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["lines"] = static_cast<double>(input->lines());
    state.counters["longest_gap_ms"] = gaps.LongestMs();
    state.counters["peak_MB"] = PeakMegabytes();
}

// The load button with 1,000,000 forces, then the calculate button, in
// either language (0 Chinese, 1 English), with good lines or mostly bad
// ones (0, 1), once each: the time until the text is shown, then until the
// process is idle, the processor time it used in between and its resident
// memory once idle.
void BM_LoadReportUntilIdle(benchmark::State &state)
{
    const QString path = ListFile(1'000'000, state.range(1) == 1);
    auto form = ShownDialog();
    if (state.range(0) == 1)
        form->SetEnglishCaptions();
    TextArea *input = Area(*form, "MemoInput");
    // Runs a step, shows its text, then waits until the process is idle.
    const auto measure = [&state](const std::string &stage, const std::function<void()> &step) {
        QElapsedTimer clock;
        clock.start();
        step();
        QApplication::processEvents();
        state.counters[stage + "_shown_s"] = static_cast<double>(clock.elapsed()) / 1e3;
        const Idle idle = UntilIdle();
        state.counters[stage + "_idle_after_s"] = idle.afterS;
        state.counters[stage + "_cpu_after_s"] = idle.cpuS;
        state.counters[stage + "_idle_MB"] = idle.residentMB;
    };
    for (auto _ : state) {
        measure("load", [&] { input->LoadFromFile(path); });
        measure("report", [&] { form->BtnCalcClick(); });
    }
    state.counters["wrapped"] = Area(*form, "MemoResult")->wrapMode() != TextArea::WrapNone;
    state.counters["marked_lines"] = static_cast<double>(input->MarkedLines().size());
}

// A million forces through the window against the goal of one second from
// the press of the load button to the report shown, side by side with the
// report written without a window from the same text. The calculate button
// is pressed as a screen reader or an outside check presses it, through its
// accessibility action (Qt would animate such a press for 100 ms before the
// click); the load button's press is counted as long as that one took to
// reach its button (the list itself is read without the file dialog).
// Counters: the load, the press's delay, the report through the window
// (press included), the three together (end_to_end_s, goal 1.0), the core
// report alone, the window's report against it, the longest time the window
// did not answer (goal 100 ms), how long after the report the process was
// idle and its memory then.
void BM_MillionForcesEndToEnd(benchmark::State &state)
{
    const QString path = ListFile(1'000'000);
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    auto *calc = form->findChild<QPushButton *>(QStringLiteral("BtnCalc"));
    QAccessibleActionInterface *press =
        QAccessible::queryAccessibleInterface(calc)->actionInterface();
    QElapsedTimer clock;
    double pressS = 0;
    bool released = false;
    // A click releases the button, then reports it clicked.
    QObject::connect(calc, &QPushButton::released, calc, [&] {
        pressS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        released = true;
    });
    double loadS = 0;
    double reportS = 0;
    double coreS = 0;
    double longestGapMs = 0;
    double cpuS = 0;
    for (auto _ : state) {
        GapProbe gaps;
        const double cpuBefore = CpuSeconds();
        clock.start();
        input->LoadFromFile(path);
        QApplication::processEvents();
        loadS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        released = false;
        clock.restart();
        press->doAction(QAccessibleActionInterface::pressAction());
        while (!released)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        reportS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        cpuS = CpuSeconds() - cpuBefore;
        longestGapMs = gaps.LongestMs();
        state.SetIterationTime(loadS + reportS);

        const QString text = input->Text();
        veltrix::Resultant sums;
        QString out;
        clock.restart();
        veltrix::WriteForceReport(text, veltrix::UiLanguage::Chinese, sums, out,
                                  veltrix::ui::Application::DecimalSeparator());
        coreS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(out.size());
    }
    const Idle idle = UntilIdle(60);
    state.counters["load_s"] = loadS;
    state.counters["report_s"] = reportS;
    state.counters["press_delay_s"] = pressS;
    state.counters["end_to_end_s"] = pressS + loadS + reportS;
    // The processor time of load and report, every thread: steadier than
    // the clock on a busy machine.
    state.counters["cpu_s"] = cpuS;
    state.counters["core_report_s"] = coreS;
    state.counters["ratio_to_core"] = reportS / coreS;
    state.counters["longest_gap_ms"] = longestGapMs;
    state.counters["idle_after_s"] = idle.afterS;
    state.counters["idle_MB"] = idle.residentMB;
}

// Typing in the middle of a list of about 100 MB: a digit a key, each
// shown; the time and the processor time a key takes. With range(1) = 1 the
// list starts with a Chinese line, and each key is followed by what a
// screen reader asks on a caret move: the caret's offset and its line.
void BM_TypeInLargeList(benchmark::State &state)
{
    const bool reader = state.range(1) == 1;
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    input->LoadFromFile(ListFile(state.range(0)));
    QApplication::processEvents();
    if (reader) {
        input->SendScintilla(TextArea::SCI_INSERTTEXT, 0UL, "中文\n");
        QApplication::processEvents();
    }
    UntilIdle(30);
    input->setFocus();
    input->SendScintilla(TextArea::SCI_GOTOPOS, static_cast<unsigned long>(input->length() / 2));
    QApplication::processEvents();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(input)->textInterface();
    const double cpu = CpuSeconds();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(input, &press);
        QApplication::sendEvent(input, &release);
        QApplication::processEvents();
        if (reader) {
            int start = 0;
            int end = 0;
            benchmark::DoNotOptimize(text->textAtOffset(text->cursorPosition(),
                                                        QAccessible::LineBoundary, &start, &end));
        }
    }
    state.counters["text_MB"] = static_cast<double>(input->length()) / 1e6;
    state.counters["cpu_ms_per_key"] =
        (CpuSeconds() - cpu) * 1e3 / static_cast<double>(state.iterations());
}

// The save button of the input area with a list loaded.
void BM_SaveList(benchmark::State &state)
{
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    input->LoadFromFile(ListFile(state.range(0)));
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    GapProbe gaps;
    for (auto _ : state) {
        input->SaveToFile(path);
        QApplication::processEvents();
    }
    state.counters["longest_gap_ms"] = gaps.LongestMs();
}

// The calculate button on a loaded list: the report replaces the last one.
void BM_CalcShow(benchmark::State &state)
{
    auto form = ShownDialog();
    Area(*form, "MemoInput")->LoadFromFile(ListFile(state.range(0)));
    form->BtnCalcClick();
    GapProbe gaps;
    for (auto _ : state) {
        form->BtnCalcClick();
        QApplication::processEvents();
    }
    state.counters["longest_gap_ms"] = gaps.LongestMs();
}

// Qt's plain text edit, the text area this program had before, given the
// same report text in one piece, replacing the same text.
void BM_QtSetPlainText(benchmark::State &state)
{
    auto form = ShownDialog();
    Area(*form, "MemoInput")->LoadFromFile(ListFile(state.range(0)));
    form->BtnCalcClick();
    const QString report = Area(*form, "MemoResult")->Text();
    QPlainTextEdit plain(form.get());
    plain.setGeometry(Area(*form, "MemoResult")->geometry());
    plain.setPlainText(report);
    plain.show();
    for (auto _ : state) {
        plain.setPlainText(report);
        QApplication::processEvents();
    }
    state.counters["report_MB"] = static_cast<double>(report.size()) * 2 / 1e6;
}

} // namespace

BENCHMARK(BM_LoadCalcShow)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_LoadLargeList)->Arg(7'500'000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LoadReportUntilIdle)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_MillionForcesEndToEnd)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TypeInLargeList)
    ->Args({3'500'000, 0})
    ->Args({3'500'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_CalcShow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_SaveList)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_QtSetPlainText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

int main(int argc, char **argv)
{
    return veltrix::bench::RunWindowBenchmarks(argc, argv);
}
