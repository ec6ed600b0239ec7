#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// main() of a benchmark program that needs widgets: draws offscreen unless a
// platform is chosen, creates the application, then runs the benchmarks asked
// for on the command line.
inline int runWithApplication(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The label that pairs a benchmark with the one it is compared against;
// scripts/bench.sh reads it to print the ratio.
inline std::string floorLabel(const std::string &floorName)
{
    return "floor=" + floorName;
}

} // namespace bench
