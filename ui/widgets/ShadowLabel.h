#pragma once

#include <QColor>
#include <QWidget>

// A caption with a drop shadow, drawn straight onto whatever lies behind it; one line unless it wraps words.
class ShadowLabel final : public QWidget {
    Q_OBJECT

public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    // How far the shadow lies from the text, in pixels, towards its corner (below right unless set).
    int shadowSize() const { return shadowSize_; }
    void setShadowSize(int pixels);
    enum class ShadowCorner { BelowRight, BelowLeft, AboveLeft, AboveRight };
    void setShadowCorner(ShadowCorner corner);
    void setAlignment(Qt::Alignment alignment);
    // Breaks the text into lines at word boundaries to fit the label's width.
    void setWordWrap(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColor_ = Qt::black;
    QColor shadowColor_ = Qt::white;
    int shadowSize_ = 2;
    ShadowCorner shadowCorner_ = ShadowCorner::BelowRight;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
};
