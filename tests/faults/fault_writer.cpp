#include "DocumentSteps.h"
#include "RecordingControls.h"
#include "settings/ApplySettings.h"
#include "settings/ConfigFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The list document and the writer of Config.sav in a process of their own, for faults that a test cannot set
// up in its own process: a file size limit that stops a write part-way, or rights taken away while the
// program runs.
//
//   fault_writer [OPTIONS] FOLDER STEP do|undo|redo
//   fault_writer [OPTIONS] FOLDER startup
//   fault_writer [OPTIONS] FOLDER ok SETTINGS
//
// STEP (add, edit, delete, clear, move, import, primary, sort): loads FOLDER/Data.sav into a document, gives
// the command as the window does and takes the phase named: the step done; done and then undone; or done,
// undone and redone. The faults hold for that last phase alone.
// startup: reads and applies FOLDER/Config.sav as the settings window does when it is made, which creates the
// file with the defaults when it cannot be opened. The faults hold for all of it.
// ok: the same start-up, then the settings of SETTINGS (seven bytes in hex, applied to the controls as if
// chosen) stored by the settings window's OK. The faults hold for the OK.
//
// OPTIONS:
//   --file-size-limit BYTES   no file may grow beyond BYTES
//   --rights FOLDERMODE FILEMODE
//                             the rights (in octal) of FOLDER and of FOLDER/Data.sav, given just before the
//                             phase; a writer run as root then goes on as nobody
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
    std::fputs("usage: fault_writer [--file-size-limit BYTES] [--rights FOLDERMODE FILEMODE] FOLDER "
               "add|edit|delete|clear|move|import|primary|sort do|undo|redo\n"
               "       fault_writer [--file-size-limit BYTES] FOLDER startup\n"
               "       fault_writer [--file-size-limit BYTES] FOLDER ok SETTINGS\n",
               stderr);
    return 2;
}

struct Faults {
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool rightsGiven = false;
    mode_t folderMode = 0;
    mode_t fileMode = 0;
};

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

// False when the rights could not be given.
bool takeRights(const QString& folder, const Faults& faults)
{
    if (!faults.rightsGiven)
        return true;
    const QByteArray file = QFile::encodeName(folder + QStringLiteral("/Data.sav"));
    if (::chmod(file.constData(), faults.fileMode) != 0 ||
        ::chmod(QFile::encodeName(folder).constData(), faults.folderMode) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

int finish(const IoResult& last)
{
    print(last);
    return last ? 0 : 1;
}

int changeList(const QString& folder, const DocumentSteps::Step& step, DocumentSteps::Phase phase,
               const Faults& faults)
{
    ListDocument document(folder);
    const ListFile::LoadResult loaded = document.reload();
    print(loaded.problem.isEmpty() ? IoResult::success() : IoResult::failure(loaded.problem));
    step.prepare(document, folder);
    for (const DocumentSteps::Phase before : DocumentSteps::phasesBefore(phase))
        print(DocumentSteps::runPhase(before, step, document));
    if (!takeRights(folder, faults)) {
        std::perror("fault_writer: rights");
        return 2;
    }
    limitFileSize(faults.fileSizeLimit);
    return finish(DocumentSteps::runPhase(phase, step, document));
}

int writeSettings(const QString& folder, const std::vector<std::string>& arguments, const Faults& faults)
{
    const ConfigFile configFile(folder);
    RecordingControls controls;
    if (arguments.front() == "startup") {
        limitFileSize(faults.fileSizeLimit);
        return finish(configFile.applyAtStartup(controls));
    }
    print(configFile.applyAtStartup(controls));

    const QByteArray chosen = QByteArray::fromHex(QByteArray::fromStdString(arguments[1]));
    if (!applySettingsBytes(std::string_view(chosen.constData(), static_cast<std::size_t>(chosen.size())),
                            controls))
        return usage();
    limitFileSize(faults.fileSizeLimit);
    return finish(configFile.storeAndApply(controls));
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    Faults faults;
    for (;;) {
        if (argc - first > 1 && std::strcmp(argv[first], "--file-size-limit") == 0) {
            faults.fileSizeLimit = std::strtoull(argv[first + 1], nullptr, 10);
            first += 2;
        } else if (argc - first > 2 && std::strcmp(argv[first], "--rights") == 0) {
            faults.rightsGiven = true;
            faults.folderMode = static_cast<mode_t>(std::strtoul(argv[first + 1], nullptr, 8));
            faults.fileMode = static_cast<mode_t>(std::strtoul(argv[first + 2], nullptr, 8));
            first += 3;
        } else {
            break;
        }
    }
    if (argc - first < 2)
        return usage();
    const QString folder = QString::fromLocal8Bit(argv[first]);
    const std::vector<std::string> arguments(argv + first + 1, argv + argc);
    const std::string& command = arguments.front();
    if (const DocumentSteps::Step* step = DocumentSteps::find(command); step && arguments.size() == 2) {
        const DocumentSteps::Phase* phase = DocumentSteps::findPhase(arguments[1]);
        return phase ? changeList(folder, *step, *phase, faults) : usage();
    }
    if (faults.rightsGiven)
        return usage();
    if ((command == "startup" && arguments.size() == 1) || (command == "ok" && arguments.size() == 2))
        return writeSettings(folder, arguments, faults);
    return usage();
}
