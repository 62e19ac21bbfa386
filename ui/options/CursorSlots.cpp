/*
 * Renders the program's seven cursors from SVG resources into 32-pixel pixmaps once, in load(),
 * and hands them out by slot number. cursor() maps slot 1 to cursors_[0] up to slot 7 to
 * cursors_[6], and asserts that load() has run.
 */
#include "CursorSlots.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cassert>

namespace {

constexpr int kCursorSize = 32;

struct CursorPicture {
    const char* resource;
    QPoint hotSpot;
};

// By slot: the mouse figures point with their nose, the arrows with their tip.
constexpr std::array<CursorPicture, CursorSlots::kLastSlot> kPictures = {{
    {"CURSOR1", {2, 2}},
    {"CURSOR2", {2, 2}},
    {"CURSOR3", {2, 2}},
    {"CURSOR4", {2, 2}},
    {"CURSOR_1", {0, 0}},
    {"CURSOR_2", {0, 0}},
    {"CURSOR_3", {0, 0}},
}};

// The picture is scaled to fill the transparent 32 by 32 pixmap, and the hot spot is given in
// pixmap pixels.
QCursor drawCursor(const CursorPicture& picture)
{
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/cursors/") + QLatin1String(picture.resource) +
                          QStringLiteral(".svg"));
    assert(renderer.isValid());
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return QCursor(pixmap, picture.hotSpot.x(), picture.hotSpot.y());
}

} // namespace

void CursorSlots::load()
{
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        cursors_[i] = drawCursor(kPictures[i]);
    loaded_ = true;
}

const QCursor& CursorSlots::cursor(int slot) const
{
    assert(loaded_ && slot >= kFirstSlot && slot <= kLastSlot);
    // Slot 5 reads cursors_[4].
    return cursors_[static_cast<std::size_t>(slot - kFirstSlot)];
}
