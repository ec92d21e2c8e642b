#pragma once

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

// Closes the shared window W an earlier run opened, outside the measured
// time, so that the next run opens it afresh.
template <class W>
void CloseUntimed(benchmark::State& state)
{
    state.PauseTiming();
    delete W::existing();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// The main of a widget benchmark: the application object (offscreen unless
// the caller chose a platform) must exist before anything is measured; setUp
// runs once it does.
inline int RunUiBenchmarks(int argc, char** argv, const std::function<void()>& setUp = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
