/*
 * Stands in for the settings window in tests. Each setter stores its value in shown and appends a
 * readable entry to log, so a test can check both the order of calls and the resulting state.
 * current() hands shown back, so code that reads the settings after applying them sees what it
 * set. LoadCursors is logged but changes nothing.
 */
#pragma once

#include "settings/SettingsControls.h"

#include <string>
#include <vector>

// A substitute for the settings window: records every operation in order, and keeps the controls' state as
// the window would.
class RecordingControls final : public SettingsControls {
public:
    // Entries read as "name value", for instance "gridLines on" or "cursorSet 1", in call order.
    std::vector<std::string> log;
    // Starts as a default Settings until a setter changes it.
    Settings shown;

    // Only the call is recorded, so a test can check where cursor loading falls among the other
    // operations.
    void LoadCursors() override { log.emplace_back("LoadCursors"); }
    void chooseCursorSet(int index) override
    {
        shown.cursorSet = index;
        log.push_back("cursorSet " + std::to_string(index));
    }
    void setGridLines(bool on) override
    {
        shown.gridLines = on;
        log.push_back(std::string("gridLines ") + onOff(on));
    }
    void setTrayPicture(int number) override
    {
        shown.trayIconIndex = number;
        log.push_back("trayPicture " + std::to_string(number));
    }
    void setTrayIconShown(bool on) override
    {
        shown.trayIconShown = on;
        log.push_back(std::string("trayIcon ") + onOff(on));
    }
    void setWindowMaximised(bool on) override
    {
        shown.windowMaximised = on;
        log.push_back(std::string("maximised ") + onOff(on));
    }
    void chooseColourScheme(int index) override
    {
        shown.colourScheme = index;
        log.push_back("scheme " + std::to_string(index));
    }
    void setTaskbarButtonShown(bool on) override
    {
        shown.taskbarButtonShown = on;
        log.push_back(std::string("taskbar ") + onOff(on));
    }
    Settings current() const override { return shown; }

private:
    // Gives switch entries a fixed spelling that tests compare against.
    static const char* onOff(bool on) { return on ? "on" : "off"; }
};
