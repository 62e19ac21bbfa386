#pragma once

#include <QColor>
#include <QLabel>

// A caption with a drop shadow, drawn straight onto whatever lies behind it; one line unless it wraps words.
// It is a QLabel for Qt's accessibility, which names a control by the label whose buddy it is and reads the
// label's text, but it draws its text itself, as plain text.
class ShadowLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    // How far the shadow lies from the text, in pixels, towards its corner (below right unless set).
    int shadowSize() const { return shadowSize_; }
    void setShadowSize(int pixels);
    enum class ShadowCorner { BelowRight, BelowLeft, AboveLeft, AboveRight };
    void setShadowCorner(ShadowCorner corner);

    // The control that this caption stands over, which a screen reader names by the caption. A value label of
    // the same kind keeps its value for its name; the reader reads the caption before it.
    void setBuddy(QWidget* buddy);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColor_ = Qt::black;
    QColor shadowColor_ = Qt::white;
    int shadowSize_ = 2;
    ShadowCorner shadowCorner_ = ShadowCorner::BelowRight;
};
