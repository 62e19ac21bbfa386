#pragma once

class TForm5;

// The cursors and colours that the settings give the controls of all six windows, found by their names.
class Appearance {
public:
    virtual ~Appearance() = default;

    // The settings window applies the stored settings while it is being made, to itself as well: it hands
    // itself over first.
    virtual void reachSettingsWindow(TForm5& /*settings*/) {}

    // Loads the seven cursors of both sets; done once at start-up, before any set is applied.
    virtual void LoadCursors() = 0;
    // 0 gives every listed control its classic cursor; any other index, no choice included, the new one.
    virtual void ApplyCursorSet(int index) = 0;
    // 0 to 3 give every listed control that scheme's colours; any other index changes nothing.
    virtual void ApplyColourScheme(int index) = 0;
};
