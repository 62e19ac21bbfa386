#include "RecordingControls.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "settings/ApplySettings.h"
#include "settings/ConfigFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

// The real writers of Data.sav and Config.sav in a process of their own, for faults that a test cannot set up
// in its own process: a file size limit that stops a write part-way, or the rights of another user.
//
//   fault_writer [--file-size-limit BYTES] FOLDER rewrite|append TITLE
//   fault_writer [--file-size-limit BYTES] FOLDER startup
//   fault_writer [--file-size-limit BYTES] FOLDER ok SETTINGS
//
// rewrite, append: loads FOLDER/Data.sav, adds a game titled TITLE and writes the list as the program does:
// the whole list (rewrite, as a delete, an edit or a move does) or one record at the end (append, as the add
// dialog does). The limit holds for the write.
// startup: reads and applies FOLDER/Config.sav as the settings window does when it is made, which creates the
// file with the defaults when it cannot be opened. The limit holds for all of it.
// ok: the same start-up, then the settings of SETTINGS (seven bytes in hex, applied to the controls as if
// chosen) stored by the settings window's OK. The limit holds for the OK.
//
// Prints what each step told ("done" when it went well), each ended by a zero byte, since the messages run
// over several lines. Ends with 0 when the last step went well, 1 when it failed, 2 on a wrong command line.
namespace {

void print(const IoResult& result)
{
    const QByteArray bytes = result ? QByteArrayLiteral("done") : result.error.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()) + 1, stdout);
}

int usage()
{
    std::fputs("usage: fault_writer [--file-size-limit BYTES] FOLDER rewrite|append TITLE\n"
               "       fault_writer [--file-size-limit BYTES] FOLDER startup\n"
               "       fault_writer [--file-size-limit BYTES] FOLDER ok SETTINGS\n",
               stderr);
    return 2;
}

// A file that reaches the limit stops growing, as on a full disk. The program ignores the signal that would
// end it, and so does the writer.
void limitFileSize(rlim_t bytes)
{
    if (bytes == RLIM_INFINITY)
        return;
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

int finish(const IoResult& last)
{
    print(last);
    return last ? 0 : 1;
}

int writeList(const QString& folder, const std::string& command, const char* title, rlim_t fileSizeLimit)
{
    const GameFields game{title, "RPG", "Normal", "01.02.2003", "1"};
    ListFile listFile(folder);
    GameList list;
    const ListFile::LoadResult loaded = listFile.LoadListFile(list);
    print(loaded.problem.isEmpty() ? IoResult::success() : IoResult::failure(loaded.problem));

    limitFileSize(fileSizeLimit);
    if (command == "append")
        return finish(listFile.AppendListRecord(game));
    list.append(list.count() + 1, game);
    return finish(listFile.RewriteListFile(list));
}

int writeSettings(const QString& folder, const std::vector<std::string>& arguments, rlim_t fileSizeLimit)
{
    const ConfigFile configFile(folder);
    RecordingControls controls;
    if (arguments.front() == "startup") {
        limitFileSize(fileSizeLimit);
        return finish(configFile.applyAtStartup(controls));
    }
    print(configFile.applyAtStartup(controls));

    const QByteArray chosen = QByteArray::fromHex(QByteArray::fromStdString(arguments[1]));
    if (!applySettingsBytes(std::string_view(chosen.constData(), static_cast<std::size_t>(chosen.size())),
                            controls))
        return usage();
    limitFileSize(fileSizeLimit);
    return finish(configFile.storeAndApply(controls));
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
    if (argc - first < 2)
        return usage();
    const QString folder = QString::fromLocal8Bit(argv[first]);
    const std::vector<std::string> arguments(argv + first + 1, argv + argc);
    const std::string& command = arguments.front();
    if ((command == "rewrite" || command == "append") && arguments.size() == 2)
        return writeList(folder, command, argv[first + 2], fileSizeLimit);
    if ((command == "startup" && arguments.size() == 1) || (command == "ok" && arguments.size() == 2))
        return writeSettings(folder, arguments, fileSizeLimit);
    return usage();
}
