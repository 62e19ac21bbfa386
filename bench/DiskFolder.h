#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder on the disk that holds the build tree, removed at the end: the list files that a benchmark
// writes there reach a real disk, as the user's Data.sav does.
class DiskFolder : public QTemporaryDir {
public:
    DiskFolder()
        : QTemporaryDir(QStringLiteral(LUDARIUM_BENCH_DISK_FOLDER "/ludarium-XXXXXX"))
    {}
};
