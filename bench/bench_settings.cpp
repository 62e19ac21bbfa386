#include "Unit1/TForm1.h"
#include "Unit2/TForm2.h"
#include "io/AtomicFile.h"
#include "options/Appearance.h"
#include "options/TForm5.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>

// Config.sav at start-up. Schemes and cursors have benchmarks of their own; here they cost nothing.
namespace {

class NoAppearance final : public Appearance {
public:
    void LoadCursors() override {}
    void ApplyCursorSet(int) override {}
    void ApplyColourScheme(int) override {}
};

const std::string kTrayAndNoTaskbarButton("\x01\x01\x03\x01\x00\x01\x00", 7);
const std::string kNoTrayAndTaskbarButton("\x01\x01\x03\x00\x00\x01\x01", 7);

// The settings window as the program creates it, last: its controls, then reading the seven bytes and
// applying each to the windows made before it, which stay hidden until start-up ends.
void BM_ApplySettingsAtStartup(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Config.sav")),
                             kTrayAndNoTaskbarButton))
        std::abort();
    QtDialogs dialogs;
    NoAppearance appearance;
    TForm1 main(dialogs, folder.path());
    TForm2 statistics(&main, main.document(), dialogs);
    for (auto _ : state) {
        auto settings =
            std::make_unique<TForm5>(TForm5::Targets{.mainWindow = main,
                                                     .tray = main.tray(),
                                                     .gridLists = {main.listView(), statistics.genreList()}},
                                     appearance, dialogs, folder.path());
        QApplication::processEvents();
        state.PauseTiming();
        settings.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplySettingsAtStartup)->Unit(benchmark::kMicrosecond)->MinTime(1);

// Start-up from the main window's creation to its showing, with the tray icon shown and the taskbar button
// hidden against the same start without either. On a desktop (QT_QPA_PLATFORM=xcb with a tray host) this
// includes docking the icon and the window manager's state; offscreen both are nothing.
void startUp(benchmark::State& state, const std::string& configSav)
{
    QTemporaryDir folder;
    if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Config.sav")), configSav))
        std::abort();
    QtDialogs dialogs;
    NoAppearance appearance;
    for (auto _ : state) {
        auto main = std::make_unique<TForm1>(dialogs, folder.path());
        auto statistics = std::make_unique<TForm2>(main.get(), main->document(), dialogs);
        auto settings = std::make_unique<TForm5>(
            TForm5::Targets{.mainWindow = *main,
                            .tray = main->tray(),
                            .gridLists = {main->listView(), statistics->genreList()}},
            appearance, dialogs, folder.path());
        main->show();
        QApplication::processEvents();
        state.PauseTiming();
        settings.reset();
        statistics.reset();
        main.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartUpWithTrayAndHiddenTaskbarButton(benchmark::State& state)
{
    startUp(state, kTrayAndNoTaskbarButton);
}
BENCHMARK(BM_StartUpWithTrayAndHiddenTaskbarButton)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_StartUpWithoutTrayAndWithTaskbarButton(benchmark::State& state)
{
    startUp(state, kNoTrayAndTaskbarButton);
}
BENCHMARK(BM_StartUpWithoutTrayAndWithTaskbarButton)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
