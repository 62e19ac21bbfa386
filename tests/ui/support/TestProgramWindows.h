#pragma once

#include "ProgramWindows.h"
#include "Unit1/TForm1.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "options/TForm5.h"
#include "unit3/TForm3.h"
#include "unit3/UrlOpener.h"

#include <QUrl>

// The links of the about window open nothing.
struct IgnoredLinks {
    class IgnoringUrlOpener final : public UrlOpener {
    public:
        void open(const QUrl&) override {}
    };

    IgnoringUrlOpener opener;
};

// The program's windows, built and connected as the program does it, over the files in a folder.
class TestProgramWindows : private IgnoredLinks, public ProgramWindows {
public:
    TestProgramWindows(Dialogs& dialogs, const QString& folder)
        : ProgramWindows(dialogs, opener, folder)
    {}
};
