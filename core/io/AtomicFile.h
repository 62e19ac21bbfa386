#pragma once

#include "io/FileIdentity.h"
#include "io/IoResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What another program wrote to a file while a write of ours replaced it, or to the replaced file afterwards.
struct WrittenMeanwhile {
    // The bytes were added at the end of the old file; otherwise they are the whole file that the other
    // program left in the list's place.
    bool appended = false;
    std::string bytes;
};

// The file that a committed write replaced, held open for a while after: a program that holds it open for
// appending goes on writing there, where nobody would ever read it, so what lands in it is looked for.
class ReplacedFile {
public:
    ReplacedFile(int descriptor, const FileIdentity& left);
    ~ReplacedFile();
    ReplacedFile(ReplacedFile&& other) noexcept;
    ReplacedFile& operator=(ReplacedFile&& other) noexcept;
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // What was written to it since the write left it, or since the last time this told of something.
    std::optional<WrittenMeanwhile> writtenSince();

private:
    int descriptor_ = -1;
    FileIdentity left_;
};

// A file that replaces the one at path in one step: the bytes go to a new file in the same folder, unnamed
// where the file system allows it, which is flushed to the disk and then renamed over the old file (over the
// target of a symbolic link, which stays); the folder is flushed too, so that the new name survives a power
// cut. The new file keeps what the old one was: owner and group where the user may set them, mode and every
// extended attribute (ACLs among them). A file with more than one hard link is rewritten in place instead,
// once a full copy of the new bytes lies on the disk beside it, so that every name keeps seeing the list; a
// rewrite in place that fails puts the old bytes back at once.
// The old file is locked against other writers for the write, and a writer that finds it locked stops.
// Until commit() succeeds the old file stays whole; a new file that is not committed is removed. Every step
// is checked, and a failure is told in Russian with the path.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // With expected, the file must still be the one it names (a missing one when it names none): a file that
    // another program wrote, replaced or created since is left as it is.
    IoResult open(const std::optional<FileIdentity>& expected = std::nullopt);
    IoResult write(std::string_view bytes);
    IoResult commit();

    // The file as the committed write left it.
    const FileIdentity& written() const { return written_; }
    // After a failed rewrite in place: the file with its old bytes put back, which its identity no longer
    // tells by itself.
    const std::optional<FileIdentity>& restored() const { return restored_; }

    // What another program wrote to the old file after open() found it, while this write ran.
    using WrittenMeanwhile = ::WrittenMeanwhile;
    // Known once commit() succeeded: the old file stays open through the write and is looked at once the new
    // file has taken its place (for a rewrite in place, just before it is overwritten); a file that another
    // program put in its place meanwhile comes back whole where the file system can exchange two names.
    const std::optional<WrittenMeanwhile>& writtenMeanwhile() const { return meanwhile_; }
    // Once commit() replaced the old file by renaming: the old file, still open, for what other programs that
    // hold it open write to it yet.
    std::optional<ReplacedFile> takeReplacedFile() { return std::exchange(replaced_, std::nullopt); }

private:
    // Removes the new file and gives the message for this reason.
    IoResult fail(const QString& reason);
    IoResult createNewFile(bool targetExists);
    IoResult keepAttributes(const struct stat& old);
    bool giveName(const QByteArray& name);
    IoResult commitInPlace();
    // Whether the old file is as open() found it. Once it lost its name only its size tells: the unlinking
    // stamped its status change time, and a file system that hides an open file under another name (FUSE)
    // may stamp its modification time too.
    bool oldFileUnchanged(bool unlinked) const;
    bool keepFileThatReplacedTheOld();
    void keepWrittenMeanwhile();
    void discard();

    QString path_;
    QByteArray target_;
    QByteArray folder_;
    // The new file's name; empty while it has none.
    QByteArray temporary_;
    int descriptor_ = -1;
    // The old file, held open for its lock.
    int old_ = -1;
    bool inPlace_ = false;
    // The old file as open() found it.
    FileIdentity checked_;
    FileIdentity written_;
    std::optional<FileIdentity> restored_;
    std::optional<WrittenMeanwhile> meanwhile_;
    std::optional<ReplacedFile> replaced_;
};

// Opens, writes and commits in one call.
IoResult writeFileAtomically(const QString& path, std::string_view bytes);

// The message for a file that could not be written, with the reason.
QString writeFailureMessage(const QString& path, const QString& reason);

// Cleans up after writers that were killed in this folder: the new files they left are removed, and a
// rewrite in place that was cut off is finished from its full copy while the file is as the cut left it. A
// file that another program wrote since stays as it is, and the list that was being written is kept beside it
// as "<file>.прерванная-запись"; the messages returned tell of each such file. Only files named as our
// writers name them are touched.
QStringList finishInterruptedWrites(const QString& folder);

// The same for the writes of one file, beside the file that path really names: through a symbolic link, in
// the target's folder, where the writes went. Only that file's leftovers are touched, and none while another
// writer holds the file's lock.
QStringList finishInterruptedWritesBeside(const QString& path);
