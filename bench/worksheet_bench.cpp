// Writing a dialog's worksheet as Export worksheet does: a motion dialog with
// its 50 working entries as PDF, HTML and text, and the force composition
// with a list of 1,000,000 forces and its report. The window does not answer
// while a worksheet is written, so each time is also the longest the event
// loop stands still.
#include "bench/windowbench.h"
#include "calc/frmcalcacc.h"
#include "calc/frmftotal.h"
#include "core/work/workinglog.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/text/textarea.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

using veltrix::ui::WorksheetExport;

QString Output(WorksheetExport::Format format)
{
    static QTemporaryDir dir;
    switch (format) {
    case WorksheetExport::Format::Pdf:
        return dir.filePath(QStringLiteral("sheet.pdf"));
    case WorksheetExport::Format::Html:
        return dir.filePath(QStringLiteral("sheet.html"));
    case WorksheetExport::Format::Text:
        break;
    }
    return dir.filePath(QStringLiteral("sheet.txt"));
}

void Export(benchmark::State &state, veltrix::ui::GraphPanel &panel)
{
    const auto format = static_cast<WorksheetExport::Format>(state.range(0));
    const QString path = Output(format);
    for (auto _ : state)
        panel.ExportWorksheet(path, format);
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1e3;
}

// A motion with the 50 entries its working keeps, the panel open.
void BM_MotionWorksheet(benchmark::State &state)
{
    veltrix::TFrmCalcAcc dialog;
    dialog.show();
    dialog.Graph()->Toggle();
    for (std::size_t i = 0; i < veltrix::WorkingLog::kKept; ++i) {
        dialog.A = double(i);
        dialog.WriteEdits();
        i % 2 ? dialog.BtnCalcVClick() : dialog.BtnCalcXtClick();
    }
    QApplication::processEvents();
    Export(state, *dialog.Graph()->Panel());
}

// The force composition after the report of 1,000,000 forces.
void BM_LargeListWorksheet(benchmark::State &state)
{
    veltrix::TFrmFTotal dialog;
    dialog.show();
    QString list;
    list.reserve(14'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        list +=
            QString::number(i % 997) + QStringLiteral(",-2.5,") + QString::number(i % 13) + u'\n';
    dialog.findChild<veltrix::ui::TextArea *>(QStringLiteral("MemoInput"))->SetText(list);
    list.clear();
    dialog.BtnCalcClick();
    dialog.Graph()->Toggle();
    QApplication::processEvents();
    Export(state, *dialog.Graph()->Panel());
}

// The force composition holding 1,000 lines of 10,000 digits without a
// break, each line of the list and of its report far wider than a page.
void BM_LongLinesWorksheet(benchmark::State &state)
{
    veltrix::TFrmFTotal dialog;
    dialog.show();
    const QString line = QStringLiteral("1234567890").repeated(1000) + u'\n';
    dialog.findChild<veltrix::ui::TextArea *>(QStringLiteral("MemoInput"))
        ->SetText(line.repeated(1000));
    dialog.findChild<veltrix::ui::TextArea *>(QStringLiteral("MemoResult"))
        ->SetText(line.repeated(1000));
    dialog.Graph()->Toggle();
    QApplication::processEvents();
    Export(state, *dialog.Graph()->Panel());
}

constexpr int kPdf = int(WorksheetExport::Format::Pdf);
constexpr int kHtml = int(WorksheetExport::Format::Html);
constexpr int kText = int(WorksheetExport::Format::Text);

} // namespace

BENCHMARK(BM_MotionWorksheet)
    ->ArgName("format")
    ->Arg(kPdf)
    ->Arg(kHtml)
    ->Arg(kText)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LargeListWorksheet)
    ->ArgName("format")
    ->Arg(kPdf)
    ->Arg(kHtml)
    ->Arg(kText)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK(BM_LongLinesWorksheet)
    ->ArgName("format")
    ->Arg(kPdf)
    ->Arg(kHtml)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char **argv)
{
    return veltrix::bench::RunWindowBenchmarks(argc, argv);
}
