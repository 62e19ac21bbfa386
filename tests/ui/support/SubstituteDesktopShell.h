#pragma once

#include "Unit1/DesktopShell.h"

#include <vector>

// Stands in for the desktop: says whether there is a notification area and records the taskbar button.
class SubstituteDesktopShell final : public DesktopShell {
public:
    bool notificationArea = true;
    bool taskbarButtonShown = true;
    // Every request, in order.
    std::vector<bool> taskbarRequests;

    bool hasNotificationArea() const override { return notificationArea; }
    void setTaskbarButtonShown(bool shown) override
    {
        taskbarButtonShown = shown;
        taskbarRequests.push_back(shown);
    }
};
