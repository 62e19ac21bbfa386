#include "TForm1.h"

#include "GameListModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <array>

namespace {

constexpr std::array<int, GameListModel::kColumnCount> kColumnWidths = {40, 179, 178, 158, 120, 48};

} // namespace

TForm1::TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , listFile_(programFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ludarium v 2.41"));
    createListView();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    listFile_.setWorkingListPath(listFile_.primaryListPath());
    listFile_.LoadListFile(gameList_);
}

void TForm1::createListView() {
    model_ = new GameListModel(gameList_, this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(model_);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setShowGrid(false);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    // Every row has the same height, so the view never measures 65,535 rows.
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < GameListModel::kColumnCount; ++column)
        ListView1->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
    setCentralWidget(ListView1);

    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
        gameList_.select(rows.isEmpty()
                             ? std::nullopt
                             : std::optional<std::size_t>(static_cast<std::size_t>(rows.front().row())));
    });
    connect(model_, &GameListModel::gameSelectionChanged, this, &TForm1::followListSelection);
}

void TForm1::followListSelection() {
    const auto selected = gameList_.selectedIndex();
    QItemSelectionModel* selection = ListView1->selectionModel();
    if (!selected) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(static_cast<int>(*selected), 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
