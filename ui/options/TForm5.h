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
class TrayIcon;

// The settings window. Its controls hold the current settings: it is created last of the six windows and, as
// it is created, loads Config.sav and applies it to the others. Schemes, cursors and the tray picture take
// effect as they are chosen; OK stores everything and applies the rest; Exit and the close box keep every
// change and store nothing.
class TForm5 : public ChildWindow, private SettingsControls {
    Q_OBJECT

public:
    // What the settings act on besides the look of the windows: the main window's size, its tray icon and
    // taskbar button, and the lists whose grid lines they switch.
    struct Targets {
        QWidget& mainWindow;
        TrayIcon& tray;
        std::vector<QTableView*> gridLists;
    };

    TForm5(const Targets& targets, Appearance& appearance, Dialogs& dialogs, const QString& programFolder);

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
    void BitBtn2Click();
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

    TrayIcon& tray_;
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
