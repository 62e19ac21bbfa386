#pragma once

#include "io/IoResult.h"

#include <QByteArray>
#include <QString>

#include <string_view>

// A file that replaces the one at path in one step: the bytes go to a new file in the same folder, which is
// flushed to the disk and then renamed over the old file (over the target of a symbolic link, which stays).
// Until commit() succeeds the old file stays whole; a new file that is not committed is removed. Every step
// is checked, and a failure is told in Russian with the path: a write that stops part-way says that the disk
// is full, a folder that takes no new file says that it must be writable.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    IoResult open();
    IoResult write(std::string_view bytes);
    IoResult commit();

private:
    // Removes the new file and gives the message for this reason.
    IoResult fail(const QString& reason);
    void discard();

    QString path_;
    QByteArray target_;
    QByteArray temporary_;
    int descriptor_ = -1;
};

// Opens, writes and commits in one call.
IoResult writeFileAtomically(const QString& path, std::string_view bytes);

// The message for a file that could not be written, with the reason.
QString writeFailureMessage(const QString& path, const QString& reason);
