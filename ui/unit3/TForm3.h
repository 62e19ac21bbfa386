#pragma once

#include "widgets/ChildWindow.h"

class FrameAnimator;
class LinkLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ShadowLabel;
class UrlOpener;

// The about window: the program's name and version as an animation, a few lines to the user and the author's
// contact points, two of them links that the desktop opens. It holds no data and changes nothing.
class TForm3 final : public ChildWindow {
    Q_OBJECT

public:
    TForm3(QWidget* mainWindow, UrlOpener& urlOpener);

private:
    void createControls();
    void paintDesignColours();
    void placeControls();
    void chainTabOrder();

    void Label2Click();
    void Label8Click();
    void Button1Click();

    UrlOpener& urlOpener_;

    QLabel* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    FrameAnimator* RxGIFAnimator1 = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    QLabel* RxLabel5 = nullptr;
    LinkLabel* Label2 = nullptr;
    LinkLabel* Label8 = nullptr;
    QLabel* RxLabel3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* RxLabel6 = nullptr;
    ShadowLabel* RxLabel2 = nullptr;
    QPushButton* Button1 = nullptr;
};
