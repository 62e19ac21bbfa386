#pragma once

#include "Appearance.h"
#include "CursorSlots.h"

// Reaches the controls of the program's six windows by their names: the windows are the application's
// top-level widgets "Form1" to "Form6", the controls their descendants. A window that does not exist, or a
// control missing from it, is passed over.
class WindowAppearance final : public Appearance {
public:
    void LoadCursors() override;
    void ApplyCursorSet(int index) override;
    void ApplyColourScheme(int index) override;

    const CursorSlots& cursors() const { return cursors_; }

private:
    CursorSlots cursors_;
};
