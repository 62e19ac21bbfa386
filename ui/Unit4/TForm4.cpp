#include "TForm4.h"

#include "commands/EntryRules.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"
#include "widgets/ChangedListQuestion.h"
#include "widgets/DesignLook.h"
#include "widgets/Dialogs.h"
#include "widgets/ItemFocusDelegate.h"
#include "widgets/ListTextValidator.h"
#include "widgets/NamedControl.h"
#include "widgets/OpenedListColours.h"
#include "widgets/PictureButton.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/TabChain.h"

#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr QSize kClientSize(532, 201);

// What may be typed; texts loaded from the list are shown whole, however long.
constexpr int kTitleLimit = 130;
constexpr int kGenreLimit = 25;
constexpr int kDateLimit = 32767; // a line edit's own largest
constexpr int kNumberLimit = 5;

constexpr int kFieldHeight = 22;
constexpr int kNumberFieldWidth = 64;
constexpr int kRightColumnWidth = 152;
constexpr int kDifficultyRowHeight = 15;

const QColor kAqua(0, 255, 255);
const QColor kDimmed(112, 128, 160);

// The typing limit holds for typing only: a longer stored text is shown as far as windows show texts, from
// its beginning.
void showText(QLineEdit* edit, const Text& bytes, int typedLimit)
{
    const QString text = Cp1251::toShown(bytes);
    edit->setMaxLength(std::max(typedLimit, static_cast<int>(text.size())));
    edit->setText(text);
    edit->setCursorPosition(0);
}

// A field left as it was shown keeps its stored bytes, also those cut off for showing. Typed text has passed
// the ListTextValidator, so it converts; a text that does not still holds a character loaded from the list (a
// tab, the byte that Windows-1251 leaves undefined) and keeps the stored bytes too.
Text listText(const QString& shown, const Text& stored)
{
    if (shown == Cp1251::toShown(stored))
        return stored;
    return Cp1251::fromUnicode(shown).value_or(stored);
}

} // namespace

TForm4::TForm4(QWidget* mainWindow, ListDocument& document, Dialogs& dialogs)
    : ChildWindow(mainWindow)
    , document_(document)
    , gameList_(document.list())
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Редактирование игры"));
    setFixedSize(kClientSize);
    setFont(DesignLook::arial(12, true));

    createControls();
    paintDesignColours();
    placeControls();
    chainTabOrder();
    showNoGame();
    BitBtn2->setFocus();

    connect(SpinEdit1, &SpinEdit::changed, this, &TForm4::SpinEdit1Change);
    connect(&document_, &ListDocument::gamesInserted, this, &TForm4::followInserted);
    connect(&document_, &ListDocument::gamesRemoved, this, &TForm4::followRemoved);
    connect(&document_, &ListDocument::gamesMoved, this, &TForm4::followMoved);
    connect(&document_, &ListDocument::listReset, this, &TForm4::loseGame);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
}

// The fields lose the focus while the window is taken apart; their signals must not reach it then.
TForm4::~TForm4()
{
    SpinEdit1->disconnect(this);
    ListBox1->disconnect(this);
}

void TForm4::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/Unit4/background.svg")));
    Image1->setScaledContents(true);

    fieldFrame_ = control<QFrame>(this, "fieldFrame");
    fieldFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    const auto addLabel = [this](const char* name, const QString& text) {
        auto* label = control<ShadowLabel>(this, name, text);
        label->setFont(DesignLook::arial(13, true));
        label->setShadowSize(2);
        return label;
    };
    const auto addEdit = [this](const char* name, int typedLimit) {
        auto* edit = control<QLineEdit>(this, name);
        edit->setMaxLength(typedLimit);
        edit->setValidator(new ListTextValidator(edit));
        return edit;
    };

    RxLabel3 = addLabel("RxLabel3", QStringLiteral("Название игры:"));
    Edit1 = addEdit("Edit1", kTitleLimit);
    RxLabel4 = addLabel("RxLabel4", QStringLiteral("Дата прохождения:"));
    Edit3 = addEdit("Edit3", kDateLimit);
    RxLabel2 = addLabel("RxLabel2", QStringLiteral("Жанр игры:"));

    ComboBox2 = control<QComboBox>(this, "ComboBox2");
    ComboBox2->setEditable(true);
    OpenedListColours::follow(ComboBox2);
    // The list offers genres; what is typed is stored as typed, never added to the list nor re-cased.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->completer()->setCaseSensitivity(Qt::CaseSensitive);
    ComboBox2->lineEdit()->setMaxLength(kGenreLimit);
    ComboBox2->setValidator(new ListTextValidator(ComboBox2));
    for (const Text& genre : EditDialogGenres())
        ComboBox2->addItem(Cp1251::toUnicode(genre));

    RxLabel5 = addLabel("RxLabel5", QStringLiteral("Сложность игры:"));
    ListBox1 = control<QListWidget>(this, "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setItemDelegate(new ItemFocusDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const Text& level : DifficultyLevels()) {
        auto* row = new QListWidgetItem(Cp1251::toUnicode(level), ListBox1);
        row->setSizeHint(QSize(kRightColumnWidth - 4, kDifficultyRowHeight));
    }
    // A difficulty stays chosen: Ctrl+click must not leave the list without a selected row.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListBox1->selectedItems().isEmpty() && ListBox1->currentItem())
            ListBox1->currentItem()->setSelected(true);
    });

    RxLabel6 = addLabel("RxLabel6", QStringLiteral("Количество дисков:"));
    SpinEdit2 = control<SpinEdit>(this, "SpinEdit2");
    SpinEdit2->setTypingAllowed(false);
    SpinEdit2->setRange(EntryRules::kMinDiscs, EntryRules::kMaxDiscs);

    // Enter presses only the button with the focus, never one from a field, and Escape none. "Оk": a Cyrillic
    // capital О and a Latin small k.
    BitBtn1 = pictureButton(this, "BitBtn1", QStringLiteral("Оk"), QIcon(QStringLiteral(":/Unit4/tick.svg")));
    RxLabel1 = addLabel("RxLabel1", QStringLiteral("№ игры:"));
    RxLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SpinEdit1 = control<SpinEdit>(this, "SpinEdit1");
    SpinEdit1->setMaxLength(kNumberLimit);
    BitBtn2 =
        pictureButton(this, "BitBtn2", QStringLiteral("Не Оk"), QIcon(QStringLiteral(":/Unit4/cross.svg")));

    // A screen reader names each field by the caption over it; the genre box's typing field too, so that the
    // box is not read as the genre it shows.
    RxLabel1->setBuddy(SpinEdit1);
    RxLabel2->setBuddy(ComboBox2);
    RxLabel3->setBuddy(Edit1);
    RxLabel4->setBuddy(Edit3);
    RxLabel5->setBuddy(ListBox1);
    RxLabel6->setBuddy(SpinEdit2);
    ComboBox2->lineEdit()->setAccessibleName(RxLabel2->text());
}

// A frame holding two columns, title, date and genre on the left, difficulty and discs on the right; right of
// the frame a strip with save, the game's number and cancel.
void TForm4::placeControls()
{
    Image1->setGeometry(rect());
    fieldFrame_->setGeometry(6, 6, 424, 189);
    const auto placeCaption = [](ShadowLabel* label, int x, int y, int width) {
        label->setGeometry(x, y, width, label->sizeHint().height());
    };

    constexpr int left = 16;
    constexpr int leftWidth = 236;
    placeCaption(RxLabel3, left, 14, leftWidth);
    Edit1->setGeometry(left, 33, leftWidth, kFieldHeight);
    placeCaption(RxLabel4, left, 79, leftWidth);
    Edit3->setGeometry(left, 98, leftWidth, kFieldHeight);
    placeCaption(RxLabel2, left, 144, leftWidth);
    ComboBox2->setGeometry(left, 163, leftWidth, kFieldHeight);

    constexpr int right = 268;
    placeCaption(RxLabel5, right, 14, kRightColumnWidth);
    const int rows = static_cast<int>(DifficultyLevels().size());
    ListBox1->setGeometry(right, 33, kRightColumnWidth,
                          rows * kDifficultyRowHeight + 2 * ListBox1->frameWidth());
    placeCaption(RxLabel6, right, 144, kRightColumnWidth);
    SpinEdit2->setGeometry(right, 163, kNumberFieldWidth, kFieldHeight);

    constexpr int strip = 436;
    constexpr int stripWidth = 90;
    BitBtn1->setGeometry(strip, 6, stripWidth, 34);
    placeCaption(RxLabel1, strip, 78, stripWidth);
    SpinEdit1->setGeometry(strip + (stripWidth - kNumberFieldWidth) / 2, 97, kNumberFieldWidth, kFieldHeight);
    BitBtn2->setGeometry(strip, 161, stripWidth, 34);
}

void TForm4::paintDesignColours()
{
    for (ShadowLabel* label : {RxLabel1, RxLabel2, RxLabel3, RxLabel4, RxLabel5, RxLabel6}) {
        label->setTextColor(kAqua);
        label->setShadowColor(Qt::black);
    }
    // Disabled fields keep their colour and show dimmed text, still readable on the pale blue.
    for (QWidget* field :
         std::initializer_list<QWidget*>{SpinEdit1, Edit1, Edit3, ComboBox2, ListBox1, SpinEdit2}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, DesignLook::kFieldBlue);
        palette.setColor(QPalette::Disabled, QPalette::Text, kDimmed);
        field->setPalette(palette);
    }
    for (QWidget* field : std::initializer_list<QWidget*>{SpinEdit1, Edit1, Edit3, ComboBox2, SpinEdit2})
        DesignLook::setEnabledColour(field, QPalette::Text, DesignLook::kNavy);

    QPalette frame = fieldFrame_->palette();
    frame.setColor(QPalette::Light, QColor(120, 170, 235));
    frame.setColor(QPalette::Dark, QColor(8, 26, 70));
    fieldFrame_->setPalette(frame);
}

void TForm4::chainTabOrder()
{
    setTabChain({BitBtn2, SpinEdit1, Edit1, Edit3, ComboBox2, ListBox1, SpinEdit2, BitBtn1});
}

void TForm4::FormActivate()
{
    SpinEdit1->setRange(0, static_cast<int>(gameList_.count()));
    const auto selected = gameList_.selectedCount() == 1 ? gameList_.selectedIndex() : std::nullopt;
    {
        // Loaded below in any case, also when the number stays what it was.
        const QSignalBlocker quiet(SpinEdit1);
        SpinEdit1->setValue(selected ? static_cast<int>(*selected) + 1 : 0);
    }
    SpinEdit1Change();
    // The difficulty list's current row counts as focused for a screen reader that looks for the focus as the
    // window opens, as Orca does; the control that has it is told once the fields are loaded.
    if (QWidget* focused = focusWidget()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TForm4::SpinEdit1Change()
{
    if (const auto index = gameNamed())
        showGame(*index);
    else
        showNoGame();
}

void TForm4::followInserted(std::size_t first, std::size_t last)
{
    if (game_ && *game_ >= first)
        *game_ += last - first + 1;
    showNumber();
}

void TForm4::followRemoved(std::size_t first, std::size_t last)
{
    if (game_ && *game_ >= first && *game_ <= last) {
        loseGame();
        return;
    }
    if (game_ && *game_ > last)
        *game_ -= last - first + 1;
    showNumber();
}

// The games of the range changed places: the game shown is the one that holds its fields now, its own row
// first, as a move taken back exchanges two neighbours.
void TForm4::followMoved(std::size_t first, std::size_t last)
{
    if (!game_ || *game_ < first || *game_ > last)
        return;
    if (gameList_.game(*game_).fields == gameFields_)
        return;
    for (std::size_t row = first; row <= last; ++row) {
        if (gameList_.game(row).fields == gameFields_) {
            game_ = row;
            showNumber();
            return;
        }
    }
    loseGame();
}

// The game went away, or the whole list did: the fields show no game, and what was typed is dropped.
void TForm4::loseGame()
{
    if (!isVisible())
        return;
    game_.reset();
    showNumber();
    showNoGame();
}

// The number field names the game shown. Its range stays the count at the last activation, unless the game
// shown moved beyond it.
void TForm4::showNumber()
{
    if (!isVisible())
        return;
    const QSignalBlocker quiet(SpinEdit1);
    const int number = game_ ? static_cast<int>(*game_) + 1 : 0;
    if (number > SpinEdit1->maximum())
        SpinEdit1->setRange(SpinEdit1->minimum(), number);
    SpinEdit1->setValue(number);
}

void TForm4::BitBtn1Click()
{
    if (!game_)
        return;
    const EditGame::Values values = shownValues();
    if (EditGame::isDuplicate(gameList_, *game_, values.title)) {
        dialogs_.tell(nullptr, QStringLiteral("Ошибка"),
                      QStringLiteral("Такая игра уже присутствует в списке"), MessageIcon::None);
        return;
    }
    // The question first waits for a write still under way, which may move or take away the game shown.
    if (ChangedListQuestion::ask(this, dialogs_, document_, reloadList_) !=
            ChangedListQuestion::Verdict::Write ||
        !game_)
        return;
    // The dialog closes once the file has the change; on a failure the game is as it was and the dialog stays
    // open, so the save can be tried again.
    if (IoResult written = document_.edit(*game_, EditGame::fieldsOf(values));
        !written || !(written = document_.settle())) {
        dialogs_.reportError(this, written.error);
        return;
    }
    close();
}

void TForm4::BitBtn2Click()
{
    close();
}

std::optional<std::size_t> TForm4::gameNamed() const
{
    const int number = SpinEdit1->value();
    // A number typed above N names no game until the field brings it back into range.
    if (number > SpinEdit1->maximum())
        return std::nullopt;
    return EditGame::gameAt(gameList_, number);
}

void TForm4::showGame(std::size_t index)
{
    game_ = index;
    gameFields_ = gameList_.game(index).fields;
    loaded_ = EditGame::load(gameList_, index);
    setGameFieldsEnabled(true);
    showText(Edit1, loaded_.title, kTitleLimit);
    // The drop-down list opens on the game's own genre, when the list offers it.
    ComboBox2->setCurrentIndex(
        ComboBox2->findText(Cp1251::toUnicode(loaded_.genre), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    showText(ComboBox2->lineEdit(), loaded_.genre, kGenreLimit);
    showText(Edit3, loaded_.date, kDateLimit);
    ListBox1->setCurrentRow(static_cast<int>(loaded_.difficulty));
    SpinEdit2->setValue(loaded_.discs);
}

void TForm4::showNoGame()
{
    game_.reset();
    // The difficulty row stays selected.
    Edit1->clear();
    ComboBox2->clearEditText();
    Edit3->clear();
    SpinEdit2->setValue(1);
    setGameFieldsEnabled(false);
}

void TForm4::setGameFieldsEnabled(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*>{Edit1, SpinEdit2, ListBox1, ComboBox2, Edit3})
        field->setEnabled(enabled);
}

EditGame::Values TForm4::shownValues() const
{
    Q_ASSERT(ListBox1->currentRow() >= 0);
    return {listText(Edit1->text(), loaded_.title), listText(ComboBox2->currentText(), loaded_.genre),
            static_cast<std::size_t>(ListBox1->currentRow()), listText(Edit3->text(), loaded_.date),
            SpinEdit2->value()};
}
