#include "TitleFrames.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QSize kFrameSize(295, 54);
constexpr int kFrameCount = 10;
// The shimmer's pattern repeats over this width; each frame moves it on by a tenth, so the tenth frame leads
// back to the first without a jump.
constexpr qreal kShimmerPeriod = 320;

const QColor kLetterGreen(20, 200, 40);
const QColor kDarkGreen(0, 105, 10);
const QColor kLightGreen(185, 255, 170);
const QColor kOutlineGreen(0, 70, 0);

// The letters' strokes as an opaque shape on a transparent ground.
QImage letterShape()
{
    QImage shape(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QSvgRenderer strokes(QStringLiteral(":/unit3/title.svg"));
    QPainter painter(&shape);
    strokes.render(&painter);
    return shape;
}

// The letter shape filled with a brush.
QImage paintedLetters(const QImage& shape, const QBrush& brush)
{
    QImage letters = shape;
    QPainter painter(&letters);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(letters.rect(), brush);
    return letters;
}

QBrush shimmer(int frame)
{
    const qreal start = kShimmerPeriod * frame / kFrameCount;
    // Slanted like the letters.
    QLinearGradient gradient(start, 0, start + kShimmerPeriod, kShimmerPeriod / 6);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setStops({{0.0, kLetterGreen},
                       {0.16, kDarkGreen},
                       {0.32, kLetterGreen},
                       {0.46, kLightGreen},
                       {0.6, kLetterGreen},
                       {1.0, kLetterGreen}});
    return gradient;
}

} // namespace

std::vector<QPixmap> drawTitleFrames()
{
    const QImage shape = letterShape();
    const QImage outline = paintedLetters(shape, kOutlineGreen);
    std::vector<QPixmap> frames;
    frames.reserve(kFrameCount);
    for (int frame = 0; frame < kFrameCount; ++frame) {
        QImage picture(kFrameSize, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.drawImage(QPoint(1, 1), outline);
        painter.drawImage(QPoint(0, 0), paintedLetters(shape, shimmer(frame)));
        painter.end();
        frames.push_back(QPixmap::fromImage(picture));
    }
    return frames;
}
