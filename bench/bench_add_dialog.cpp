#include "DiskFolder.h"
#include "ListDocumentProbe.h"
#include "ListFixture.h"
#include "Unit6/TForm6.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"
#include "list/ListFile.h"
#include "text/Cp1251.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The add dialog over a list that is as long as lists get: opening it, and pressing "Добавить", which
// compares the title with every game and then rewrites the list file with the new game at its end.
namespace {

struct AddDialogFixture {
    DiskFolder folder;
    ListDocument document{folder.path()};
    GameList& list = ListDocumentProbe::list(document);
    const ListFile& listFile = document.file();
    std::string listBytes;
    QtDialogs dialogs;
    QWidget mainWindow;
    TForm6 form{&mainWindow, document, dialogs};

    explicit AddDialogFixture(std::size_t games)
    {
        GameList generated;
        fillRealisticList(generated, games);
        listBytes = ListFormat::serialize(generated);
        if (!writeFileAtomically(listFile.primaryListPath(), listBytes))
            std::abort();
        document.reload();
        mainWindow.resize(769, 437);
        mainWindow.show();
        QApplication::processEvents();
    }

    template <typename T> T* control(const char* name) { return form.findChild<T*>(QLatin1String(name)); }

    void open()
    {
        form.openOverMainWindow();
        form.focusTitleField();
        QApplication::processEvents();
    }

    void fill(const QString& title)
    {
        control<QLineEdit>("Edit1")->setText(title);
        control<QComboBox>("ComboBox1")->setCurrentIndex(7);
        control<QComboBox>("ComboBox3")->setCurrentIndex(3);
    }

    void pressAdd()
    {
        control<QPushButton>("BitBtn1")->click();
        QApplication::processEvents();
    }
};

void BM_AddDialogCreate(benchmark::State& state)
{
    ListDocument document{QDir::tempPath()};
    QtDialogs dialogs;
    for (auto _ : state) {
        TForm6 form(nullptr, document, dialogs);
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_AddDialogCreate)->Unit(benchmark::kMillisecond);

// Showing the dialog over the disabled main window, with the title field focused, and closing it again.
void BM_AddDialogOpenLargest(benchmark::State& state)
{
    AddDialogFixture fixture(kLargestList);
    for (auto _ : state) {
        fixture.open();
        fixture.form.close();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AddDialogOpenLargest)->Unit(benchmark::kMillisecond);

// A title that only the last game holds: every game is compared, and nothing is written.
void BM_AddDialogDuplicateLargest(benchmark::State& state)
{
    AddDialogFixture fixture(kLargestList);
    fixture.open();
    fixture.fill(Cp1251::toUnicode(fixture.list.field(kLargestList - 1, Field::Title)));
    for (auto _ : state)
        fixture.pressAdd();
    if (fixture.list.count() != kLargestList)
        state.SkipWithError("the duplicate was added");
}
BENCHMARK(BM_AddDialogDuplicateLargest)->Unit(benchmark::kMillisecond);

// One game into a list one short of the largest: the duplicate test, the append to the file and to the list.
void BM_AddDialogAcceptLargest(benchmark::State& state)
{
    AddDialogFixture fixture(kLargestList - 1);
    for (auto _ : state) {
        state.PauseTiming();
        if (fixture.list.count() == kLargestList) {
            fixture.list.select(kLargestList - 1);
            fixture.list.remove(kLargestList - 1);
            if (!writeFileAtomically(fixture.listFile.boundListPath(), fixture.listBytes))
                std::abort();
            // Put back from outside; the list takes the file as it is.
            fixture.document.writeOverOutsideChange();
        }
        fixture.open();
        fixture.fill(QStringLiteral("Новая игра"));
        state.ResumeTiming();
        fixture.pressAdd();
    }
    if (fixture.list.count() != kLargestList)
        state.SkipWithError("the game was not added");
}
BENCHMARK(BM_AddDialogAcceptLargest)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
