#pragma once

#include "Appearance.h"
#include "CursorSlots.h"

#include <QPointer>
#include <QWidget>

#include <array>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;

// Reaches the controls of the program's six windows by their names: the tables name a window "Form1" to
// "Form6", which indexes the windows that the program hands over, and a control, which is looked up among
// that window's descendants. A window not handed over (or gone since), or a control missing from it, is
// passed over.
class WindowAppearance final : public Appearance {
public:
    // The windows made before the settings window, as ProgramWindows holds them; any may be null.
    struct Windows {
        TForm1* form1 = nullptr;
        TForm2* form2 = nullptr;
        TForm3* form3 = nullptr;
        TForm4* form4 = nullptr;
        TForm6* form6 = nullptr;
    };
    void reachWindows(const Windows& windows);
    void reachSettingsWindow(TForm5& settings) override;

    void LoadCursors() override;
    void ApplyCursorSet(int index) override;
    void ApplyColourScheme(int index) override;

    const CursorSlots& cursors() const { return cursors_; }

private:
    // The window itself for an empty control name.
    QWidget* control(const char* window, const char* control) const;

    CursorSlots cursors_;
    // "Form1" to "Form6".
    std::array<QPointer<QWidget>, 6> windows_;
};
