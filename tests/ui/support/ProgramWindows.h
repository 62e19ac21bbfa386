#pragma once

#include "Unit1/TForm1.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "options/TForm5.h"
#include "options/WindowAppearance.h"
#include "unit3/TForm3.h"
#include "unit3/UrlOpener.h"

#include <QUrl>

#include <memory>
#include <vector>

// The program's six windows over the files in a folder, created in the order of start-up, with the real
// cursors and colours. The settings window, which reads Config.sav and applies it to the others, comes apart
// and last, so that a test can look at the others before it.
class ProgramWindows {
    // The links of the about window open nothing.
    class IgnoringUrlOpener final : public UrlOpener {
    public:
        void open(const QUrl&) override {}
    };

    Dialogs& dialogs_;
    QString folder_;
    IgnoringUrlOpener opener_;

public:
    ProgramWindows(Dialogs& dialogs, const QString& folder)
        : dialogs_(dialogs)
        , folder_(folder)
        , form1(std::make_unique<TForm1>(dialogs, folder))
        , form3(std::make_unique<TForm3>(form1.get(), opener_))
        , form4(std::make_unique<TForm4>(form1.get(), form1->document(), dialogs))
        , form2(std::make_unique<TForm2>(form1.get(), form1->gameList(), dialogs))
        , form6(std::make_unique<TForm6>(form1.get(), form1->document(), dialogs))
    {
        form4->reloadListWith([this] { form1->reloadList(); });
        form6->reloadListWith([this] { form1->reloadList(); });
    }

    // The main window opens the other five once all of them exist.
    void createSettingsWindow()
    {
        form5 = std::make_unique<TForm5>(*form1, form2.get(), appearance, dialogs_, folder_);
        TForm1::ChildWindows children;
        children.about = form3.get();
        children.edit = form4.get();
        children.statistics = form2.get();
        children.add = form6.get();
        children.settings = form5.get();
        form1->setChildWindows(children);
    }

    // Every window created so far.
    std::vector<QWidget*> windows() const
    {
        std::vector<QWidget*> all{form1.get(), form3.get(), form4.get(), form2.get(), form6.get()};
        if (form5)
            all.push_back(form5.get());
        return all;
    }

    WindowAppearance appearance;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm5> form5;
};
