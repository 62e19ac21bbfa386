#include "TForm3.h"

#include "FrameAnimator.h"
#include "LinkLabel.h"
#include "TitleFrames.h"
#include "UrlOpener.h"
#include "widgets/DesignLook.h"
#include "widgets/FocusFramedButton.h"
#include "widgets/NamedControl.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TabChain.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

constexpr QSize kClientSize(503, 231);
constexpr int kStartFrame = 6;

const QString kEmail = QStringLiteral("ludarium@example.org");
const QString kWebPage = QStringLiteral("www.example.org/ludarium");
const QString kIcqNumber = QStringLiteral("271828183");

const QColor kMaroon(128, 0, 0);
const QColor kLinkBlue(0, 0, 255);
const QColor kFieldSkyBlue(166, 202, 240);
const QColor kAppealBlue(4, 39, 206);
const QColor kOrange(255, 128, 0);
const QColor kMadeInGreen(0, 174, 0);
const QColor kCreditBlue(184, 208, 240);

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFont sizedFont(QStringList families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont timesNewRoman(int pixelSize, bool bold)
{
    // Liberation Serif has the metrics of Times New Roman.
    return sizedFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, pixelSize,
                     bold);
}

// Copperplate Gothic Bold is a broad engraved face of capitals and small capitals; where it is missing a bold
// serif in small capitals takes its place.
QFont copperplateGothicBold(int pixelSize)
{
    QFont font = sizedFont({QStringLiteral("Copperplate Gothic Bold"), QStringLiteral("Liberation Serif"),
                            QStringLiteral("DejaVu Serif")},
                           pixelSize, true);
    if (!font.exactMatch())
        font.setCapitalization(QFont::SmallCaps);
    return font;
}

QFont msSansSerif(int pixelSize, bool bold = false)
{
    QFont font = DesignLook::msSansSerif(bold);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TForm3::TForm3(QWidget* mainWindow, UrlOpener& urlOpener)
    : ChildWindow(mainWindow)
    , urlOpener_(urlOpener)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Информация о программе"));
    setWindowIcon(QIcon(QStringLiteral(":/unit3/icon.svg")));
    // Fixed size, with only a close button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    closeOnEscape();
    setFont(msSansSerif(11));
    createControls();
    paintDesignColours();
    placeControls();
    chainTabOrder();
    Button1->setFocus();

    connect(Label2, &LinkLabel::activated, this, &TForm3::Label2Click);
    connect(Label8, &LinkLabel::activated, this, &TForm3::Label8Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/unit3/background.svg")).pixmap(60, 60));
    Image1->setScaledContents(true);

    Bevel1 = control<QFrame>(this, "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    RxGIFAnimator1 = control<FrameAnimator>(this, "RxGIFAnimator1", drawTitleFrames(), 250ms);
    RxGIFAnimator1->setCurrentFrame(kStartFrame);

    RxLabel1 = control<ShadowLabel>(
        this, "RxLabel1",
        QStringLiteral("Все свои вопросы, замечания, пожелания, рекомендации, отзывы или вообще, что-либо "
                       "отличающееся от вирусов, присылайте на мыло.\n"
                       "Отдельное спасибо Вере Лисицыной, нарисовавшей для программы иконки и курсоры."));
    RxLabel1->setWordWrap(true);
    RxLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    RxLabel5 = control<QLabel>(this, "RxLabel5", QStringLiteral("E-mail: URL:"));
    RxLabel5->setWordWrap(true);
    RxLabel5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = control<LinkLabel>(this, "Label2", kEmail);
    Label8 = control<LinkLabel>(this, "Label8", kWebPage);
    // One label holds both captions, each beside its address; a screen reader reads its caption with each.
    Label2->setAccessibleName(QStringLiteral("E-mail: ") + kEmail);
    Label8->setAccessibleName(QStringLiteral("URL: ") + kWebPage);
    // Room for the focus frame around the address.
    for (LinkLabel* link : {Label2, Label8})
        link->setContentsMargins(2, 1, 2, 1);
    RxLabel3 = control<QLabel>(this, "RxLabel3", QStringLiteral("ICQ Uin:"));
    Edit1 = control<QLineEdit>(this, "Edit1", kIcqNumber);
    Edit1->setReadOnly(true);
    RxLabel3->setBuddy(Edit1);

    Label1 = control<QLabel>(
        this, "Label1",
        QStringLiteral("Чем больше писем Вы напишите, тем лучше будет третья версия этой программы !"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    // The label shows no accelerator, so its ampersand is an ampersand.
    Label3 = control<QLabel>(this, "Label3", QStringLiteral("Final & Last version of Ludarium 2!"));
    Label3->setAlignment(Qt::AlignCenter);
    RxLabel6 = control<QLabel>(this, "RxLabel6", QStringLiteral("made in\nTomsk"));
    RxLabel2 = control<ShadowLabel>(this, "RxLabel2", QStringLiteral("Создано командой Ludarium"));
    Button1 = control<FocusFramedButton>(this, "Button1", QStringLiteral("Выход"));
    // Enter presses it while it has the focus.
    Button1->setAutoDefault(true);
}

// The designed fonts and colours; the colours hold until start-up applies the stored colour scheme.
void TForm3::paintDesignColours()
{
    RxLabel1->setFont(msSansSerif(11));
    RxLabel1->setTextColor(Qt::black);
    RxLabel1->setShadowColor(kMaroon);
    RxLabel1->setShadowSize(1);

    for (QLabel* caption : {RxLabel5, RxLabel3}) {
        caption->setFont(DesignLook::arial(12, true));
        setTextColour(caption, DesignLook::kNavy);
    }
    for (LinkLabel* link : {Label2, Label8}) {
        link->setFont(DesignLook::arial(12, true));
        setTextColour(link, kLinkBlue);
        link->setCursor(Qt::CrossCursor);
    }
    Edit1->setFont(msSansSerif(11, true));
    QPalette field = Edit1->palette();
    field.setColor(QPalette::Base, kFieldSkyBlue);
    field.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(field);

    Label1->setFont(timesNewRoman(13, true));
    setTextColour(Label1, kAppealBlue);
    Label3->setFont(copperplateGothicBold(21));
    setTextColour(Label3, kOrange);

    RxLabel6->setFont(DesignLook::arial(10, true));
    setTextColour(RxLabel6, kMadeInGreen);
    RxLabel2->setFont(DesignLook::arial(12, true));
    RxLabel2->setTextColor(kCreditBlue);
    RxLabel2->setShadowColor(Qt::black);
    RxLabel2->setShadowSize(1);
}

// The title at the top centre; the text on the left and the contacts on the right under it; the appeal and
// the farewell line across the window; the town, the credit and "Выход" at the foot.
void TForm3::placeControls()
{
    Image1->setGeometry(QRect(QPoint(), kClientSize));
    const QSize title = RxGIFAnimator1->sizeHint();
    const QPoint titleAt((kClientSize.width() - title.width()) / 2, 6);
    RxGIFAnimator1->setGeometry(QRect(titleAt, title));
    Bevel1->setGeometry(RxGIFAnimator1->geometry().adjusted(-2, -2, 2, 2));

    RxLabel1->setGeometry(8, 68, 268, 84);

    // "E-mail:" and "URL:" stand on two lines, each beside its link.
    constexpr int contactsLeft = 284, linksLeft = 336, contactsTop = 72;
    const int line = QFontMetrics(RxLabel5->font()).lineSpacing();
    RxLabel5->setGeometry(contactsLeft, contactsTop, linksLeft - contactsLeft - 2, 2 * line);
    Label2->setGeometry(linksLeft - 2, contactsTop - 1, Label2->sizeHint().width(), line + 2);
    Label8->setGeometry(linksLeft - 2, contactsTop + line - 1, Label8->sizeHint().width(), line + 2);
    RxLabel3->setGeometry(contactsLeft, 115, 56, 21);
    Edit1->setGeometry(contactsLeft + 58, 115, 96, 21);

    Label1->setGeometry(40, 150, kClientSize.width() - 80, 34);
    Label3->setGeometry(0, 182, kClientSize.width(), 26);
    RxLabel6->setGeometry(8, 200, 90, 28);
    Button1->setGeometry(420, 202, 75, 25);
    // The credit ends a little before "Выход", right of the middle.
    const QSize credit = RxLabel2->sizeHint();
    RxLabel2->setGeometry(QRect(QPoint(Button1->x() - 8 - credit.width(), 210), credit));
}

void TForm3::chainTabOrder()
{
    setTabChain({Button1, Label2, Label8, Edit1});
}

void TForm3::Label2Click()
{
    urlOpener_.open(QUrl(QStringLiteral("mailto:") + Label2->text()));
}

void TForm3::Label8Click()
{
    urlOpener_.open(QUrl(QStringLiteral("http://") + Label8->text()));
}

void TForm3::Button1Click()
{
    close();
}
