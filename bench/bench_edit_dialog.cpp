#include "DiskFolder.h"
#include "ListDocumentProbe.h"
#include "ListFixture.h"
#include "Unit4/TForm4.h"
#include "commands/EditGame.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "widgets/FormActivation.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

// Saving an edit of the largest list: the duplicate test over every other title, the write-back and the
// rewrite of the whole file, alone and through the dialog; and building the dialog.
namespace {

struct LargestEditedList {
    DiskFolder folder;
    ListDocument document{folder.path()};
    const ListFile& listFile = document.file();
    GameList& list = ListDocumentProbe::list(document);
    // The middle game is edited, so the duplicate test and the rewrite cover the whole list either way.
    std::size_t edited = kLargestList / 2;

    LargestEditedList() { fillRealisticList(list); }

    // A title that no game has, different at each call so that every save changes the game.
    Text nextTitle() { return "Edited title " + std::to_string(++saves_); }

private:
    std::size_t saves_ = 0;
};

LargestEditedList& fixture()
{
    static LargestEditedList instance;
    return instance;
}

void BM_EditDuplicateTest(benchmark::State& state)
{
    auto& f = fixture();
    const Text title(f.list.field(f.edited, Field::Title));
    for (auto _ : state)
        benchmark::DoNotOptimize(EditGame::isDuplicate(f.list, f.edited, title));
    state.counters["games"] = static_cast<double>(f.list.count());
}
BENCHMARK(BM_EditDuplicateTest)->Unit(benchmark::kMillisecond);

void BM_SaveEditOfLargestList(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        EditGame::Values values = EditGame::load(f.list, f.edited);
        values.title = f.nextTitle();
        if (EditGame::isDuplicate(f.list, f.edited, values.title)) {
            state.SkipWithError("a fresh title was taken for a duplicate");
            break;
        }
        if (!f.document.edit(f.edited, EditGame::fieldsOf(values)) || !f.document.settle()) {
            state.SkipWithError("the list file could not be rewritten");
            break;
        }
    }
    state.counters["games"] = static_cast<double>(f.list.count());
}
BENCHMARK(BM_SaveEditOfLargestList)->Unit(benchmark::kMillisecond);

// The offscreen platform warns at every raise(); those lines would bury the figures.
QtMessageHandler previousHandler = nullptr;

void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        previousHandler(type, context, message);
}

// Shows the dialog over the main window, waits until it is active (which loads the selected game), types a
// new title and presses "Оk", as the user does.
void BM_SaveEditThroughDialog(benchmark::State& state)
{
    auto& f = fixture();
    previousHandler = qInstallMessageHandler(dropRaiseWarnings);
    QtDialogs dialogs;
    QWidget mainWindow;
    FormActivation::track(&mainWindow);
    mainWindow.show();
    TForm4 form(&mainWindow, f.document, dialogs);
    auto* title = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    f.list.select(f.edited);
    for (auto _ : state) {
        mainWindow.activateWindow();
        while (QGuiApplication::focusWindow() != mainWindow.windowHandle())
            QApplication::processEvents();
        form.openOverMainWindow();
        while (QGuiApplication::focusWindow() != form.windowHandle())
            QApplication::processEvents();
        title->setText(QString::fromStdString(f.nextTitle()));
        ok->click();
        if (form.isVisible()) {
            state.SkipWithError("the dialog did not save");
            break;
        }
    }
    f.list.select(std::nullopt);
    qInstallMessageHandler(previousHandler);
}
BENCHMARK(BM_SaveEditThroughDialog)->Unit(benchmark::kMillisecond);

// Building the dialog and drawing it once offscreen.
void BM_BuildEditDialog(benchmark::State& state)
{
    auto& f = fixture();
    QtDialogs dialogs;
    QWidget mainWindow;
    for (auto _ : state) {
        TForm4 form(&mainWindow, f.document, dialogs);
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_BuildEditDialog)->Unit(benchmark::kMillisecond);

} // namespace
