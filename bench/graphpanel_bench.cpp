// Showing a dialog's graph panel the first time, as the user's first press of
// 图示/Graph does: the panel made, drawn and painted. The first run of the
// program also loads the chart code; each dialog is measured on its own.
#include "bench/windowbench.h"
#include "calc/frmcalc3dforce.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcdec.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcforce.h"
#include "calc/frmcalcftmv.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmcalcup.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include <memory>

namespace {

template <typename Dialog> void BM_FirstShowing(benchmark::State &state)
{
    for (auto _ : state) {
        auto dialog = std::make_unique<Dialog>();
        dialog->show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        dialog->Graph()->Toggle();
        dialog->Graph()->Panel()->repaint();
        QApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

// Drawing again after a press, the panel already made.
void BM_RedrawAcc(benchmark::State &state)
{
    veltrix::TFrmCalcAcc dialog;
    dialog.show();
    dialog.Graph()->Toggle();
    QApplication::processEvents();
    for (auto _ : state) {
        dialog.BtnCalcVClick();
        dialog.Graph()->Panel()->repaint();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcAcc>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcDec>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcFall>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcUp>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcThrow>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcForce>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalcFtMv>)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FirstShowing<veltrix::TFrmCalc3DForce>)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_RedrawAcc)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return veltrix::bench::RunWindowBenchmarks(argc, argv, [] {
        // The very first showing in the process, chart code cold.
        {
            veltrix::TFrmCalcAcc dialog;
            dialog.show();
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            dialog.Graph()->Toggle();
            dialog.Graph()->Panel()->repaint();
            QApplication::processEvents();
            std::printf("First panel of the process: %.1f ms\n",
                        double(timer.nsecsElapsed()) / 1e6);
        }
    });
}
