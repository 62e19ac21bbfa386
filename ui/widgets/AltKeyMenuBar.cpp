#include "AltKeyMenuBar.h"

#include <QMenuBar>
#include <QProxyStyle>

namespace AltKeyMenuBar {

namespace {

// The style of the application, which draws the bar as before, asked only whether Alt reaches the bar.
class AltKeyStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void enable(QMenuBar* bar)
{
    auto* style = new AltKeyStyle;
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace AltKeyMenuBar
