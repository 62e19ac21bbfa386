#pragma once

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a kill, Ctrl+C in a terminal) end the program as its exit command
// does, so that the last write is on the disk and the marker is withdrawn. The handler only wakes the event
// loop through a pipe; quit runs there. While the windows are made, a signal is seen only inside a start-up
// question: that question, and every one after it, ends unanswered, which changes nothing, and the program
// ends instead of running its event loop.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Ends the start-up: from now on a signal calls quit. True when a signal came during the start-up, and
    // the program is to end without running its event loop.
    bool finishStartUp();

private:
    static void wake(int signalNumber);

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
    bool started_ = false;
    bool cameDuringStartUp_ = false;
};
