#pragma once

#include "settings/ConfigFile.h"
#include "settings/SettingsControls.h"
#include "widgets/ChildWindow.h"

#include <vector>

class Appearance;
class Dialogs;
class PickList;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTableView;
class ShadowLabel;
class TForm1;
class TForm2;

// The settings window. Its controls hold the current settings: it is created last of the six windows and, as
// it is created, loads Config.sav and applies it to the others. Schemes, cursors and the tray picture take
// effect as they are chosen; OK stores everything and applies the rest; Exit and the close box keep every
// change and store nothing.
class TForm5 : public ChildWindow, private SettingsControls {
    Q_OBJECT

public:
    // statisticsWindow holds the second list view whose grid lines follow the settings.
    TForm5(TForm1& mainWindow, TForm2* statisticsWindow, Appearance& appearance, Dialogs& dialogs,
           const QString& programFolder);

    // "Иконка в TaskBar" as it is ticked at this moment, confirmed with OK or not: minimising and restoring
    // the program hide the taskbar button when it is not.
    bool taskbarButtonTicked() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createControls();
    void paintDesignColours();
    void placeControls();
    void chainTabOrder();
    void showNote();

    void BitBtn1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void TrackBar1Change(int position);
    void CheckBox3Click();
    void CheckBox4Click();

    void LoadCursors() override;
    void chooseCursorSet(int index) override;
    void setGridLines(bool on) override;
    void setTrayPicture(int number) override;
    void setTrayIconShown(bool shown) override;
    void setWindowMaximised(bool maximised) override;
    void chooseColourScheme(int index) override;
    void setTaskbarButtonShown(bool shown) override;
    Settings current() const override;

    TForm1& mainWindow_;
    Appearance& appearance_;
    Dialogs& dialogs_;
    ConfigFile configFile_;
    // The game list and the genre list, whose grid lines are switched together.
    std::vector<QTableView*> gridLists_;
    bool trayPresenceApplied_ = false;

    QLabel* Image1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QFrame* Bevel1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Image2 = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    ShadowLabel* RxLabel2 = nullptr;
    ShadowLabel* RxLabel3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    PickList* ComboBox1 = nullptr;
    ShadowLabel* RxLabel4 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    PickList* ComboBox2 = nullptr;
    ShadowLabel* RxLabel5 = nullptr;
    QFrame* Bevel2 = nullptr;
};
