#include "TForm6.h"

#include "commands/EntryRules.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"
#include "widgets/Announcer.h"
#include "widgets/ChangedListQuestion.h"
#include "widgets/ChoiceList.h"
#include "widgets/DesignLook.h"
#include "widgets/Dialogs.h"
#include "widgets/ListTextValidator.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureButton.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/TabChain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cassert>

namespace {

constexpr QSize kClientSize(502, 210);
constexpr int kFreeGenreLength = 25;
constexpr int kDiscDigits = 2;

const QColor kCaptionBlue(18, 49, 197);

QFrame* rule(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* frame = control<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QStringList shownTexts(const std::vector<Text>& entries)
{
    QStringList texts;
    for (const auto& entry : entries)
        texts.append(Cp1251::toUnicode(entry));
    return texts;
}

ChoiceList* choiceList(QWidget* parent, const char* name, const std::vector<Text>& entries)
{
    auto* list = control<ChoiceList>(parent, name);
    list->addItems(shownTexts(entries));
    list->setMaxVisibleItems(static_cast<int>(entries.size()));
    list->setCurrentIndex(-1);
    return list;
}

QLineEdit* entryField(QWidget* parent, const char* name)
{
    auto* field = control<QLineEdit>(parent, name);
    field->setValidator(new ListTextValidator(field));
    return field;
}

// The fields refuse every character that the list file cannot hold, so what they show always has its bytes.
Text listText(const QString& shown)
{
    const auto bytes = Cp1251::fromUnicode(shown);
    assert(bytes.has_value());
    return bytes.value_or(Text{});
}

void setCaptionColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Light blue input fields. Disabled ones keep the style's greyed text, so that they look disabled.
void paintField(QWidget* field, const QColor& text)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, DesignLook::kFieldBlue);
    palette.setColor(QPalette::Button, DesignLook::kFieldBlue);
    field->setPalette(palette);
    DesignLook::setEnabledColour(field, QPalette::Text, text);
    DesignLook::setEnabledColour(field, QPalette::ButtonText, text);
    field->setFont(DesignLook::arial(12, true));
}

// A tick chooses the second alternative of a field: it shows it and takes the focus there, while the first
// stays as it was but cannot be changed. Without the tick the first is back and the second hidden, its
// content kept.
void switchAlternative(QCheckBox* box, QWidget* first, QWidget* second)
{
    const bool ticked = box->isChecked();
    second->setVisible(ticked);
    first->setEnabled(!ticked);
    setCaptionColour(box, ticked ? DesignLook::kNavy : QColor(Qt::black));
    (ticked ? second : first)->setFocus();
}

} // namespace

TForm6::TForm6(QWidget* mainWindow, ListDocument& document, Dialogs& dialogs)
    : ChildWindow(mainWindow)
    , document_(document)
    , gameList_(document.list())
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Добваление новой игры"));
    setFixedSize(kClientSize);
    createControls();
    paintDesignColours();
    placeControls();
    chainTabOrder();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm6::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm6::CheckBox2Click);
}

void TForm6::focusTitleField()
{
    Edit1->setFocus();
}

void TForm6::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/Unit6/background.svg")).pixmap(60, 60));
    Image1->setScaledContents(true);
    Image2 = control<QLabel>(this, "Image2");
    Image2->setPixmap(QIcon(QStringLiteral(":/Unit6/title.svg")).pixmap(299, 35));
    Bevel1 = rule(this, "Bevel1", QFrame::HLine);
    Bevel2 = rule(this, "Bevel2", QFrame::VLine);
    Bevel3 = rule(this, "Bevel3", QFrame::VLine);
    Bevel4 = rule(this, "Bevel4", QFrame::HLine);

    RxLabel1 = control<ShadowLabel>(this, "RxLabel1", QStringLiteral("Название игры:"));
    RxLabel2 = control<ShadowLabel>(this, "RxLabel2", QStringLiteral("Жанр игры:"));
    RxLabel3 = control<ShadowLabel>(this, "RxLabel3", QStringLiteral("Дата прохождения:"));
    RxLabel4 = control<ShadowLabel>(this, "RxLabel4", QStringLiteral("Уровень сложности:"));
    RxLabel5 = control<ShadowLabel>(this, "RxLabel5", QStringLiteral("Количество дисков:"));

    Edit1 = entryField(this, "Edit1");
    ComboBox1 = choiceList(this, "ComboBox1", AddDialogGenres());
    CheckBox1 = control<QCheckBox>(this, "CheckBox1", QStringLiteral("Другой жанр:"));
    Edit2 = entryField(this, "Edit2");
    Edit2->setMaxLength(kFreeGenreLength);
    Edit2->hide();
    Edit3 = entryField(this, "Edit3");
    Edit3->setText(Cp1251::toUnicode(AddGame::kProposedDate));
    CheckBox2 = control<QCheckBox>(this, "CheckBox2", QStringLiteral("Другая дата:"));
    ComboBox2 = choiceList(this, "ComboBox2", AddGame::vagueDates());
    ComboBox2->hide();
    ComboBox3 = choiceList(this, "ComboBox3", DifficultyLevels());

    SpinEdit1 = control<SpinEdit>(this, "SpinEdit1");
    SpinEdit1->setRange(EntryRules::kMinDiscs, EntryRules::kMaxDiscs);
    SpinEdit1->setMaxLength(kDiscDigits);
    SpinEdit1->setValue(1);

    // A screen reader names each field by the caption over it, the alternatives by their check boxes.
    RxLabel1->setBuddy(Edit1);
    RxLabel2->setBuddy(ComboBox1);
    RxLabel3->setBuddy(Edit3);
    RxLabel4->setBuddy(ComboBox3);
    RxLabel5->setBuddy(SpinEdit1);
    Edit2->setAccessibleName(CheckBox1->text());
    ComboBox2->setAccessibleName(CheckBox2->text());

    Label4 = control<QLabel>(this, "Label4", QStringLiteral("Заполните все поля !"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->hide();

    // Enter presses only the button with the focus, and Escape neither: a slip of the finger in a field must
    // not add a game or drop the form.
    BitBtn1 =
        pictureButton(this, "BitBtn1", QStringLiteral("Добавить"), QIcon(QStringLiteral(":/Unit6/tick.svg")));
    BitBtn2 =
        pictureButton(this, "BitBtn2", QStringLiteral("Отмена"), QIcon(QStringLiteral(":/Unit6/cross.svg")));
}

// Three columns under the title: title and difficulty, genre, date; the disc count, the message line and the
// buttons below a rule across the dialog.
void TForm6::placeControls()
{
    constexpr int left = 10, middle = 178, right = 344, columnWidth = 148;
    Image1->setGeometry(QRect(QPoint(), kClientSize));
    Image2->setGeometry(101, 3, 299, 35);
    Bevel1->setGeometry(8, 39, 486, 2);
    Bevel2->setGeometry(166, 46, 2, 90);
    Bevel3->setGeometry(332, 46, 2, 90);
    Bevel4->setGeometry(8, 140, 486, 2);

    RxLabel1->setGeometry(left, 46, columnWidth, 18);
    Edit1->setGeometry(left, 66, columnWidth, 22);
    RxLabel4->setGeometry(left, 92, columnWidth, 18);
    ComboBox3->setGeometry(left, 112, columnWidth, 22);

    RxLabel2->setGeometry(middle, 46, columnWidth, 18);
    ComboBox1->setGeometry(middle, 66, columnWidth, 22);
    CheckBox1->setGeometry(middle, 92, CheckBox1->sizeHint().width(), 18);
    Edit2->setGeometry(middle, 112, columnWidth, 22);

    RxLabel3->setGeometry(right, 46, columnWidth, 18);
    Edit3->setGeometry(right, 66, columnWidth, 22);
    CheckBox2->setGeometry(right, 92, CheckBox2->sizeHint().width(), 18);
    ComboBox2->setGeometry(right, 112, columnWidth, 22);

    RxLabel5->setGeometry(left, 148, columnWidth, 18);
    SpinEdit1->setGeometry(left, 170, 48, 24);
    Label4->setGeometry(middle, 148, right + columnWidth - middle, 18);
    BitBtn1->setGeometry(middle + 19, 172, 110, 28);
    BitBtn2->setGeometry(right + 19, 172, 110, 28);
}

void TForm6::paintDesignColours()
{
    for (auto* label : {RxLabel1, RxLabel2, RxLabel3, RxLabel4, RxLabel5}) {
        label->setFont(DesignLook::arial(13, true));
        label->setTextColor(kCaptionBlue);
        label->setShadowColor(Qt::white);
        label->setShadowSize(2);
    }
    for (auto* box : {CheckBox1, CheckBox2}) {
        box->setFont(DesignLook::arial(12, true));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, kCaptionBlue);
        box->setPalette(palette);
        // A button fills its ground with the button colour unless told otherwise.
        box->setBackgroundRole(QPalette::Window);
        box->setAutoFillBackground(true);
    }
    for (QWidget* field :
         std::initializer_list<QWidget*>{Edit1, ComboBox1, Edit2, Edit3, ComboBox2, SpinEdit1})
        paintField(field, DesignLook::kNavy);
    paintField(ComboBox3, palette().color(QPalette::WindowText));

    Label4->setFont(DesignLook::arial(12, true));
    setCaptionColour(Label4, kCaptionBlue);
    for (auto* button : {BitBtn1, BitBtn2})
        button->setFont(DesignLook::arial(12, true));
}

void TForm6::chainTabOrder()
{
    setTabChain({Edit1, ComboBox1, CheckBox1, Edit2, CheckBox2, ComboBox2, ComboBox3, SpinEdit1, BitBtn1,
                 BitBtn2, Edit3});
}

void TForm6::BitBtn1Click()
{
    const auto decision = AddGame::decide(collectInput(), gameList_);
    switch (decision.verdict) {
    case AddGame::Verdict::ListFull:
        showMessage(AddGame::listFullMessage(gameList_));
        return;
    case AddGame::Verdict::Duplicate:
        showMessage(QStringLiteral("Игра уже присутствует в списке."));
        return;
    case AddGame::Verdict::Incomplete:
        showMessage(QStringLiteral("Заполните все поля !"));
        return;
    case AddGame::Verdict::Accepted:
        break;
    }
    Label4->hide();
    if (ChangedListQuestion::ask(this, dialogs_, document_, reloadList_) !=
        ChangedListQuestion::Verdict::Write)
        return;
    // The dialog closes once the file has the game; on a failure it stays open with what was typed.
    if (IoResult written = document_.add(decision.fields); !written || !(written = document_.settle())) {
        dialogs_.reportError(this, written.error);
        return;
    }
    resetFields();
    // The game added is the one chosen: the list gets the focus back on it, and a screen reader reads it.
    document_.select(gameList_.count() - 1);
    close();
}

void TForm6::BitBtn2Click()
{
    close();
}

void TForm6::CheckBox1Click()
{
    switchAlternative(CheckBox1, ComboBox1, Edit2);
}

void TForm6::CheckBox2Click()
{
    switchAlternative(CheckBox2, Edit3, ComboBox2);
}

AddGame::Input TForm6::collectInput() const
{
    AddGame::Input input;
    input.title = listText(Edit1->text());
    input.genreChoice = listText(ComboBox1->currentText());
    input.freeGenre = listText(Edit2->text());
    input.otherGenre = CheckBox1->isChecked();
    input.dateText = listText(Edit3->text());
    input.vagueDate = listText(ComboBox2->currentText());
    input.otherDate = CheckBox2->isChecked();
    input.difficulty = listText(ComboBox3->currentText());
    input.discs = SpinEdit1->value();
    return input;
}

void TForm6::showMessage(const QString& text)
{
    Label4->setText(text);
    Label4->show();
    // The focus stays on "Добавить": a screen reader would not read the line by itself.
    Announcer::say(this, text);
}

// The ticks, and with them which alternatives are shown, and the disc count stay for the next game.
void TForm6::resetFields()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->setText(Cp1251::toUnicode(AddGame::kProposedDate));
    for (auto* list : {ComboBox1, ComboBox2, ComboBox3})
        list->setCurrentIndex(-1);
}
