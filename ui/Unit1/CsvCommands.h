#pragma once

#include <QString>

class Dialogs;
class ListDocument;
class TForm1;

// The main window's commands "Экспорт в CSV…" and "Импорт из CSV…": the list shown to a spreadsheet's CSV
// file, and games from such a file appended to the list, after the user has seen what comes and what not. An
// import is one step of the main window's undo history.
class CsvCommands {
public:
    CsvCommands(TForm1& window, Dialogs& dialogs, ListDocument& document);

    void exportCsv();
    void importCsv();

private:
    TForm1& window_;
    Dialogs& dialogs_;
    ListDocument& document_;
    // Both dialogs offer the file chosen last in either.
    QString lastFile_;
};
