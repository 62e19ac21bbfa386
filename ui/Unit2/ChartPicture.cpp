/*
 * Gives a chart widget a save command in its context menu and writes the chart, as drawn, to a PNG
 * or SVG file. The constructor makes this object a child of the chart and filters the chart's
 * events, so that a keyboard request opens the menu through openMenuByKeyboard. saveChosen gets a
 * path from Dialogs and refuses one that the list-file guard rejects. It then calls save, and
 * either reports the error or announces the saved file.
 */
#include "ChartPicture.h"

#include "io/AtomicFile.h"
#include "widgets/Announcements.h"
#include "widgets/Announcer.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QTimer>
#include <QWidget>

namespace {

// The SVG canvas and view box both equal the widget's size, so one drawing unit is one widget
// pixel.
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
    // grab() draws at the widget's device pixel ratio, so on a scaled screen the PNG has more
    // pixels than the widget.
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
    chart->installEventFilter(this);
}

// Shift+F10 opens the context menu, as the Menu key does. Opened by a key, the menu opens at the chart's
// middle with its first item highlighted, so that the keyboard is in the menu and a screen reader reads the
// item.
bool ChartPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != chart_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            openMenuByKeyboard();
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        openMenuByKeyboard();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ChartPicture::openMenuByKeyboard()
{
    QMenu menu(chart_);
    menu.addActions(chart_->actions());
    if (menu.actions().isEmpty())
        return;
    // The zero-length timer fires inside exec's event loop, so the menu is already open when its
    // first item is made active.
    QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(menu.actions().constFirst()); });
    menu.exec(chart_->mapToGlobal(chart_->rect().center()));
}

IoResult ChartPicture::save(QWidget* chart, const QString& path)
{
    // Only an .svg extension, in any letter case, chooses SVG; every other name, including one
    // without an extension, is written as PNG.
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
    // The name is remembered before the checks, so a refused or failed save still offers it next
    // time.
    lastFile_ = *path;
    if (const auto refusal = refusalToOverwriteList(*path, listFiles_())) {
        dialogs_.reportError(chart_, *refusal);
        return;
    }
    const IoResult written = save(chart_, *path);
    if (!written)
        dialogs_.reportError(chart_, written.error);
    else
        Announcer::say(chart_->window(), Announcements::saved(*path));
}
