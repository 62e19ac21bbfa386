/*
 * Builds the settings window by hand: it creates the controls, gives them their designed colours,
 * places them and sets their tab order. It then loads the stored settings through ConfigFile,
 * which drives the SettingsControls overrides at the end of the file. Each override sets a control
 * and acts at once on the tray, the main window, the grid lists or Appearance. The user's changes
 * arrive through the handlers connected in the constructor, and OK stores current().
 */
#include "TForm5.h"

#include "Appearance.h"
#include "PickList.h"
#include "PictureSlider.h"
#include "Unit1/TrayIcon.h"
#include "widgets/DesignLook.h"
#include "widgets/Dialogs.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureButton.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TabChain.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTableView>

namespace {

// Client size in pixels. The background picture and the note line span its full width, and the
// Exit button's position is measured from it.
constexpr QSize kClientSize(461, 195);
// 0xE7B48D, the check boxes' ground.
const QColor kCheckBoxBlue(141, 180, 231);

const QString kNote = QStringLiteral("Хотите больше настроек? Пишите на e-mail!");
const QString kNoTrayNote = QStringLiteral("Здесь нет системного трея: кнопка в TaskBar остаётся");

QFont windowFont()
{
    QFont font = DesignLook::msSansSerif();
    font.setPixelSize(10);
    return font;
}

QFont noteFont()
{
    QFont font;
    // The families are tried in order, so a serif face is found where the first one is not
    // installed.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}

// A sunken box drawn around one column of controls.
QFrame* frameBox(QWidget* parent, const char* name)
{
    auto* frame = control<QFrame>(parent, name);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

// A heading: bold Arial 11 px, navy with a white one-pixel shadow.
ShadowLabel* heading(QWidget* parent, const char* name, const QString& text, ShadowLabel::ShadowCorner corner)
{
    auto* label = control<ShadowLabel>(parent, name, text);
    label->setFont(DesignLook::arial(11, true));
    label->setTextColor(DesignLook::kNavy);
    label->setShadowColor(Qt::white);
    label->setShadowSize(1);
    label->setShadowCorner(corner);
    // Sized to its text after font and shadow are set, so callers only need to move it.
    label->adjustSize();
    return label;
}

} // namespace

TForm5::TForm5(const Targets& targets, Appearance& appearance, Dialogs& dialogs, const QString& programFolder)
    : ChildWindow(&targets.mainWindow)
    , tray_(targets.tray)
    , appearance_(appearance)
    , dialogs_(dialogs)
    , configFile_(programFolder)
    , gridLists_(targets.gridLists)
{
    setObjectName(QStringLiteral("Form5"));
    // A dialog with a title, system menu and close box, and no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Настройки программы"));
    setFont(windowFont());
    setFixedSize(kClientSize);
    closeOnEscape();
    // The controls must exist before the next three steps colour, place and chain them.
    createControls();
    paintDesignColours();
    placeControls();
    chainTabOrder();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm5::BitBtn2Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm5::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm5::ComboBox2Change);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm5::TrackBar1Change);
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm5::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm5::CheckBox4Click);
    // Registered before FormCreate, so schemes and cursor sets applied during start-up already
    // reach this window's own controls.
    appearance_.reachSettingsWindow(*this);
    // Runs last, after the signals are connected. Settings applied from the file move the slider
    // and tick the boxes, and that runs TrackBar1Change and the check-box handlers as well.
    FormCreate();
}

void TForm5::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    // The SVG is rendered at 150 by 56 and stretched over the whole window by setScaledContents.
    Image1->setPixmap(QIcon(QStringLiteral(":/options/background.svg")).pixmap(150, 56));
    Image1->setScaledContents(true);

    Bevel1 = frameBox(this, "Bevel1");
    RxLabel2 =
        heading(this, "RxLabel2", QStringLiteral("Общие настройки"), ShadowLabel::ShadowCorner::BelowLeft);
    CheckBox3 = control<QCheckBox>(this, "CheckBox3", QStringLiteral("Иконка в SysTray"));
    CheckBox4 = control<QCheckBox>(this, "CheckBox4", QStringLiteral("Иконка в TaskBar"));
    CheckBox1 = control<QCheckBox>(this, "CheckBox1", QStringLiteral("Развернуть окно"));
    CheckBox2 = control<QCheckBox>(this, "CheckBox2", QStringLiteral("Сетка в списках"));
    // Both start ticked, so the rule that at least one stays ticked holds before any setting is
    // loaded.
    CheckBox3->setChecked(true);
    CheckBox4->setChecked(true);

    Bevel2 = frameBox(this, "Bevel2");
    RxLabel4 =
        heading(this, "RxLabel4", QStringLiteral("Цветовая схема:"), ShadowLabel::ShadowCorner::BelowRight);
    ComboBox1 =
        control<PickList>(this, "ComboBox1",
                          QStringList{QStringLiteral("Стандартная"), QStringLiteral("Чёрно - жёлтая"),
                                      QStringLiteral("Чёрно - зелёная"), QStringLiteral("Чёрно - белая")});
    RxLabel5 = heading(this, "RxLabel5", QStringLiteral("Курсоры:"), ShadowLabel::ShadowCorner::BelowRight);
    ComboBox2 = control<PickList>(this, "ComboBox2",
                                  QStringList{QStringLiteral("Классические"), QStringLiteral("Новые")});
    RxLabel1 =
        heading(this, "RxLabel1", QStringLiteral("Иконка SysTray"), ShadowLabel::ShadowCorner::BelowRight);
    TrackBar1 = control<PictureSlider>(this, "TrackBar1", Qt::Horizontal);
    // One position for each tray picture, from 0. The same number goes to TrayIcon::setPicture.
    TrackBar1->setRange(0, kTrayPictureCount - 1);
    TrackBar1->setSingleStep(1);
    // A page step of 1 makes Page Up and Page Down move one picture at a time, like the arrow
    // keys.
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    // Empty until start-up shows the tray picture in it.
    Image2 = control<QLabel>(this, "Image2");

    RxLabel3 = control<ShadowLabel>(this, "RxLabel3", kNote);
    RxLabel3->setFont(noteFont());
    RxLabel3->setShadowSize(1);
    RxLabel3->setShadowCorner(ShadowLabel::ShadowCorner::AboveLeft);
    RxLabel3->setAlignment(Qt::AlignCenter);

    BitBtn1 = pictureButton(this, "BitBtn1", QStringLiteral("ОК"), QIcon(QStringLiteral(":/options/ok.svg")));
    BitBtn2 =
        pictureButton(this, "BitBtn2", QStringLiteral("Выход"), QIcon(QStringLiteral(":/options/exit.svg")));

    // A screen reader names the lists and the slider by their headings, not by the values they show.
    RxLabel4->setBuddy(ComboBox1);
    RxLabel5->setBuddy(ComboBox2);
    RxLabel1->setBuddy(TrackBar1);
}

// The designed colours, which hold until start-up applies the stored colour scheme.
void TForm5::paintDesignColours()
{
    for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox1, CheckBox2}) {
        QPalette palette = box->palette();
        // Window is the filled ground behind the caption, and WindowText is the caption.
        palette.setColor(QPalette::Window, kCheckBoxBlue);
        palette.setColor(QPalette::WindowText, DesignLook::kNavy);
        box->setPalette(palette);
        // The box fills its whole rectangle with its Window colour, as a label would.
        box->setBackgroundRole(QPalette::Window);
        box->setAutoFillBackground(true);
    }
    for (PickList* list : {ComboBox1, ComboBox2}) {
        QPalette palette = list->palette();
        // Only Base is set. PickList paints its field and its opened items on Base, so both take
        // the same blue.
        palette.setColor(QPalette::Base, DesignLook::kFieldBlue);
        list->setPalette(palette);
    }
    // The note takes the window's own text colour and its light colour for the shadow.
    RxLabel3->setTextColor(palette().color(QPalette::WindowText));
    RxLabel3->setShadowColor(palette().color(QPalette::Light));
}

// Two framed columns side by side; the note line under them; OK at the bottom left, Exit at the bottom right.
void TForm5::placeControls()
{
    // The background covers the whole client area. It was created first, so it lies under every
    // other control.
    Image1->setGeometry(QRect(QPoint(), kClientSize));
    Bevel1->setGeometry(6, 6, 150, 122);
    RxLabel2->move(14, 10);
    int top = 34;
    // The boxes start at y 34 and are 22 pixels apart: 34, 56, 78 and 100. The last one ends at
    // 117, inside the frame, which ends at 128.
    for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox1, CheckBox2}) {
        box->setGeometry(14, top, 134, 17);
        top += 22;
    }

    Bevel2->setGeometry(162, 6, 293, 122);
    RxLabel4->move(170, 10);
    ComboBox1->setGeometry(170, 30, 150, 22);
    RxLabel5->move(170, 64);
    ComboBox2->setGeometry(170, 84, 150, 22);
    RxLabel1->move(338, 10);
    TrackBar1->setGeometry(330, 30, 118, 34);
    // The 16-pixel picture sits under the slider: its centre x is 388, so the picture spans x 381
    // to 396.
    Image2->setGeometry(TrackBar1->geometry().center().x() - 7, 72, 16, 16);

    RxLabel3->setGeometry(0, 133, kClientSize.width(), 18);
    BitBtn1->setGeometry(6, 160, 100, 28);
    // 461 - 106 = 355, which leaves a 6-pixel right margin, the same as OK's on the left.
    BitBtn2->setGeometry(kClientSize.width() - 106, 160, 100, 28);
}

void TForm5::chainTabOrder()
{
    // Tab visits the controls in this order, starting at OK.
    setTabChain(
        {BitBtn1, BitBtn2, CheckBox3, CheckBox2, TrackBar1, CheckBox1, ComboBox1, CheckBox4, ComboBox2});
}

void TForm5::FormCreate()
{
    // An error is reported over the main window, since this window is not shown while it is being
    // built.
    if (const IoResult applied = configFile_.applyAtStartup(*this); !applied)
        dialogs_.reportError(mainWindow(), applied.error);
    // A start-up that ended before the tray byte leaves the tray icon as designed, present.
    if (!trayPresenceApplied_)
        tray_.setShown(CheckBox3->isChecked());
    showNote();
}

// Without a notification area the taskbar button is never hidden; the note line says so.
void TForm5::showNote()
{
    RxLabel3->setText(tray_.hasNotificationArea() ? kNote : kNoTrayNote);
}

void TForm5::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // The note is re-read on every show, not only at start-up, so it follows the tray's answer at
    // that moment.
    showNote();
    // Focus moves to OK only when nothing has focus yet, so reopening keeps the control that had
    // it last.
    if (!focusWidget())
        BitBtn1->setFocus();
}

void TForm5::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    // The main window is brought forward and activated, so it takes back the focus.
    mainWindow()->raise();
    mainWindow()->activateWindow();
}

bool TForm5::taskbarButtonTicked() const
{
    return CheckBox4->isChecked();
}

void TForm5::BitBtn1Click()
{
    // If storing fails, the error shows over this window and the window stays open with its
    // choices.
    if (const IoResult stored = configFile_.storeAndApply(*this); !stored) {
        dialogs_.reportError(this, stored.error);
        return;
    }
    close();
}

void TForm5::BitBtn2Click()
{
    close();
}

void TForm5::ComboBox1Change()
{
    // activated comes only from the user's choice. Index 0 to 3 follows the order of the list.
    appearance_.ApplyColourScheme(ComboBox1->currentIndex());
}

void TForm5::ComboBox2Change()
{
    appearance_.ApplyCursorSet(ComboBox2->currentIndex());
}

void TForm5::TrackBar1Change(int position)
{
    // valueChanged also fires when setTrayPicture moves the slider from code, so this handler then
    // sets the same picture again.
    Image2->setPixmap(tray_.pictures().pixmap(position));
    tray_.setPicture(position);
}

// The tray icon and the taskbar button are never both switched off: the box that has just been unticked, by
// the user or from code, is ticked again when the other is not ticked either.
void TForm5::CheckBox3Click()
{
    // Re-ticking fires toggled once more, but the box is ticked by then, so the handler does
    // nothing the second time.
    if (!CheckBox4->isChecked() && !CheckBox3->isChecked())
        CheckBox3->setChecked(true);
}

void TForm5::CheckBox4Click()
{
    if (!CheckBox4->isChecked() && !CheckBox3->isChecked())
        CheckBox4->setChecked(true);
}

void TForm5::LoadCursors()
{
    appearance_.LoadCursors();
}

// Choosing an item from code is not the user's choice: the list's change handler does not run.
void TForm5::chooseCursorSet(int index)
{
    // setCurrentIndex does not emit activated, so the set is applied here. The index is read back
    // from the list, so what is applied matches what the list shows.
    ComboBox2->setCurrentIndex(index);
    appearance_.ApplyCursorSet(ComboBox2->currentIndex());
}

void TForm5::setGridLines(bool on)
{
    CheckBox2->setChecked(on);
    // Every listed table's grid is switched the same way as the box.
    for (QTableView* list : gridLists_)
        list->setShowGrid(on);
}

void TForm5::setTrayPicture(int number)
{
    // The slider moves last. When its value changes, TrackBar1Change runs and sets the same
    // picture again.
    tray_.setPicture(number);
    Image2->setPixmap(tray_.pictures().pixmap(number));
    TrackBar1->setValue(number);
}

void TForm5::setTrayIconShown(bool shown)
{
    CheckBox3->setChecked(shown);
    tray_.setShown(shown);
    // Tells FormCreate that the file reached the tray setting, so it does not reset the tray from
    // the box's designed tick.
    trayPresenceApplied_ = true;
}

// Unticked sets the main window to normal size, also when it was maximised by hand.
void TForm5::setWindowMaximised(bool maximised)
{
    CheckBox1->setChecked(maximised);
    const Qt::WindowStates state = mainWindow()->windowState();
    // Only the maximised bit changes. Other bits in the state, such as minimised or full screen,
    // are kept.
    mainWindow()->setWindowState(maximised ? state | Qt::WindowMaximized : state & ~Qt::WindowMaximized);
}

void TForm5::chooseColourScheme(int index)
{
    ComboBox1->setCurrentIndex(index);
    // ApplyColourScheme ignores any index outside the scheme count, -1 included.
    appearance_.ApplyColourScheme(ComboBox1->currentIndex());
}

void TForm5::setTaskbarButtonShown(bool shown)
{
    tray_.setTaskbarButtonShown(shown);
    // Ticking or unticking fires toggled, which runs CheckBox4Click.
    CheckBox4->setChecked(shown);
}

Settings TForm5::current() const
{
    // Passed in this order: cursor set, grid lines, tray picture, tray icon, maximised, colour
    // scheme, taskbar button.
    return {ComboBox2->currentIndex(), CheckBox2->isChecked(), TrackBar1->value(),
            CheckBox3->isChecked(),    CheckBox1->isChecked(), ComboBox1->currentIndex(),
            CheckBox4->isChecked()};
}
