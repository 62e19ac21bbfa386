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
// title that another game has, and rewrites the bound list file from the list. Once shown, the game is known
// as itself, not by its row: when the list changes under the open dialog (a write that failed in the
// background puts a deleted or moved game back), the number follows the game, and when the game goes away the
// dialog shows no game.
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
    void BitBtn1Click();
    void BitBtn2Click();

    // The game that the number field names, if any: 1..N, where N is the count at the last activation.
    std::optional<std::size_t> gameNamed() const;
    // The list document's announcements, as they move the game shown.
    void followInserted(std::size_t first, std::size_t last);
    void followRemoved(std::size_t first, std::size_t last);
    void followMoved(std::size_t first, std::size_t last);
    void loseGame();
    void showNumber();
    void showGame(std::size_t index);
    void showNoGame();
    void setGameFieldsEnabled(bool enabled);
    // What the fields hold, as the list file's bytes.
    EditGame::Values shownValues() const;

    ListDocument& document_;
    const GameList& gameList_;
    Dialogs& dialogs_;
    std::function<void()> reloadList_;
    // The game's values as last loaded: a text field left as it was keeps these bytes.
    EditGame::Values loaded_;
    // The row of the game shown, followed while the list changes; nothing while no game is shown.
    std::optional<std::size_t> game_;
    // Its fields as the list held them then, by which it is found again among games that changed places.
    GameFields gameFields_;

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
