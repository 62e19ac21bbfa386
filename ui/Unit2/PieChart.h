#pragma once

#include "statistics/StatisticsPie.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <memory>

// The genre pie of the statistics window: a tilted three-dimensional pie of fixed size over a grey-band
// background, each slice with a framed mark naming it and its share.
class PieChart final : public QWidget {
    Q_OBJECT

public:
    explicit PieChart(QWidget* parent = nullptr);

    // Shows the genres as the slices that PieSlices makes of them.
    void showTally(const GenreTally& tally);
    // Removes every slice; only the background stays.
    void clear();
    const std::vector<PieSlice>& slices() const { return slices_; }
    // What the mark of a slice reads: its label and its share.
    static QString markText(const PieSlice& slice);
    // Where the marks' frames are drawn, in the chart's coordinates.
    std::vector<QRectF> markFrames();

    // The cursor shown while the pointer is over the pie; elsewhere the chart shows its window's cursor.
    void setPieCursor(const QCursor& cursor);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Layout;

    const Layout& layout();
    void forgetLayout();

    std::vector<PieSlice> slices_;
    QPixmap background_;
    QCursor pieCursor_;
    bool overPie_ = false;
    // Built on demand for the current slices and size, since painting and every pointer move need it.
    std::shared_ptr<const Layout> layout_;
};
