#pragma once

#include "ui/shell/application.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

namespace veltrix::bench {

// The main function of a benchmark of windows: the program's application,
// offscreen unless QT_QPA_PLATFORM says otherwise; `first` runs once it is
// set up, before the benchmarks named on the command line.
inline int RunWindowBenchmarks(int argc, char **argv, const std::function<void()> &first = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Application::Initialise();
    if (first)
        first();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace veltrix::bench
