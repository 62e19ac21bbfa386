#include "PieChart.h"

#include "PieChartAccessible.h"
#include "widgets/AccessibleFactory.h"

#include "text/Cp1251.h"
#include "widgets/DesignLook.h"
#include "widgets/ItemFocusDelegate.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The pie keeps its size whatever the size of the chart.
constexpr double kRadiusX = 90;
constexpr double kRadiusY = 65;
// How thick the tilted pie looks from above.
constexpr double kDepth = 16;
// Where the first slice starts, in degrees counter-clockwise from three o'clock.
constexpr double kFirstAngle = 55;
constexpr double kPullOut = 0.4;
constexpr double kArrowLength = 10;
constexpr int kBevelWidth = 2;
// Room kept between two marks and around a mark's text.
constexpr double kMarkGap = 2;
constexpr double kMarkPaddingX = 3;
constexpr double kMarkPaddingY = 1;

const QColor kOutline(0, 0, 255);
const QColor kMarkFrame(0, 112, 223);
const QColor kArrow(128, 128, 192);
// A pie of nothing is drawn whole, in a colour that no genre gets.
const QColor kNothing(214, 214, 214);

// Slices take these colours in turn, so the same place in the pie always has the same colour. There are as
// many as a pie can have slices, twenty genres of at least 5 % and the others, so neighbours always differ.
const std::array<QColor, 21> kPalette = {
    QColor(235, 64, 52),  QColor(58, 170, 72),   QColor(255, 204, 41),  QColor(52, 120, 230),
    QColor(255, 140, 26), QColor(156, 82, 214),  QColor(40, 190, 200),  QColor(232, 92, 170),
    QColor(150, 200, 50), QColor(168, 118, 72),  QColor(110, 140, 200), QColor(200, 40, 80),
    QColor(0, 150, 130),  QColor(250, 170, 130), QColor(90, 90, 190),   QColor(170, 170, 170),
    QColor(120, 70, 30),  QColor(255, 120, 210), QColor(70, 200, 140),  QColor(210, 200, 90),
    QColor(100, 60, 150),
};

double radians(double degrees)
{
    return qDegreesToRadians(degrees);
}

// The point of the ellipse inscribed in rect at the given angle; screen y grows downwards.
QPointF onEllipse(const QRectF& rect, double degrees)
{
    return rect.center() + QPointF(rect.width() / 2 * std::cos(radians(degrees)),
                                   -rect.height() / 2 * std::sin(radians(degrees)));
}

} // namespace

// A genre from a damaged list can be megabytes long: the mark shows its beginning, as the genre list does.
QString PieChart::markText(const PieSlice& slice)
{
    const QString label = Cp1251::toShown(slice.label);
    if (slice.share.empty())
        return label;
    return label + QLatin1Char(' ') + QString::fromLatin1(slice.share) + QLatin1Char('%');
}

struct PieChart::Layout {
    struct Shape {
        QColor colour;
        QRectF top;
        QPainterPath surface;
        // The parts of the side that face the viewer: the rim in front and the cut faces in a gap.
        QPainterPath rim;
        QPainterPath faces;
    };
    struct Mark {
        QString text;
        QRectF box;
        QPointF arrowFrom;
        QPointF arrowTo;
        // Whether the mark belongs to the right half of the pie.
        bool right;
    };

    // Where the pie's centre lies in the chart.
    QPointF origin;
    // Back to front.
    std::vector<Shape> shapes;
    std::vector<Mark> marks;

    bool onPie(const QPointF& at) const
    {
        const QPointF p = at - origin;
        return std::ranges::any_of(shapes, [&](const Shape& s) {
            return s.surface.contains(p) || s.rim.contains(p) || s.faces.contains(p);
        });
    }
};

namespace {

// The cut face of a slice at one angle: from the centre to the rim, down through the pie's depth.
void addFace(QPainterPath& faces, const QRectF& top, double degrees)
{
    const QPointF rim = onEllipse(top, degrees);
    const QPointF down(0, kDepth);
    faces.addPolygon(QPolygonF({top.center(), rim, rim + down, top.center() + down, top.center()}));
}

// The front part of the rim between two angles (180 to 360 degrees is the half that faces the viewer).
QPainterPath rimBetween(const QRectF& top, double from, double to)
{
    const QRectF bottom = top.translated(0, kDepth);
    QPainterPath rim;
    rim.arcMoveTo(top, from);
    rim.arcTo(top, from, to - from);
    rim.arcTo(bottom, to, from - to);
    rim.closeSubpath();
    return rim;
}

// Stacks the marks of one side of the pie from top to bottom, each as near to where it wants to be as the
// others and the room between top and bottom allow, so that none covers another.
template <typename Mark> void stackMarks(std::vector<Mark*>& side, double top, double bottom)
{
    std::ranges::stable_sort(side, {}, [](const Mark* m) { return m->box.center().y(); });
    double nextTop = top;
    for (Mark* mark : side) {
        mark->box.moveTop(std::max(mark->box.top(), nextTop));
        nextTop = mark->box.bottom() + kMarkGap;
    }
    double nextBottom = bottom;
    for (auto it = side.rbegin(); it != side.rend(); ++it) {
        Mark* mark = *it;
        mark->box.moveBottom(std::min(mark->box.bottom(), nextBottom));
        nextBottom = mark->box.top() - kMarkGap;
    }
}

// How far the pie reaches to one side within a band of heights: its right edge for marks on the right, its
// left edge for marks on the left; nothing where the band passes above or below it. The pie is given by the
// outlines of its parts: within the band, a region reaches furthest at a point of its outline, so no union
// of the parts is needed.
std::optional<double> pieEdge(const std::vector<QPolygonF>& outline, double top, double bottom, bool right)
{
    std::optional<double> edge;
    const auto reach = [&](double x) { edge = !edge ? x : right ? std::max(*edge, x) : std::min(*edge, x); };
    for (const QPolygonF& polygon : outline) {
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            QPointF a = polygon[i];
            QPointF b = polygon[(i + 1) % polygon.size()];
            if (a.y() > b.y())
                std::swap(a, b);
            if (b.y() < top || a.y() > bottom)
                continue;
            // The part of the side within the band ends where the side leaves it.
            const auto xAt = [&](double y) {
                return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            };
            reach(a.y() >= top ? a.x() : xAt(top));
            reach(b.y() <= bottom ? b.x() : xAt(bottom));
        }
    }
    return edge;
}

// Puts the marks in two columns, those of the right half of the pie right of its centre and the others left
// of it, each column stacked within the chart's height, every mark beside the pie at its own height and
// within the chart's width. The arrow then runs from the slice to the side of the mark that faces it.
template <typename Mark>
void placeMarks(std::vector<Mark>& marks, const std::vector<QPolygonF>& pie, const QRectF& inside)
{
    std::vector<Mark*> columns[2];
    for (Mark& mark : marks)
        columns[mark.right ? 1 : 0].push_back(&mark);
    for (auto& column : columns) {
        stackMarks(column, inside.top(), inside.bottom());
        for (Mark* mark : column) {
            QRectF& box = mark->box;
            const auto edge = pieEdge(pie, box.top() - kMarkGap, box.bottom() + kMarkGap, mark->right);
            if (mark->right) {
                box.moveLeft(std::max({box.left(), kMarkGap, edge.value_or(0) + kMarkGap}));
                box.moveLeft(std::min(box.left(), std::max(kMarkGap, inside.right() - box.width())));
            } else {
                box.moveRight(std::min({box.right(), -kMarkGap, edge.value_or(0) - kMarkGap}));
                box.moveRight(std::max(box.right(), std::min(-kMarkGap, inside.left() + box.width())));
            }
            mark->arrowTo = QPointF(mark->right ? box.left() : box.right(), box.center().y());
        }
    }
}

} // namespace

PieChart::PieChart(QWidget* parent)
    : QWidget(parent)
    , pieCursor_(Qt::PointingHandCursor)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    AccessibleFactory::describe<PieChartAccessible, PieChart>();
}

void PieChart::showTally(const GenreTally& tally)
{
    slices_ = PieSlices(tally);
    forgetLayout();
    PieChartAccessible::announceSlices(this);
}

void PieChart::clear()
{
    slices_.clear();
    forgetLayout();
    PieChartAccessible::announceSlices(this);
}

std::vector<QRectF> PieChart::markFrames()
{
    std::vector<QRectF> frames;
    if (slices_.empty())
        return frames;
    const Layout& pie = layout();
    for (const Layout::Mark& mark : pie.marks)
        frames.push_back(mark.box.translated(pie.origin));
    return frames;
}

void PieChart::setPieCursor(const QCursor& cursor)
{
    pieCursor_ = cursor;
    if (overPie_)
        setCursor(pieCursor_);
}

QSize PieChart::minimumSizeHint() const
{
    return {static_cast<int>(4 * kRadiusX), static_cast<int>(2 * kRadiusY + kDepth)};
}

void PieChart::forgetLayout()
{
    layout_.reset();
    if (overPie_) {
        overPie_ = false;
        unsetCursor();
    }
    update();
}

const PieChart::Layout& PieChart::layout()
{
    if (layout_)
        return *layout_;
    auto built = std::make_shared<Layout>();
    std::size_t total = 0;
    for (const PieSlice& slice : slices_)
        total += slice.value;
    const QFontMetricsF metrics(DesignLook::arial(12, true));

    double start = kFirstAngle;
    for (std::size_t i = 0; i < slices_.size(); ++i) {
        const PieSlice& slice = slices_[i];
        const double span = total > 0 ? 360.0 * static_cast<double>(slice.value) / static_cast<double>(total)
                                      : 360.0 / static_cast<double>(slices_.size());
        const double end = start + span;
        const double middle = start + span / 2;
        const double cosMiddle = std::cos(radians(middle));
        const double sinMiddle = std::sin(radians(middle));
        const QPointF offset =
            slice.pulledOut ? QPointF(kPullOut * kRadiusX * cosMiddle, -kPullOut * kRadiusY * sinMiddle)
                            : QPointF();

        Layout::Shape shape;
        shape.colour = total > 0 ? kPalette[i % kPalette.size()] : kNothing;
        shape.top = QRectF(offset.x() - kRadiusX, offset.y() - kRadiusY, 2 * kRadiusX, 2 * kRadiusY);
        const bool whole = span >= 360.0;
        if (whole) {
            shape.surface.addEllipse(shape.top);
        } else {
            shape.surface.moveTo(shape.top.center());
            shape.surface.arcTo(shape.top, start, span);
            shape.surface.closeSubpath();
            // A cut face shows only where it turns towards the viewer; inside the pie the rim and the
            // neighbours' surfaces, drawn later, cover it.
            if (std::cos(radians(start)) > 0)
                addFace(shape.faces, shape.top, start);
            if (std::cos(radians(end)) < 0)
                addFace(shape.faces, shape.top, end);
        }
        const double frontFrom = std::max(start, 180.0);
        const double frontTo = std::min(end, 360.0);
        if (frontTo > frontFrom)
            shape.rim = rimBetween(shape.top, frontFrom, frontTo);
        built->shapes.push_back(shape);

        Layout::Mark mark;
        mark.text = markText(slice);
        mark.right = cosMiddle >= 0;
        // Slices in front show their rim, so the arrow starts at its lower edge.
        mark.arrowFrom = onEllipse(shape.top, middle) + QPointF(0, kDepth * std::max(0.0, -sinMiddle));
        mark.arrowTo = mark.arrowFrom + kArrowLength * QPointF(cosMiddle, -sinMiddle);
        const QSizeF size =
            metrics.size(Qt::TextSingleLine, mark.text) + QSizeF(2 * kMarkPaddingX, 2 * kMarkPaddingY);
        // The mark lies beyond the arrow's end: beside it towards the sides, above or below it towards the
        // top and the bottom, centred on it only where the arrow points straight up, down or sideways.
        const auto beyond = [](double part) { return std::clamp(2 * part, -1.0, 1.0); };
        const QPointF centre = mark.arrowTo + QPointF(beyond(cosMiddle) * size.width() / 2,
                                                      -beyond(sinMiddle) * size.height() / 2);
        mark.box = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
        built->marks.push_back(mark);
        start = end;
    }
    // A slice pulled out towards the back is drawn first, one pulled out towards the viewer last.
    std::ranges::stable_sort(built->shapes, {}, [](const Layout::Shape& s) { return s.top.center().y(); });

    // The pie in the middle of the chart; the marks in two columns beside it, within the chart's frame.
    // The curves are cut into straight sides at sixteen times the size, so that they follow the arcs to a
    // few hundredths of a pixel.
    constexpr double kFine = 16;
    std::vector<QPolygonF> pie;
    for (const Layout::Shape& shape : built->shapes) {
        for (const QPainterPath* part : {&shape.surface, &shape.rim, &shape.faces}) {
            for (const QPolygonF& polygon : part->toSubpathPolygons(QTransform::fromScale(kFine, kFine)))
                pie.push_back(QTransform::fromScale(1 / kFine, 1 / kFine).map(polygon));
        }
    }
    // The pie's centre is the chart's, its depth counted, wherever the largest slice stands out.
    const QPointF centre = QRectF(rect()).center() - QPointF(0, kDepth / 2);
    built->origin = QPointF(std::round(centre.x()), std::round(centre.y()));
    const QRectF inside = QRectF(rect())
                              .adjusted(kBevelWidth + kMarkGap, kBevelWidth + kMarkGap,
                                        -kBevelWidth - kMarkGap, -kBevelWidth - kMarkGap)
                              .translated(-built->origin);
    placeMarks(built->marks, pie, inside);
    layout_ = std::move(built);
    return *layout_;
}

void PieChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), background_);
    qDrawShadePanel(&painter, rect(), palette(), true, kBevelWidth);
    // The chart takes the keyboard focus first in its window; a frame inside the bevel shows it.
    if (hasFocus())
        ItemFocusDelegate::drawFocusFrame(
            painter, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth), palette(), false);
    if (slices_.empty())
        return;

    const Layout& pie = layout();
    painter.setClipRect(rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(pie.origin);
    painter.setPen(QPen(kOutline, 1));
    for (const Layout::Shape& shape : pie.shapes) {
        painter.setBrush(shape.colour.darker(150));
        painter.drawPath(shape.faces);
    }
    for (const Layout::Shape& shape : pie.shapes) {
        // Lit from the front left, so the rim reads as round.
        QLinearGradient shade(shape.top.left(), 0, shape.top.right(), 0);
        shade.setColorAt(0, shape.colour.darker(170));
        shade.setColorAt(0.35, shape.colour.darker(112));
        shade.setColorAt(1, shape.colour.darker(210));
        painter.setBrush(shade);
        painter.drawPath(shape.rim);
    }
    for (const Layout::Shape& shape : pie.shapes) {
        painter.setBrush(shape.colour);
        painter.drawPath(shape.surface);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kArrow, 1));
    for (const Layout::Mark& mark : pie.marks)
        painter.drawLine(mark.arrowFrom, mark.arrowTo);
    painter.setFont(DesignLook::arial(12, true));
    for (const Layout::Mark& mark : pie.marks) {
        painter.setPen(QPen(kMarkFrame, 1, Qt::DashLine));
        painter.drawRect(mark.box);
        painter.setPen(Qt::black);
        painter.drawText(mark.box, Qt::AlignCenter, mark.text);
    }
}

void PieChart::resizeEvent(QResizeEvent*)
{
    static const QPixmap picture = QIcon(QStringLiteral(":/Unit2/ChartBackground.svg")).pixmap(60, 60);
    background_ = picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    forgetLayout();
}

void PieChart::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = !slices_.empty() && layout().onPie(event->position());
    if (over == overPie_)
        return;
    overPie_ = over;
    if (over)
        setCursor(pieCursor_);
    else
        unsetCursor();
}

void PieChart::leaveEvent(QEvent*)
{
    if (overPie_) {
        overPie_ = false;
        unsetCursor();
    }
}
