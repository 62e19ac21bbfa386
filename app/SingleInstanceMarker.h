#pragma once

#include <QString>

// The marker that only one copy of the program runs for a user: an exclusive lock on a file in the user's
// runtime folder. Taking it tests and registers in one step, and the system drops it when the process ends
// however it ends, so a killed copy never blocks later starts.
class SingleInstanceMarker {
public:
    // folder defaults to the user's runtime folder.
    explicit SingleInstanceMarker(QString name, QString folder = {});
    ~SingleInstanceMarker();
    SingleInstanceMarker(const SingleInstanceMarker&) = delete;
    SingleInstanceMarker& operator=(const SingleInstanceMarker&) = delete;

    // True when no other copy holds the marker; this one holds it from then on.
    bool tryRegister();
    void withdraw();
    bool isRegistered() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};
