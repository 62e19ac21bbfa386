/*
 * Owns the program's windows and connects them. The constructor builds the main window first and
 * then the other four, each given the main window as parent and, except the about window, its
 * document. createSettingsWindow must be called afterwards: it builds the settings window and only
 * then hands the main window its child windows. Members are initialised in the order the header
 * declares them, form1 before the rest, so form1 already exists when the others use it.
 */
#include "ProgramWindows.h"

#include "Unit1/TForm1.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "options/TForm5.h"
#include "unit3/TForm3.h"

ProgramWindows::ProgramWindows(Dialogs& dialogs, UrlOpener& urlOpener, const QString& programFolder)
    : dialogs_(dialogs)
    , programFolder_(programFolder)
    , form1(std::make_unique<TForm1>(dialogs, programFolder))
    , form3(std::make_unique<TForm3>(form1.get(), urlOpener))
    , form4(std::make_unique<TForm4>(form1.get(), form1->document(), dialogs))
    , form2(std::make_unique<TForm2>(form1.get(), form1->document(), dialogs))
    , form6(std::make_unique<TForm6>(form1.get(), form1->document(), dialogs))
{
    // The lambdas capture the main window by reference; it lives as long as form1 holds it, which
    // is as long as form4 and form6 live.
    TForm1& main = *form1;
    form4->reloadListWith([&main] { main.reloadList(); });
    form6->reloadListWith([&main] { main.reloadList(); });
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::createSettingsWindow()
{
    // The settings window applies to the main list and to the statistics window's genre list.
    form5 = std::make_unique<TForm5>(TForm5::Targets{.mainWindow = *form1,
                                                     .tray = form1->tray(),
                                                     .gridLists = {form1->listView(), form2->genreList()}},
                                     appearance, dialogs_, programFolder_);
    TForm5& settings = *form5;
    form1->setChildWindows({.about = form3.get(),
                            .edit = form4.get(),
                            .statistics = form2.get(),
                            .add = form6.get(),
                            .settings = &settings});
    // The box is read at each call, so its tick counts as soon as it changes.
    form1->readTaskbarBoxWith([&settings] { return settings.taskbarButtonTicked(); });
}

std::vector<QWidget*> ProgramWindows::windows() const
{
    // The settings window is appended only once it exists, so the order stays the order of
    // creation.
    std::vector<QWidget*> all{form1.get(), form3.get(), form4.get(), form2.get(), form6.get()};
    if (form5)
        all.push_back(form5.get());
    return all;
}
