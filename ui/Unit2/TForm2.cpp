#include "TForm2.h"

#include "ChartPicture.h"
#include "GenreTallyModel.h"
#include "PieChart.h"
#include "list/GameList.h"
#include "statistics/StatisticsReport.h"
#include "text/Cp1251.h"
#include "widgets/DesignLook.h"
#include "widgets/Dialogs.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureButton.h"
#include "widgets/ReportListView.h"
#include "widgets/ShadowLabel.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {

constexpr QSize kClientSize(664, 404);
constexpr int kMargin = 8;
constexpr int kTopMargin = 4;
constexpr int kBottomMargin = 6;
constexpr int kReportWidth = 230;
constexpr int kListHeight = 162;
constexpr int kGaugeHeight = 13;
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

// Widgets that disappear while the figures are computed keep their place, so nothing moves meanwhile.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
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

TForm2::TForm2(QWidget* mainWindow, GameList& gameList, Dialogs& dialogs)
    : ChildWindow(mainWindow)
    , gameList_(gameList)
    , dialogs_(dialogs)
    , reportName_(QStringLiteral("GamesLog.txt"))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Игровая статистика"));
    setFont(msSansSerif(8));
    createControls();
    resize(kClientSize);
    setMinimumSize(kClientSize);
    closeOnEscape();
}

TForm2::~TForm2() = default;

void TForm2::createControls()
{
    Image1 = control<QLabel>(this, "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/Unit2/Background.svg")).pixmap(60, 60));
    Image1->setScaledContents(true);

    Chart1 = control<PieChart>(this, "Chart1");
    Chart1->setAccessibleName(QStringLiteral("Диаграмма жанров"));
    keepPlaceWhenHidden(Chart1);
    new ChartPicture(Chart1, dialogs_);

    Gauge1 = control<QProgressBar>(this, "Gauge1");
    Gauge1->setFixedHeight(kGaugeHeight);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setFont(DesignLook::arialPoints(7, true));
    QPalette gaugePalette = Gauge1->palette();
    gaugePalette.setColor(QPalette::Base, Qt::black);
    gaugePalette.setColor(QPalette::Window, Qt::black);
    gaugePalette.setColor(QPalette::Highlight, QColor(0, 128, 255));
    gaugePalette.setColor(QPalette::Text, Qt::white);
    gaugePalette.setColor(QPalette::HighlightedText, Qt::white);
    Gauge1->setPalette(gaugePalette);
    keepPlaceWhenHidden(Gauge1);
    Gauge1->setAccessibleName(QStringLiteral("Подсчёт статистики"));
    // A gauge that has not run yet reads as nothing done rather than as Qt's -1.
    Gauge1->setValue(0);
    Gauge1->hide();

    model_ = new GenreTallyModel(this);
    ListView1 = control<ReportListView>(this, "ListView1", DesignLook::arialPoints(8));
    ListView1->setModel(model_);
    ListView1->setColumnWidth(0, kGenreColumnWidth);
    ListView1->setColumnWidth(1, kCountColumnWidth);
    ListView1->setFixedHeight(kListHeight);
    ListView1->setAccessibleName(QStringLiteral("Жанры"));
    keepPlaceWhenHidden(ListView1);

    auto* gaugeRow = new QHBoxLayout;
    // The gauge takes this share of the list's width at every size.
    gaugeRow->addWidget(Gauge1, 337);
    gaugeRow->addStretch(410 - 337);

    // The gauge lies over the foot of the chart's place, which is hidden while the gauge is shown, so the pie
    // has all the height above the list.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, kTopMargin, kMargin, kBottomMargin);
    grid->setHorizontalSpacing(kMargin);
    grid->setVerticalSpacing(4);
    grid->addWidget(Chart1, 0, 0, 2, 2);
    grid->addLayout(gaugeRow, 1, 0);
    grid->addWidget(ListView1, 2, 0);
    grid->addWidget(createReportBlock(), 1, 1, 2, 1, Qt::AlignBottom);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);

    setTabOrder(Chart1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn1);
    setTabOrder(BitBtn1, ListView1);

    connect(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* TForm2::createReportBlock()
{
    auto* block = new QWidget(this);
    block->setFixedWidth(kReportWidth);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    column->addWidget(shadowLabel(block, "RxLabel1", QStringLiteral("Отчёт"), kOrange,
                                  DesignLook::arialPoints(14, true), 2),
                      0, Qt::AlignLeft);

    auto* frame = control<QFrame>(block, "Bevel1");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* rows = new QGridLayout(frame);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(3);
    const QFont captionFont = DesignLook::arialPoints(8, true);
    const QFont numberFont = msSansSerif(8, true);
    LbStatus = shadowLabel(frame, "LbStatus", QStringLiteral("none"), Qt::white,
                           DesignLook::arialPoints(kStatusPoints, true), 1);
    lbscore = shadowLabel(frame, "lbscore", QStringLiteral("0"), Qt::white, numberFont, 1);
    lbgames = shadowLabel(frame, "lbgames", QStringLiteral("0"), Qt::white, numberFont, 1);
    lbgenre = shadowLabel(frame, "lbgenre", QStringLiteral("0"), Qt::white, numberFont, 1);
    const std::array<std::pair<QString, ShadowLabel*>, 4> lines = {{
        {QStringLiteral("Ваш статус:"), LbStatus},
        {QStringLiteral("Очки:"), lbscore},
        {QStringLiteral("Количество игр:"), lbgames},
        {QStringLiteral("Количество жанров:"), lbgenre},
    }};
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const auto& [caption, value] = lines[static_cast<std::size_t>(row)];
        const QByteArray name = "RxLabel" + QByteArray::number(row + 2);
        ShadowLabel* captionLabel = shadowLabel(frame, name.constData(), caption, kOrange, captionFont, 1);
        captionLabel->setBuddy(value);
        rows->addWidget(captionLabel, row, 0, Qt::AlignRight);
        rows->addWidget(value, row, 1, Qt::AlignLeft);
    }
    rows->setColumnStretch(1, 1);
    column->addWidget(frame);

    BitBtn3 = pictureButton(block, "BitBtn3", QStringLiteral("Сохранить"),
                            QIcon(QStringLiteral(":/Unit2/Save.svg")));
    BitBtn3->setToolTip(QStringLiteral("Сохранить статистику в файл"));
    BitBtn1 = pictureButton(block, "BitBtn1", QStringLiteral("Закрыть"),
                            QIcon(QStringLiteral(":/Unit2/Close.svg")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn1);
    column->addLayout(buttons);
    return block;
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

void TForm2::closeEvent(QCloseEvent* event)
{
    Chart1->clear();
    ChildWindow::closeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    Image1->setGeometry(rect());
    Image1->lower();
    FormCanResize();
    ChildWindow::resizeEvent(event);
}

// From the first resize on, the genre column takes all the width that the count column leaves.
void TForm2::FormCanResize()
{
    ListView1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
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
