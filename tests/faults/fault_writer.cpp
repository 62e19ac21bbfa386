#include "list/GameList.h"
#include "list/ListFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>

// The real list writer in a process of its own, for faults that a test cannot set up in its own process: a
// file size limit that stops a write part-way, or the rights of another user.
//
//   fault_writer [--file-size-limit BYTES] FOLDER rewrite|append TITLE
//
// Loads FOLDER/Data.sav, adds a game titled TITLE and writes the list as the program does: the whole list
// (rewrite, as a delete, an edit or a move does) or one record at the end (append, as the add dialog does).
// Prints what the load told and what the write told ("loaded", "written" when all went well), each ended by a
// zero byte, since the messages run over several lines.
// Ends with 0 when the write succeeded, 1 when it failed, 2 on a wrong command line.
namespace {

void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()) + 1, stdout);
}

int usage()
{
    std::fputs("usage: fault_writer [--file-size-limit BYTES] FOLDER rewrite|append TITLE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    if (argc > 2 && std::strcmp(argv[1], "--file-size-limit") == 0) {
        fileSizeLimit = std::strtoull(argv[2], nullptr, 10);
        first = 3;
    }
    if (argc - first != 3)
        return usage();
    const QString folder = QString::fromLocal8Bit(argv[first]);
    const std::string command = argv[first + 1];
    const GameFields game{argv[first + 2], "RPG", "Normal", "01.02.2003", "1"};
    if (command != "rewrite" && command != "append")
        return usage();

    ListFile listFile(folder);
    GameList list;
    const ListFile::LoadResult loaded = listFile.LoadListFile(list);
    print(loaded.problem.isEmpty() ? QStringLiteral("loaded") : loaded.problem);

    if (fileSizeLimit != RLIM_INFINITY) {
        // A file that reaches the limit stops growing, as on a full disk; the signal would end the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    IoResult written;
    if (command == "rewrite") {
        list.append(list.count() + 1, game);
        written = listFile.RewriteListFile(list);
    } else {
        written = listFile.AppendListRecord(game);
    }
    print(written ? QStringLiteral("written") : written.error);
    return written ? 0 : 1;
}
