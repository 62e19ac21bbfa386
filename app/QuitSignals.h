#pragma once

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a kill, Ctrl+C in a terminal) end the program as its exit command
// does, so that the last write is on the disk and the marker is withdrawn. The handler only wakes the event
// loop through a pipe; quit runs there.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    static void wake(int signalNumber);

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};
