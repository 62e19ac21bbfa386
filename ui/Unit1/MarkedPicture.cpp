#include "MarkedPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn at each size a menu asks for: 16 pixels, and twice that on a screen of double density.
constexpr int kSizes[] = {16, 32};

QPixmap ticked(const QIcon& picture, int size)
{
    QPixmap canvas(size, size);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(&painter, canvas.rect());
    painter.scale(size / 16.0, size / 16.0);
    QPainterPath tick;
    tick.moveTo(6.5, 10.5);
    tick.lineTo(9.5, 13.5);
    tick.lineTo(15, 6.5);
    // A white edge keeps the green tick visible on a picture of any colour.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0, 150, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return canvas;
}

} // namespace

namespace MarkedPicture {

QIcon withTick(const QIcon& picture)
{
    QIcon marked;
    for (const int size : kSizes)
        marked.addPixmap(ticked(picture, size));
    return marked;
}

} // namespace MarkedPicture
