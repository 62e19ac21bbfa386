#pragma once

#include "commands/EditGame.h"
#include "widgets/ChildWindow.h"

#include <functional>
#include <optional>

class Dialogs;
class GameList;
class ListDocument;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ShadowLabel;
class SpinEdit;

// The edit-game dialog: changes the five fields of the game whose position its number field names, refuses a
// title that another game has, and rewrites the bound list file from the list.
class TForm4 final : public ChildWindow {
    Q_OBJECT

public:
    TForm4(QWidget* mainWindow, ListDocument& document, Dialogs& dialogs);
    ~TForm4() override;

    // How the main window shows the list from its file again, when the user chooses to after another program
    // changed it.
    void reloadListWith(std::function<void()> reloadList) { reloadList_ = std::move(reloadList); }

protected:
    void FormActivate() override;

private:
    void createControls();
    void paintDesignColours();
    void placeControls();
    void chainTabOrder();

    void SpinEdit1Change();
    void tellChosenGame();
    void BitBtn1Click();
    void BitBtn2Click();

    // The game that the number field names, if any: 1..N, where N is the count at the last activation.
    std::optional<std::size_t> chosenGame() const;
    void showGame(std::size_t index);
    void showNoGame();
    void setGameFieldsEnabled(bool enabled);
    // What the fields hold, as the list file's bytes.
    EditGame::Values shownValues() const;

    ListDocument& document_;
    GameList& gameList_;
    Dialogs& dialogs_;
    std::function<void()> reloadList_;
    // The game's values as last loaded: a text field left as it was keeps these bytes.
    EditGame::Values loaded_;

    QLabel* Image1 = nullptr;
    QFrame* fieldFrame_ = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    ShadowLabel* RxLabel2 = nullptr;
    ShadowLabel* RxLabel3 = nullptr;
    ShadowLabel* RxLabel4 = nullptr;
    ShadowLabel* RxLabel5 = nullptr;
    ShadowLabel* RxLabel6 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    SpinEdit* SpinEdit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
