#pragma once

// The main() of a benchmark program that needs a Qt application but no screen: the offscreen
// platform is set by the program, so the benchmarks run the same on any machine.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename Application>
int HeadlessBenchmarkMain(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
