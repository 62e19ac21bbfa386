/*
 * Turns SIGTERM, SIGHUP and SIGINT into events: the handler writes the signal number into a
 * non-blocking pipe, and a notifier on its read end runs in the event loop, calling quit once
 * finishStartUp has run, otherwise recording the signal and ending the current loop.
 */
#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// At file scope because the static handler gets only the signal number and must still reach the
// write end.
int wakePipe[2] = {-1, -1};

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit)
    : quit_(std::move(quit))
{
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] {
        char signalNumber = 0;
        // Drains every byte, so several signals wake the loop once; the non-blocking end makes
        // read fail instead of wait once empty.
        while (::read(wakePipe[0], &signalNumber, 1) == 1) {
        }
        if (started_) {
            quit_();
            return;
        }
        // Ends the question's own event loop, and makes every later one end at once.
        cameDuringStartUp_ = true;
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = &QuitSignals::wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete notifier_;
    for (int& end : wakePipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

bool QuitSignals::finishStartUp()
{
    started_ = true;
    return cameDuringStartUp_;
}

void QuitSignals::wake(int signalNumber)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}
