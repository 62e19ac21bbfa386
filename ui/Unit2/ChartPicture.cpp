#include "ChartPicture.h"

#include "io/AtomicFile.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace {

QByteArray svgOf(QWidget* chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(chart->size());
    // One pixel of the drawing is a CSS pixel, as browsers and drawing programs take it.
    svg.setResolution(96);
    svg.setViewBox(chart->rect());
    svg.setTitle(QStringLiteral("Игровая статистика"));
    {
        QPainter painter(&svg);
        chart->render(&painter);
    }
    return buffer.data();
}

QByteArray pngOf(QWidget* chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    chart->grab().save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

ChartPicture::ChartPicture(QWidget* chart, Dialogs& dialogs, ListFilePaths listFiles)
    : QObject(chart)
    , chart_(chart)
    , dialogs_(dialogs)
    , listFiles_(std::move(listFiles))
{
    auto* save = new QAction(QStringLiteral("Сохранить диаграмму…"), chart);
    save->setObjectName(QStringLiteral("SaveChart"));
    save->setIcon(QIcon(QStringLiteral(":/Unit2/Save.svg")));
    chart->addAction(save);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(save, &QAction::triggered, this, &ChartPicture::saveChosen);
}

IoResult ChartPicture::save(QWidget* chart, const QString& path)
{
    const bool svg = QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = svg ? svgOf(chart) : pngOf(chart);
    return writeFileAtomically(path,
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ChartPicture::saveChosen()
{
    const FileDialogOptions options{
        QStringLiteral("Сохранение диаграммы"),
        {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")},
        lastFile_.isEmpty() ? QStringLiteral("diagram.png") : lastFile_,
        QStringLiteral("png")};
    const std::optional<QString> path = dialogs_.chooseSaveFile(chart_, options);
    if (!path)
        return;
    lastFile_ = *path;
    if (const auto refusal = refusalToOverwriteList(*path, listFiles_())) {
        dialogs_.reportError(chart_, *refusal);
        return;
    }
    const IoResult written = save(chart_, *path);
    if (!written)
        dialogs_.reportError(chart_, written.error);
}
