// The force composition dialog with large lists: loading a list, calculating
// and showing its report, end to end; and filling the result area against
// Qt's own setPlainText of the same report text.
#include "calc/frmftotal.h"
#include "ui/application.h"
#include "ui/textarea.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using veltrix::TFrmFTotal;
using veltrix::ui::TextArea;

// A file of `forces` lines like "-123.456789,987.654321,42.5", CR LF ended,
// always the same for the same count.
QString ListFile(std::int64_t forces)
{
    static QTemporaryDir dir;
    static std::map<std::int64_t, QString> files;
    QString &path = files[forces];
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("forces-%1.txt").arg(forces));
    std::string text;
    text.reserve(static_cast<std::size_t>(forces) * 40);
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
        text.append(line, static_cast<std::size_t>(n));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
        qFatal("Cannot write %s", qPrintable(path));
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

// What the load button does once a file is chosen, then the calculate
// button, then the repaint.
void BM_LoadCalcShow(benchmark::State &state)
{
    const QString path = ListFile(state.range(0));
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    for (auto _ : state) {
        input->LoadFromFile(path);
        form->BtnCalcClick();
        QApplication::processEvents();
    }
    state.counters["result_lines"] =
        static_cast<double>(Area(*form, "MemoResult")->document()->blockCount());
}

// The load button with a list of about 200 MB, once: the time until the
// loaded list is on the screen. The program stays busy (wait cursor) for
// that long, then answers again.
void BM_LoadLargeList(benchmark::State &state)
{
    const QString path = ListFile(state.range(0));
    auto form = ShownDialog();
    TextArea *input = Area(*form, "MemoInput");
    for (auto _ : state) {
        input->LoadFromFile(path);
        QApplication::processEvents();
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["lines"] = static_cast<double>(input->document()->blockCount());
}

// The calculate button on a loaded list: the report replaces the last one.
void BM_CalcShow(benchmark::State &state)
{
    auto form = ShownDialog();
    Area(*form, "MemoInput")->LoadFromFile(ListFile(state.range(0)));
    form->BtnCalcClick();
    for (auto _ : state) {
        form->BtnCalcClick();
        QApplication::processEvents();
    }
}

// Qt alone: the same report text put into the same result area, replacing
// the same text.
void BM_QtSetPlainText(benchmark::State &state)
{
    auto form = ShownDialog();
    Area(*form, "MemoInput")->LoadFromFile(ListFile(state.range(0)));
    form->BtnCalcClick();
    TextArea *result = Area(*form, "MemoResult");
    const QString report = result->toPlainText();
    for (auto _ : state) {
        result->setPlainText(report);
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
BENCHMARK(BM_CalcShow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_QtSetPlainText)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veltrix::ui::Application::Initialise();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
