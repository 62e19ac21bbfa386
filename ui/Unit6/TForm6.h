#pragma once

#include "commands/AddGame.h"
#include "widgets/ChildWindow.h"

#include <functional>

class Dialogs;
class GameList;
class ListDocument;
class QCheckBox;
class ChoiceList;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ShadowLabel;
class SpinEdit;

// The add-game dialog. It keeps what the user typed between showings; only a successful add resets it.
class TForm6 final : public ChildWindow {
    Q_OBJECT

public:
    TForm6(QWidget* mainWindow, ListDocument& document, Dialogs& dialogs);

    // The add command puts the keyboard focus into the title field once the dialog is shown.
    void focusTitleField();
    // How the main window shows the list from its file again, when the user chooses to after another program
    // changed it.
    void reloadListWith(std::function<void()> reloadList) { reloadList_ = std::move(reloadList); }

private:
    void createControls();
    void placeControls();
    void paintDesignColours();
    void chainTabOrder();

    void BitBtn1Click();
    void BitBtn2Click();
    void CheckBox1Click();
    void CheckBox2Click();

    AddGame::Input collectInput() const;
    void showMessage(const QString& text);
    void resetFields();

    ListDocument& document_;
    const GameList& gameList_;
    Dialogs& dialogs_;
    std::function<void()> reloadList_;

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* Bevel4 = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    ShadowLabel* RxLabel2 = nullptr;
    ShadowLabel* RxLabel3 = nullptr;
    ShadowLabel* RxLabel4 = nullptr;
    ShadowLabel* RxLabel5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    ChoiceList* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    ChoiceList* ComboBox2 = nullptr;
    ChoiceList* ComboBox3 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
