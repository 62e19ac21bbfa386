#include "ListFixture.h"
#include "PaintCounter.h"
#include "TestProgramWindows.h"
#include "io/AtomicFile.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>

// What the user waits for at program start: the six windows created in their order, the main window loading
// Data.sav, the settings window reading Config.sav and applying it to the others, then the main window shown
// and painted. With the largest list it must take at most 1.5 times as long as with an empty one. Closing the
// program is not timed.
namespace {

// Every setting on, as a first start makes them, but a normal window: a maximised one would be drawn at the
// size of the screen, which offscreen is not the size of a desktop.
const std::string kNormalWindowSettings("\x01\x01\x01\x01\x00\x01\x01", 7);

// Start-up asks nothing; a message would wait for a click that never comes, so it ends the case instead.
class NoMessages final : public Dialogs {
public:
    bool askYesNo(QWidget*, const QString&, const QString& text, MessageIcon) override { return told(text); }
    ChangedFileAnswer askAboutChangedFile(QWidget*, const QString&, const QString& text) override
    {
        told(text);
        return ChangedFileAnswer::Cancel;
    }
    void tell(QWidget*, const QString&, const QString& text, MessageIcon) override { told(text); }
    void reportError(QWidget*, const QString& text) override { told(text); }
    std::optional<QString> chooseOpenFile(QWidget*, const FileDialogOptions&) override { return {}; }
    std::optional<QString> chooseSaveFile(QWidget*, const FileDialogOptions&) override { return {}; }

    QString message;

private:
    bool told(const QString& text)
    {
        message = text;
        return false;
    }
};

void startProgram(benchmark::State& state, std::size_t games)
{
    QTemporaryDir folder;
    GameList list;
    fillRealisticList(list, games);
    if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                             ListFormat::serialize(list)))
        std::abort();
    if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Config.sav")),
                             kNormalWindowSettings))
        std::abort();
    NoMessages dialogs;
    for (auto _ : state) {
        auto windows = std::make_unique<TestProgramWindows>(dialogs, folder.path());
        windows->createSettingsWindow();
        PaintCounter listPaints;
        windows->form1->listView()->viewport()->installEventFilter(&listPaints);
        windows->form1->show();
        QApplication::processEvents();
        state.PauseTiming();
        if (!dialogs.message.isEmpty()) {
            state.SkipWithError(dialogs.message.toStdString().c_str());
            break;
        }
        if (listPaints.paints == 0) {
            state.SkipWithError("the game list was not drawn");
            break;
        }
        windows.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartProgramEmptyList(benchmark::State& state)
{
    startProgram(state, 0);
}
BENCHMARK(BM_StartProgramEmptyList)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_StartProgramLargestList(benchmark::State& state)
{
    startProgram(state, kLargestList);
}
BENCHMARK(BM_StartProgramLargestList)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
