// Building the main window: its controls, menus and layout.
#include "FindBar.h"
#include "GameListModel.h"
#include "ListCommands.h"
#include "ListTypeAhead.h"
#include "MoveArrow.h"
#include "TForm1.h"
#include "TrayIcon.h"
#include "widgets/DesignLook.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureButton.h"
#include "widgets/ReportListView.h"
#include "widgets/ScreenFit.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TabChain.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>
#include <array>

namespace {

// Starting widths in pixels for the six columns, in model order. FormCanResize later recomputes
// columns 1 to 3 from the list's width, so only columns 0, 4 and 5 keep these values for good.
constexpr std::array<int, GameListModel::kColumnCount> kColumnWidths = {40, 179, 178, 158, 120, 48};
// The client area's designed size, below the menu bar. sizeToDesign makes it the minimum, and
// placeControls measures everything from the client's current size.
constexpr QSize kClientSize(761, 391);
// Used as the list's left and right margin, and as the margin of the bottom button row on both
// sides.
constexpr int kListLeft = 6;
// The list starts below the title and the logo. At the designed 391 px height it gets 391 - 40 -
// 48 = 303 px.
constexpr int kListTop = 40;
// The band below the list that holds the buttons and the arrows. The buttons sit 9 px into it.
constexpr int kBottomRowHeight = 48;

// Builds the resource path from the short name: "add" becomes ":/Unit1/add.svg".
QIcon picture(const char* name)
{
    return QIcon(QStringLiteral(":/Unit1/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// The main window's buttons are larger than those of the other windows, and carry hints.
QPushButton* mainButton(QWidget* parent, const char* name, const QString& caption, const char* icon,
                        const QString& hint)
{
    // placeControls chains the buttons by their right edges, so the 100 px width set here decides
    // the spacing of the whole bottom row.
    auto* button = pictureButton(parent, name, caption, picture(icon));
    button->setFont(DesignLook::arial(12, true));
    button->setToolTip(hint);
    button->setIconSize(QSize(18, 18));
    button->resize(100, 30);
    return button;
}

// An empty shortcut or a null icon leaves the action without one. Callers pass {} for items that
// need only an icon.
QAction* menuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
                  const char* icon = nullptr)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon)
        action->setIcon(picture(icon));
    return action;
}

// Both arrows share their hint; a screen reader tells them apart by name and description.
MoveArrow* arrow(QWidget* parent, const char* name, const char* icon, const QString& readerName,
                 const QString& readerDescription)
{
    // The arrows take no focus, so the tab chain skips them. Keyboard users move games with
    // Ctrl+Shift+Up/Down from the Правка menu instead. Mouse tracking lets the window's event
    // filter see moves over the arrow without a button held.
    auto* label = control<MoveArrow>(parent, name);
    label->setPixmap(picture(icon).pixmap(15, 29));
    label->resize(15, 29);
    label->setToolTip(QStringLiteral("Сортировка списка"));
    label->setAccessibleName(readerName);
    label->setAccessibleDescription(readerDescription);
    label->setMouseTracking(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// The frame is 17x30 against the arrow's 15x29, and placeControls puts it one pixel up and left of
// its arrow so it rims it. It starts hidden.
QFrame* arrowFrame(QWidget* parent, const char* name)
{
    auto* frame = control<QFrame>(parent, name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->resize(17, 30);
    frame->hide();
    return frame;
}

} // namespace

void TForm1::createControls()
{
    // The title carries the application version set on QCoreApplication.
    setWindowTitle(QStringLiteral("Ludarium v ") + QCoreApplication::applicationVersion());
    QFont windowFont = DesignLook::msSansSerif();
    windowFont.setPixelSize(12);
    setFont(windowFont);

    // Without autoFillBackground the silver Window colour in the palette would not be painted
    // behind the children.
    Client = control<QWidget>(this, "Client");
    QPalette silver = Client->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    Client->setPalette(silver);
    Client->setAutoFillBackground(true);
    setCentralWidget(Client);

    // The background picture is stretched over the whole client area in placeControls. The event
    // filter and mouse tracking make mouse moves over it reach TForm1::eventFilter.
    Image1 = control<QLabel>(Client, "Image1");
    Image1->setPixmap(picture("background").pixmap(60, 60));
    Image1->setScaledContents(true);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    // adjustSize fixes the label to its text. placeControls then uses its width and height to size
    // and place the rule under it.
    RxLabel1 = control<ShadowLabel>(Client, "RxLabel1", QStringLiteral("Список пройденных игр: "));
    RxLabel1->setFont(DesignLook::arial(13, true));
    RxLabel1->setTextColor(Qt::white);
    RxLabel1->setShadowColor(Qt::black);
    RxLabel1->setShadowSize(1);
    RxLabel1->adjustSize();

    Bevel1 = control<QFrame>(Client, "Bevel1");
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Image2 = control<QLabel>(Client, "Image2");
    Image2->setPixmap(picture("logo").pixmap(237, 44));
    Image2->resize(237, 44);

    // The list must exist before setBuddy, because ListView1 is still null until createListView
    // runs.
    createListView();
    RxLabel1->setBuddy(ListView1);

    BitBtn2 = mainButton(Client, "BitBtn2", QStringLiteral("Добавить"), "add",
                         QStringLiteral("Добавить новую игру в список"));
    BitBtn4 = mainButton(Client, "BitBtn4", QStringLiteral("Изменить"), "edit",
                         QStringLiteral("Изменить список игр"));
    BitBtn1 = mainButton(Client, "BitBtn1", QStringLiteral("Удалить"), "delete",
                         QStringLiteral("Удалить игру из списка"));
    // "Выход" gets an empty hint, unlike the other three buttons.
    BitBtn3 = mainButton(Client, "BitBtn3", QStringLiteral("Выход"), "exit", {});
    // No hint shows for it, but a screen reader tells what each button does.
    BitBtn3->setAccessibleDescription(QStringLiteral("Закрыть программу"));
    // The delete button gets the same tracking and event filter as the background picture, so
    // hovering it reaches eventFilter.
    BitBtn1->setMouseTracking(true);
    BitBtn1->installEventFilter(this);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    // "Изменить" runs N13Click, the same handler as the popup menu item and Ctrl+E.
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::N13Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::N2Click);

    // The frames are created before the arrows, and later siblings are drawn on top, so each arrow
    // stays above its frame.
    Bevel2 = arrowFrame(Client, "Bevel2");
    Bevel3 = arrowFrame(Client, "Bevel3");
    Image3 = arrow(Client, "Image3", "arrow_down", QStringLiteral("Переместить вниз"),
                   QStringLiteral("Переместить выбранную игру на строку вниз"));
    Image4 = arrow(Client, "Image4", "arrow_up", QStringLiteral("Переместить вверх"),
                   QStringLiteral("Переместить выбранную игру на строку вверх"));
    Image3->installEventFilter(this);
    Image4->installEventFilter(this);
    // Image3 is the down arrow and Image4 the up arrow; their click handlers follow the names, not
    // the direction.
    connect(Image3, &MoveArrow::pressed, this, &TForm1::Image3Click);
    connect(Image4, &MoveArrow::pressed, this, &TForm1::Image4Click);
}

void TForm1::chainTabOrder()
{
    // The arrows and pictures are left out; the arrows take no focus anyway.
    setTabChain({BitBtn2, BitBtn4, BitBtn1, ListView1, BitBtn3});
}

// The client area below the menu bar has its designed size at the start and never gets smaller, unless the
// screen is smaller; the window adds the menu bar's height, known once the menus are filled.
void TForm1::sizeToDesign()
{
    // The client's minimum feeds the window's minimumSizeHint, which adds the menu bar's height.
    // So resizing to the hint gives the designed client size exactly, and only after the menus are
    // filled. ScreenFit then shrinks it if the screen is smaller.
    Client->setMinimumSize(kClientSize);
    resize(minimumSizeHint());
    ScreenFit::fitToScreen(this, Client, kClientSize);
}

void TForm1::createListView()
{
    // The model reads document_, which is declared before commands_ and the widgets, so it exists
    // by now.
    model_ = new GameListModel(document_, this);
    ListView1 = control<ReportListView>(Client, "ListView1", DesignLook::arial(12));
    ListView1->setModel(model_);
    // With CustomContextMenu a right click emits customContextMenuRequested, which is connected
    // below to show PopupMenu1.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int column = 0; column < GameListModel::kColumnCount; ++column)
        ListView1->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);

    // The viewport's width changes with the window's and whenever the vertical scroll bar comes or goes.
    ListView1->viewport()->setMouseTracking(true);
    ListView1->viewport()->installEventFilter(this);

    // The view can select only through its selection model; this passes the first selected row to
    // the document, or nullopt when nothing is selected. For example, selecting the fourth line
    // calls select(3).
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
        document_.select(rows.isEmpty()
                             ? std::nullopt
                             : std::optional<std::size_t>(static_cast<std::size_t>(rows.front().row())));
    });
    // The list's own selection changed (a delete, a load, a move, a step taken back): the view follows it.
    connect(&document_, &ListDocument::selectionChanged, this, &TForm1::followListSelection);
    // A game added at the end comes into view, however long the list (a load resets the list instead).
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int, int last) { ListView1->showRow(last); });
    // The heading's section number is the model column, which ListView1ColumnClick turns into a
    // sort.
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm1::ListView1ColumnClick);
    // For a scroll area the reported point is in viewport coordinates, hence the mapping through
    // the viewport. PopupMenu1 is read at click time, so it only has to exist by the first right
    // click.
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
    // No pointer to the type-ahead is kept. findBar_ is kept because createMenus connects Ctrl+F
    // to it, so createListView must run before createMenus.
    new ListTypeAhead(document_, ListView1);
    findBar_ = new FindBar(document_, ListView1);
}

void TForm1::createMenus()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* N1 = MainMenu1->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N5 = menuItem(N1, "N5", QStringLiteral("Добавить игру"), QKeySequence(Qt::CTRL | Qt::Key_N), "add");
    N14 = menuItem(N1, "N14", QStringLiteral("Редактирование игру"), QKeySequence(Qt::CTRL | Qt::Key_E),
                   "edit");
    N6 = menuItem(N1, "N6", QStringLiteral("Удалить игру"), QKeySequence(Qt::Key_Delete), "delete");
    // The clear item is set bold and marked "(!)" in its caption, and it has no shortcut.
    N7 = menuItem(N1, "N7", QStringLiteral("Очистить список (!)"), {}, "clear");
    QFont bold = N7->font();
    bold.setBold(true);
    N7->setFont(bold);
    N1->addSeparator();
    N2 = menuItem(N1, "N2", QStringLiteral("&Выход"), QKeySequence(Qt::Key_F10), "exit");

    QMenu* N4 = MainMenu1->addMenu(QStringLiteral("&Правка"));
    N4->setObjectName(QStringLiteral("N4"));
    N31 = menuItem(N4, "N31", QStringLiteral("Обновить"), QKeySequence(Qt::Key_F5), "refresh");
    N12 = menuItem(N4, "N12", QStringLiteral("&Статистика"), QKeySequence(Qt::Key_F3), "statistics");
    N10 = menuItem(N4, "N10", QStringLiteral("&Настройки программы"), QKeySequence(Qt::ALT | Qt::Key_S),
                   "settings");
    // Each sort item stores its Field in the action's data, which the lambda connected below reads
    // back. So the four items share one handler.
    QMenu* N27 = N4->addMenu(picture("sort"), QStringLiteral("&Сортировка"));
    N27->setObjectName(QStringLiteral("N27"));
    N28 = menuItem(N27, "N28", QStringLiteral("По названию игры"));
    N29 = menuItem(N27, "N29", QStringLiteral("По жанру игры"));
    N30 = menuItem(N27, "N30", QStringLiteral("По уровню сложности"));
    CD1 = menuItem(N27, "CD1", QStringLiteral("По количеству CD"));
    N28->setData(static_cast<int>(Field::Title));
    N29->setData(static_cast<int>(Field::Genre));
    N30->setData(static_cast<int>(Field::Difficulty));
    CD1->setData(static_cast<int>(Field::Discs));
    N32 = menuItem(N4, "N32", QStringLiteral("Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo");
    // setShortcuts replaces the single shortcut set just before with both Ctrl+Y and Ctrl+Shift+Z.
    N33 = menuItem(N4, "N33", QStringLiteral("Повторить"), QKeySequence(Qt::CTRL | Qt::Key_Y), "redo");
    N33->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The arrows by keys.
    QAction* moveUp = menuItem(N4, "MoveUp", QStringLiteral("Переместить вверх"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), "arrow_up");
    QAction* moveDown = menuItem(N4, "MoveDown", QStringLiteral("Переместить вниз"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), "arrow_down");
    QAction* findGame =
        menuItem(N4, "FindGame", QStringLiteral("Найти…"), QKeySequence(Qt::CTRL | Qt::Key_F), "find");

    QMenu* N24 = MainMenu1->addMenu(QStringLiteral("&Данные"));
    N24->setObjectName(QStringLiteral("N24"));
    N20 = menuItem(N24, "N20", QStringLiteral("Экспорт списка"), {}, "export");
    N21 = menuItem(N24, "N21", QStringLiteral("Импорт списка"), {}, "import");
    N22 = menuItem(N24, "N22", QStringLiteral("Сделать основным"), {}, "primary");
    N23 = menuItem(N24, "N23", QStringLiteral("Основной список"), {}, "back");
    // The two CSV items call csv_ directly rather than a TForm1 handler.
    QAction* exportCsv = menuItem(N24, "ExportCsv", QStringLiteral("Экспорт в CSV…"), {}, "export_csv");
    QAction* importCsv = menuItem(N24, "ImportCsv", QStringLiteral("Импорт из CSV…"), {}, "import_csv");

    QMenu* N3 = MainMenu1->addMenu(QStringLiteral("&Справка"));
    N3->setObjectName(QStringLiteral("N3"));
    N9 = menuItem(N3, "N9", QStringLiteral("&О программе"), QKeySequence(Qt::Key_F1), "about");

    // Add and Delete click the buttons themselves, so the menu, the popup menu and the button all
    // go through the same clicked signal.
    connect(N5, &QAction::triggered, BitBtn2, &QPushButton::click);
    connect(N14, &QAction::triggered, this, &TForm1::N13Click);
    connect(N6, &QAction::triggered, BitBtn1, &QPushButton::click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N31, &QAction::triggered, this, &TForm1::N31Click);
    connect(N12, &QAction::triggered, this, &TForm1::N12Click);
    connect(N10, &QAction::triggered, this, &TForm1::N10Click);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    // mark is captured by value, so each lambda sorts by its own item's field.
    for (QAction* mark : {N28, N29, N30, CD1})
        connect(mark, &QAction::triggered, this,
                [this, mark] { sortBy(static_cast<Field>(mark->data().toInt())); });
    connect(N20, &QAction::triggered, this, &TForm1::N20Click);
    connect(N21, &QAction::triggered, this, &TForm1::N21Click);
    connect(N22, &QAction::triggered, this, &TForm1::N22Click);
    connect(N23, &QAction::triggered, this, &TForm1::N23Click);
    connect(exportCsv, &QAction::triggered, this, [this] { csv_.exportCsv(); });
    connect(importCsv, &QAction::triggered, this, [this] { csv_.importCsv(); });
    connect(N32, &QAction::triggered, this, &TForm1::N32Click);
    connect(N33, &QAction::triggered, this, &TForm1::N33Click);
    connect(moveUp, &QAction::triggered, this, &TForm1::Image4Click);
    connect(moveDown, &QAction::triggered, this, &TForm1::Image3Click);
    connect(findGame, &QAction::triggered, findBar_, &FindBar::openField);
}

// The drop-down menus are windows of their own, which take the application's font rather than the window's;
// they get the menu bar's, the tray menu too, so that the menus read alike.
void TForm1::giveMenusTheWindowFont()
{
    // findChildren searches recursively, so it finds the menu bar's menus and PopupMenu1 if it is
    // built by then. The tray menu has no parent here, so it is set separately, and tray_ must be
    // created before this runs.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setFont(menuBar()->font());
    tray_->menu()->setFont(menuBar()->font());
}

void TForm1::createListPopupMenu()
{
    PopupMenu1 = control<QMenu>(this, "PopupMenu1");
    // The shortcuts are shown only; the main menu's items carry them.
    N11 = menuItem(PopupMenu1, "N11", QStringLiteral("Добавить игру"), {}, "add");
    N13 = menuItem(PopupMenu1, "N13", QStringLiteral("Редактировать игру"), {}, "edit");
    N8 = menuItem(PopupMenu1, "N8", QStringLiteral("Удалить игру"), {}, "delete");
    // WidgetShortcut keeps these from firing next to the main menu's actions with the same keys.
    // Two window-wide actions on one key would make the shortcut ambiguous, and neither would run.
    N11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    N13->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    N8->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction* item : {N11, N13, N8})
        item->setShortcutContext(Qt::WidgetShortcut);
    // The same routes as the main menu: the buttons for add and delete, N13Click for edit.
    connect(N11, &QAction::triggered, BitBtn2, &QPushButton::click);
    connect(N13, &QAction::triggered, this, &TForm1::N13Click);
    connect(N8, &QAction::triggered, BitBtn1, &QPushButton::click);
}

// The title and its rule at the top left, the logo at the top right; the list fills the middle; the buttons
// and the move arrows along the bottom, "Выход" at the right. The list and the bottom row follow the window's
// size.
void TForm1::placeControls()
{
    // At the designed 761x391 the list is 749x303 at (6, 40) and the buttons' top is 352. The
    // buttons start at x 6, 112 and 218. The arrows are at 331 and 353, and "Выход" is at 761 -
    // 100 - 6 = 655.
    const int width = Client->width();
    const int height = Client->height();
    Image1->setGeometry(Client->rect());
    RxLabel1->move(8, 10);
    // The rule runs 2 px below the label and spans its width.
    Bevel1->setGeometry(8, 10 + RxLabel1->height() + 2, RxLabel1->width(), 2);
    // The logo hugs the right edge with a 6 px margin and starts 2 px above the client's top.
    Image2->move(width - Image2->width() - 6, -2);
    ListView1->setGeometry(kListLeft, kListTop, width - 2 * kListLeft, height - kListTop - kBottomRowHeight);

    const int buttonTop = height - kBottomRowHeight + 9;
    BitBtn2->move(kListLeft, buttonTop);
    BitBtn4->move(BitBtn2->geometry().right() + 7, buttonTop);
    BitBtn1->move(BitBtn4->geometry().right() + 7, buttonTop);
    const int arrowLeft = BitBtn1->geometry().right() + 14;
    Image3->move(arrowLeft, buttonTop);
    Image4->move(arrowLeft + 22, buttonTop);
    Bevel2->move(Image3->x() - 1, Image3->y() - 1);
    Bevel3->move(Image4->x() - 1, Image4->y() - 1);
    BitBtn3->move(width - BitBtn3->width() - kListLeft, buttonTop);
    // Lowering Image2 after Image1 would put the logo under the background, so Image1 is lowered
    // again. That leaves the background at the bottom, the logo just above it, and every other
    // control on top.
    Image1->lower();
    Image2->lower();
    Image1->lower();
}

// The title, genre and difficulty columns share what the other three leave of the list's visible width, the
// first of them taking what does not divide evenly.
void TForm1::FormCanResize()
{
    // Columns 0, 4 and 5 keep their widths: 40 + 120 + 48 = 208 at the start. With a 746 px
    // viewport, shared is 538 and each is 179, so the title column gets 179 + 1 = 180. A viewport
    // narrower than the fixed columns gives all three shared columns zero width.
    const int fixed = ListView1->columnWidth(0) + ListView1->columnWidth(4) + ListView1->columnWidth(5);
    const int shared = std::max(0, ListView1->viewport()->width() - fixed);
    const int each = shared / 3;
    ListView1->setColumnWidth(1, each + shared % 3);
    ListView1->setColumnWidth(2, each);
    ListView1->setColumnWidth(3, each);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // Every resize of the window re-places the controls from the new client size.
    QMainWindow::resizeEvent(event);
    placeControls();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Controls are placed here as well, since the client has its final size only once shown.
    QMainWindow::showEvent(event);
    placeControls();
    // Spontaneous shows come from the window system, such as a restore from minimised. Only a show
    // the program asks for centres the window and puts the focus on the list.
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - frameGeometry().center() + pos());
        ScreenFit::keepOnScreen(this);
        ListView1->setFocus();
    }
}
