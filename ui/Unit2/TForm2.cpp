#include "TForm2.h"

#include "ChartPicture.h"
#include "GenreTallyModel.h"
#include "PieChart.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "statistics/StatisticsReport.h"
#include "text/Cp1251.h"
#include "widgets/DesignLook.h"
#include "widgets/Dialogs.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureButton.h"
#include "widgets/ReportListView.h"
#include "widgets/ScreenFit.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TabChain.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>

namespace {

constexpr QSize kClientSize(664, 404);
constexpr int kGenreColumnWidth = 293;
constexpr int kCountColumnWidth = 97;

const QColor kOrange(255, 128, 0);
const QColor kStatusRed(255, 0, 0);
const QColor kStatusLime(0, 255, 0);
constexpr int kStatusPoints = 8;
constexpr int kWizardPoints = 9;

QFont msSansSerif(int points, bool bold = false)
{
    QFont font = DesignLook::msSansSerif(bold);
    font.setPointSize(points);
    return font;
}

ShadowLabel* shadowLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                         const QFont& font, int shadow)
{
    auto* label = control<ShadowLabel>(parent, name, text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setShadowColor(Qt::black);
    label->setShadowSize(shadow);
    return label;
}

// Moves the gauge on as the games are counted, by the time that has passed rather than by the games: every
// move is drawn at once, and drawing costs far more than counting a game. The gauge appears and moves only
// once the counting has taken a while, then at most every 50 ms; a computation that ends sooner never draws
// it.
class GaugeProgress final : public StatisticsProgress {
public:
    explicit GaugeProgress(QProgressBar& gauge)
        : gauge_(gauge)
    {}

    void begin(std::size_t steps) override
    {
        steps_ = steps;
        done_ = 0;
        gauge_.setRange(0, static_cast<int>(steps));
        gauge_.setValue(0);
        clock_.start();
        nextMove_ = kMoveInterval;
    }

    void advance() override
    {
        ++done_;
        // Reading the clock costs little, but not nothing: once in a while is enough.
        if (done_ % kStepsBetweenClockReadings != 0 || clock_.elapsed() < nextMove_)
            return;
        nextMove_ = clock_.elapsed() + kMoveInterval;
        gauge_.setValue(static_cast<int>(done_));
        if (!gauge_.isVisible()) {
            gauge_.show();
            gauge_.repaint();
        }
    }

private:
    static constexpr qint64 kMoveInterval = 50;
    static constexpr std::size_t kStepsBetweenClockReadings = 256;

    QProgressBar& gauge_;
    QElapsedTimer clock_;
    qint64 nextMove_ = 0;
    std::size_t steps_ = 0;
    std::size_t done_ = 0;
};

} // namespace

TForm2::TForm2(QWidget* mainWindow, const ListDocument& document, Dialogs& dialogs)
    : ChildWindow(mainWindow)
    , gameList_(document.list())
    , dialogs_(dialogs)
    , reportName_(QStringLiteral("GamesLog.txt"))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Игровая статистика"));
    setFont(msSansSerif(8));
    closeOnEscape();
    createControls();
    resize(kClientSize);
    ScreenFit::fitToScreen(this, this, kClientSize);
    placeControls();
    chainTabOrder();
    const auto refreshShown = [this] {
        if (isVisible())
            FormActivate();
    };
    connect(&document, &ListDocument::stepSettled, this, [refreshShown](const IoResult& result) {
        if (!result)
            refreshShown();
    });
    connect(&document, &ListDocument::listReset, this, refreshShown);
}

TForm2::~TForm2() = default;

void TForm2::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/Unit2/Background.svg")).pixmap(60, 60));
    Image1->setScaledContents(true);

    Chart1 = control<PieChart>(this, "Chart1");
    Chart1->setAccessibleName(QStringLiteral("Диаграмма жанров"));
    new ChartPicture(Chart1, dialogs_);

    Gauge1 = control<QProgressBar>(this, "Gauge1");
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setFont(DesignLook::arialPoints(7, true));
    QPalette gaugePalette = Gauge1->palette();
    gaugePalette.setColor(QPalette::Base, Qt::black);
    gaugePalette.setColor(QPalette::Window, Qt::black);
    gaugePalette.setColor(QPalette::Highlight, QColor(0, 128, 255));
    gaugePalette.setColor(QPalette::Text, Qt::white);
    gaugePalette.setColor(QPalette::HighlightedText, Qt::white);
    Gauge1->setPalette(gaugePalette);
    Gauge1->setAccessibleName(QStringLiteral("Подсчёт статистики"));
    // A gauge that has not run yet reads as nothing done rather than as Qt's -1.
    Gauge1->setValue(0);
    Gauge1->hide();

    model_ = new GenreTallyModel(this);
    ListView1 = control<ReportListView>(this, "ListView1", DesignLook::arialPoints(8));
    ListView1->setModel(model_);
    ListView1->setColumnWidth(0, kGenreColumnWidth);
    ListView1->setColumnWidth(1, kCountColumnWidth);
    ListView1->setAccessibleName(QStringLiteral("Жанры"));

    createReport();

    connect(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

void TForm2::createReport()
{
    RxLabel1 =
        shadowLabel(this, "RxLabel1", QStringLiteral("Отчёт"), kOrange, DesignLook::arialPoints(14, true), 2);
    Bevel1 = control<QFrame>(this, "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const QFont captionFont = DesignLook::arialPoints(8, true);
    const QFont numberFont = msSansSerif(8, true);
    const auto caption = [&](const char* name, const QString& text, ShadowLabel* value) {
        ShadowLabel* label = shadowLabel(this, name, text, kOrange, captionFont, 1);
        label->setBuddy(value);
        return label;
    };
    LbStatus = shadowLabel(this, "LbStatus", QStringLiteral("none"), Qt::white,
                           DesignLook::arialPoints(kStatusPoints, true), 1);
    lbscore = shadowLabel(this, "lbscore", QStringLiteral("0"), Qt::white, numberFont, 1);
    lbgames = shadowLabel(this, "lbgames", QStringLiteral("0"), Qt::white, numberFont, 1);
    lbgenre = shadowLabel(this, "lbgenre", QStringLiteral("0"), Qt::white, numberFont, 1);
    RxLabel2 = caption("RxLabel2", QStringLiteral("Ваш статус:"), LbStatus);
    RxLabel3 = caption("RxLabel3", QStringLiteral("Очки:"), lbscore);
    RxLabel4 = caption("RxLabel4", QStringLiteral("Количество игр:"), lbgames);
    RxLabel5 = caption("RxLabel5", QStringLiteral("Количество жанров:"), lbgenre);

    BitBtn3 = pictureButton(this, "BitBtn3", QStringLiteral("Сохранить"),
                            QIcon(QStringLiteral(":/Unit2/Save.svg")));
    BitBtn3->setToolTip(QStringLiteral("Сохранить статистику в файл"));
    BitBtn1 =
        pictureButton(this, "BitBtn1", QStringLiteral("Закрыть"), QIcon(QStringLiteral(":/Unit2/Close.svg")));
}

// The chart across the top and the genre list below it on the left grow with the window; the gauge lies over
// the chart's foot, which is hidden while the gauge shows. The report with its buttons keeps its distance
// from the bottom right corner.
void TForm2::placeControls()
{
    const int wider = width() - kClientSize.width();
    const int taller = height() - kClientSize.height();
    // Shorter than designed, on a small screen, the genre list gives way and the pie keeps its room.
    const int chartTaller = std::max(taller, 0);
    Image1->setGeometry(rect());
    Chart1->setGeometry(8, 4, 648 + wider, 228 + chartTaller);
    Gauge1->setGeometry(8, 219 + chartTaller, 337 + wider, 13);
    ListView1->setGeometry(8, 236 + chartTaller, 410 + wider, 162 + std::min(taller, 0));

    const auto fromCorner = [wider, taller](int x, int y, int width, int height) {
        return QRect(x + wider, y + taller, width, height);
    };
    RxLabel1->setGeometry(fromCorner(426, 268, 230, 23));
    Bevel1->setGeometry(fromCorner(426, 295, 230, 75));
    // Each caption, as wide as its text, ends 6 pixels before its value; the status row has room for the
    // status's 9-point size.
    const auto captionEndingAt549 = [&fromCorner](ShadowLabel* caption, int y) {
        const int width = caption->sizeHint().width();
        caption->setGeometry(fromCorner(549 - width, y, width, 13));
    };
    captionEndingAt549(RxLabel2, 302);
    LbStatus->setGeometry(fromCorner(555, 301, 92, 15));
    captionEndingAt549(RxLabel3, 318);
    lbscore->setGeometry(fromCorner(555, 318, 92, 13));
    captionEndingAt549(RxLabel4, 334);
    lbgames->setGeometry(fromCorner(555, 334, 92, 13));
    captionEndingAt549(RxLabel5, 350);
    lbgenre->setGeometry(fromCorner(555, 350, 92, 13));
    BitBtn3->setGeometry(fromCorner(489, 374, 83, 24));
    BitBtn1->setGeometry(fromCorner(576, 374, 80, 24));
}

void TForm2::FormActivate()
{
    // The chart and the list are hidden while the figures are counted, which would pass their focus on to the
    // buttons; the window opens with the focus on the chart, the first control of its tab order.
    QWidget* const focused = focusWidget() ? focusWidget() : Chart1;
    model_->clear();
    Chart1->hide();
    ListView1->hide();
    Chart1->clear();

    // The gauge shows itself if the counting takes long enough to be seen. An empty list tells it nothing and
    // gives empty figures with the lowest status.
    GaugeProgress progress(*Gauge1);
    statistics_ = CalculateStatistics(gameList_, &progress);
    model_->setTally(statistics_.genreTally);
    Chart1->showTally(statistics_.genreTally);
    // With no games the status keeps the colour and size it was last drawn in.
    if (statistics_.gamesCount > 0) {
        const bool wizard = statistics_.status.rank() == StatusRank::kHighest;
        QFont font = LbStatus->font();
        font.setPointSize(wizard ? kWizardPoints : kStatusPoints);
        LbStatus->setFont(font);
        LbStatus->setTextColor(wizard ? kStatusLime : kStatusRed);
    }
    LbStatus->setText(Cp1251::toUnicode(statistics_.status.title()));
    lbscore->setText(QString::number(statistics_.score));
    lbgames->setText(QString::number(statistics_.gamesCount));
    lbgenre->setText(QString::number(statistics_.genresCount));

    Gauge1->hide();
    Chart1->show();
    ListView1->show();
    focused->setFocus();
}

void TForm2::showEvent(QShowEvent* event)
{
    // Each showing starts on the chart, whichever control had the focus when the window closed.
    if (!event->spontaneous())
        Chart1->setFocus();
    ChildWindow::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    Chart1->clear();
    ChildWindow::closeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    placeControls();
    FormCanResize();
    ChildWindow::resizeEvent(event);
}

// From the first resize on, the genre column takes all the width that the count column leaves.
void TForm2::FormCanResize()
{
    ListView1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// The figures of the report come after the window's own controls, so that a screen reader reaches them too.
void TForm2::chainTabOrder()
{
    for (ShadowLabel* figure : {LbStatus, lbscore, lbgames, lbgenre})
        figure->setFocusPolicy(Qt::TabFocus);
    setTabChain({Chart1, BitBtn3, BitBtn1, ListView1, LbStatus, lbscore, lbgames, lbgenre});
}

void TForm2::BitBtn1Click()
{
    close();
}

void TForm2::BitBtn3Click()
{
    if (model_->rowCount() == 0)
        return;
    FileDialogOptions options;
    options.nameFilters = {QStringLiteral("TextFile (*.txt)"), QStringLiteral("Другие файлы (*)")};
    options.proposedName = reportName_;
    options.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> path = dialogs_.chooseSaveFile(this, options);
    if (!path)
        return;
    reportName_ = *path;
    const IoResult written = WriteStatisticsReport(*path, statistics_);
    if (!written)
        dialogs_.reportError(this, written.error);
}
