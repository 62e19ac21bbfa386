#include "ListFixture.h"
#include "Unit1/TForm1.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "io/AtomicFile.h"
#include "options/WindowAppearance.h"
#include "unit3/TForm3.h"
#include "unit3/UrlOpener.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// Picking a colour scheme: every window of the program recoloured, then the windows on screen (the main
// window with the largest list, and a child window over it, as when the scheme is picked in the settings)
// repainted.
namespace {

class IgnoringUrlOpener final : public UrlOpener {
public:
    void open(const QUrl&) override {}
};

// The program's windows, created in the order of start-up.
struct ProgramWindows {
    QTemporaryDir folder;
    QtDialogs dialogs;
    IgnoringUrlOpener opener;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm6> form6;

    ProgramWindows()
    {
        GameList list;
        fillRealisticList(list);
        writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                            ListFormat::serialize(list));
        form1 = std::make_unique<TForm1>(dialogs, folder.path());
        form3 = std::make_unique<TForm3>(form1.get(), opener);
        form4 = std::make_unique<TForm4>(form1.get(), form1->gameList(), form1->listFile(), dialogs);
        form2 = std::make_unique<TForm2>(form1.get(), form1->gameList(), dialogs);
        form6 = std::make_unique<TForm6>(form1.get(), form1->gameList(), form1->listFile(), dialogs);
        form1->show();
        form1->setEnabled(false);
        form3->showOverMainWindow();
        QApplication::processEvents();
    }
};

void applySchemes(benchmark::State& state, bool repaint)
{
    ProgramWindows windows;
    WindowAppearance appearance;
    int scheme = 0;
    for (auto _ : state) {
        // Each scheme differs from the one before it, so every colour really changes.
        scheme = (scheme + 1) % 4;
        appearance.ApplyColourScheme(scheme);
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

} // namespace
