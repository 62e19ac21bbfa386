#pragma once

#include <QString>

#include <functional>

class Dialogs;
class ListDocument;
class QWidget;

// The main window's commands "Экспорт в CSV…" and "Импорт из CSV…": the list shown to a spreadsheet's CSV
// file, and games from such a file appended to the list, after the user has seen what comes and what not. An
// import is one step of the main window's undo history.
class CsvCommands {
public:
    // window is the one the dialogs show over; mayWriteList asks, before an import writes the list, what to
    // do when another program changed its file.
    CsvCommands(QWidget& window, Dialogs& dialogs, ListDocument& document,
                std::function<bool()> mayWriteList);

    void exportCsv();
    void importCsv();

private:
    QWidget& window_;
    Dialogs& dialogs_;
    ListDocument& document_;
    std::function<bool()> mayWriteList_;
    // Both dialogs offer the file chosen last in either.
    QString lastFile_;
};
