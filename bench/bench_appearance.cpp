#include "ListFixture.h"
#include "TestProgramWindows.h"
#include "io/AtomicFile.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>

// Picking a colour scheme: every window of the program recoloured, then the windows on screen (the main
// window with the largest list, and the settings window over it, where the scheme is picked) repainted. And
// the settings window's creation at start-up with the real cursors and colours: it loads the cursors and
// applies Config.sav to all six windows.
namespace {

const std::string kStandardSchemeClassicCursors("\x00\x01\x01\x01\x00\x00\x01", 7);

// A folder with the largest list and the standard scheme with the classic cursors stored.
struct ProgramFolder {
    QTemporaryDir folder;
    QtDialogs dialogs;

    ProgramFolder()
    {
        GameList list;
        fillRealisticList(list);
        if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                                 ListFormat::serialize(list)))
            std::abort();
        if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Config.sav")),
                                 kStandardSchemeClassicCursors))
            std::abort();
    }
};

struct Program : ProgramFolder, TestProgramWindows {
    Program()
        : TestProgramWindows(dialogs, folder.path())
    {}

    // The settings window open over the main window, which refuses input meanwhile.
    void openSettings()
    {
        form1->show();
        form5->openOverMainWindow();
        QApplication::processEvents();
    }
};

void applySchemes(benchmark::State& state, bool repaint)
{
    Program windows;
    windows.createSettingsWindow();
    windows.openSettings();
    int scheme = 0;
    for (auto _ : state) {
        // Each scheme differs from the one before it, so every colour really changes.
        scheme = (scheme + 1) % 4;
        windows.appearance.ApplyColourScheme(scheme);
        if (repaint)
            QApplication::processEvents();
    }
    QApplication::processEvents();
}

void BM_ApplyColourScheme(benchmark::State& state)
{
    applySchemes(state, false);
}
BENCHMARK(BM_ApplyColourScheme)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_ApplyColourSchemeRepainted(benchmark::State& state)
{
    applySchemes(state, true);
}
BENCHMARK(BM_ApplyColourSchemeRepainted)->Unit(benchmark::kMillisecond)->MinTime(1);

// Creating the settings window at start-up: loading the seven cursors, then reading Config.sav and applying
// every setting, the cursor set and the colour scheme to all six windows among them.
void BM_SettingsWindowAtStartUpWithAppearance(benchmark::State& state)
{
    Program windows;
    for (auto _ : state) {
        windows.createSettingsWindow();
        QApplication::processEvents();
        state.PauseTiming();
        windows.form5.reset();
        // Another scheme, so that the next creation really recolours every control.
        windows.appearance.ApplyColourScheme(1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsWindowAtStartUpWithAppearance)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace
