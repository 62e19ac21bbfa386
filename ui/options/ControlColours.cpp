/*
 * Gives one control one scheme colour. A shadowed label takes it through its own text or shadow
 * setter, and a progress bar takes it in its Highlight role. Any other control takes it in the
 * palette roles that paletteRoles picks for its kind. A Text colour also sets the disabled state
 * to a shade halfway between it and the control's disabled ground, so disabled text looks faded on
 * the scheme's fill, while a fill keeps one colour in every state.
 */
#include "ControlColours.h"

#include "widgets/ShadowLabel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cassert>
#include <span>

namespace {

using Roles = std::span<const QPalette::ColorRole>;

constexpr QPalette::ColorRole kFieldAndButton[] = {QPalette::Base, QPalette::Button};
constexpr QPalette::ColorRole kFieldAndButtonText[] = {QPalette::Text, QPalette::ButtonText};
constexpr QPalette::ColorRole kField[] = {QPalette::Base};
constexpr QPalette::ColorRole kFieldText[] = {QPalette::Text};
constexpr QPalette::ColorRole kWindow[] = {QPalette::Window};
constexpr QPalette::ColorRole kWindowText[] = {QPalette::WindowText};
constexpr QPalette::ColorRole kButtonText[] = {QPalette::ButtonText};
constexpr QPalette::ColorRole kHighlight[] = {QPalette::Highlight};

// Sets the roles in the active and inactive states and, unless a disabled colour is given, the disabled one.
void setRoles(QWidget* control, Roles roles, const QColor& colour, const QColor& disabled = {})
{
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, disabled.isValid() ? disabled : colour);
    }
    control->setPalette(palette);
}

QColor halfway(const QColor& from, const QColor& to)
{
    // Each channel is the integer mean, rounded down: halfway from (255, 255, 255) to (0, 0, 0)
    // gives (127, 127, 127).
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

struct PaletteRoles {
    Roles background;
    Roles text;
    // What lies behind the text.
    QPalette::ColorRole ground = QPalette::Window;
};

// The palette roles of a control for "background" and "text"; none for a kind that the schemes do not colour.
PaletteRoles paletteRoles(const QWidget* control)
{
    // A combo box gets Base and Button alike, so the colour shows whether the style draws it as a
    // field or as a button face; its text lies on Base.
    if (qobject_cast<const QComboBox*>(control))
        return {kFieldAndButton, kFieldAndButtonText, QPalette::Base};
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QAbstractItemView*>(control))
        return {kField, kFieldText, QPalette::Base};
    if (qobject_cast<const QCheckBox*>(control))
        return {kWindow, kWindowText, QPalette::Window};
    // A push button or label has no fill roles here, so a Background row for one fails the
    // assertion in setControlColour.
    if (qobject_cast<const QPushButton*>(control))
        return {{}, kButtonText, QPalette::Button};
    if (qobject_cast<const QLabel*>(control))
        return {{}, kWindowText, QPalette::Window};
    // Any other kind gets empty role lists, so a Background or Text row for it sets no colour.
    return {};
}

} // namespace

void setControlColour(QWidget* control, ColourProperty property, const QColor& colour)
{
    // Checked first because a shadowed label keeps its text and shadow colours apart from its
    // palette.
    if (auto* label = qobject_cast<ShadowLabel*>(control)) {
        assert(property == ColourProperty::Text || property == ColourProperty::Shadow);
        property == ColourProperty::Shadow ? label->setShadowColor(colour) : label->setTextColor(colour);
        return;
    }
    if (property == ColourProperty::FilledPart) {
        assert(qobject_cast<QProgressBar*>(control));
        setRoles(control, kHighlight, colour);
        return;
    }
    const PaletteRoles roles = paletteRoles(control);
    if (property == ColourProperty::Background) {
        assert(!roles.background.empty());
        setRoles(control, roles.background, colour);
        // A check box shows its background only when it fills it.
        if (qobject_cast<QCheckBox*>(control))
            control->setAutoFillBackground(true);
        return;
    }
    assert(property == ColourProperty::Text && !roles.text.empty());
    // Read before the text colour is set. On a control whose Background row came first, this is
    // that fill, because setRoles wrote it to the disabled state too. White text on a black fill
    // therefore shows (127, 127, 127) when disabled.
    const QColor ground = control->palette().color(QPalette::Disabled, roles.ground);
    setRoles(control, roles.text, colour, halfway(colour, ground));
}
