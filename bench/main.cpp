#include "BufferReuse.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Window cases build their windows without a screen; memory is kept as the program keeps it.
int main(int argc, char* argv[])
{
    KeepFreedBuffersForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
