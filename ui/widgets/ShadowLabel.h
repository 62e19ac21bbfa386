#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>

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
    // the same kind is read with its caption before it ("Очки: 120").
    void setBuddy(QWidget* buddy);
    // The caption whose buddy this label is, if any.
    ShadowLabel* caption() const { return caption_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColor_ = Qt::black;
    QColor shadowColor_ = Qt::white;
    int shadowSize_ = 2;
    ShadowCorner shadowCorner_ = ShadowCorner::BelowRight;
    QPointer<ShadowLabel> caption_;
};
