/*
 * Starts the built program as separate processes and checks how it starts: which Data.sav it uses,
 * that only one copy stays running, and what it prints on the terminal. Each test gets a fresh
 * copy of the executable in its own temporary folder, plus temporary runtime, data and working
 * folders passed through XDG_RUNTIME_DIR, XDG_DATA_HOME and the working directory. Processes made
 * by start() and startWithoutRights() are kept in processes and killed in cleanup(), while ask()
 * runs one process to its end and returns its exit code and outputs. CopiesStartedTogether forks
 * many copies held on one pipe so they race for the single-instance marker, which markerIsHeld()
 * then probes with SingleInstanceMarker.
 */
#include "SingleInstanceMarker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Result of ask(): exitCode stays -1 when the process did not finish within 30 s or did not end
// normally, and the outputs then stay empty.
struct Answer {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Resolves links and dot segments so a temporary path can be compared with the path the program
// prints; QFileInfo gives an empty string for a path that does not exist.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Copies of the executable, started together: each waits on a shared pipe before it becomes the program,
// and closing the pipe lets all of them go at the same moment.
class CopiesStartedTogether {
public:
    CopiesStartedTogether(const QString& executable, const QStringList& environment, int copies);
    ~CopiesStartedTogether();
    CopiesStartedTogether(const CopiesStartedTogether&) = delete;
    CopiesStartedTogether& operator=(const CopiesStartedTogether&) = delete;

    // Counts only copies whose fork and pidfd_open both succeeded, so a result below the requested
    // count means some never started.
    int started() const { return static_cast<int>(copies_.size()); }
    // Closes the write end of the gate: every child blocked in read then gets end of file and
    // calls execve. A second call does nothing, since gate_ is already -1.
    void release();
    // Waits until all copies but one have ended, or until the time is up. Returns the copies still running;
    // failures counts the copies that ended other than with exit code 0.
    int waitForAllButOne(std::chrono::milliseconds limit);
    int failures() const { return failures_; }

private:
    // A forked child and a pidfd for it; the pidfd becomes readable once the child ends, which
    // lets poll wait on all children at once.
    struct Copy {
        pid_t pid = -1;
        int pidfd = -1;
    };
    void reap(Copy& copy);

    // Children not yet reaped; waitForAllButOne() removes each one it reaps.
    std::vector<Copy> copies_;
    // Write end of the gate pipe; -1 after release() or when pipe2 failed.
    int gate_ = -1;
    // Children reaped after being killed by a signal or exiting with a code other than 0,
    // including 127 from a failed execve.
    int failures_ = 0;
};

CopiesStartedTogether::CopiesStartedTogether(const QString& executable, const QStringList& environment,
                                             int copies)
{
    // Everything the children need is prepared here: between fork and exec they only read and exec.
    const QByteArray program = QFile::encodeName(executable);
    // These byte arrays own the strings envp points into, so they must stay alive and unmoved
    // until every child has called execve; nothing is added to variables after envp is built.
    std::vector<QByteArray> variables;
    for (const QString& variable : environment)
        variables.push_back(variable.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The program gets no arguments, only its own path as argv[0].
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};

    int gate[2];
    // O_CLOEXEC closes both gate ends in each child at execve, so the running program never
    // inherits them. If pipe2 fails, copies_ stays empty and started() returns 0.
    if (::pipe2(gate, O_CLOEXEC) != 0)
        return;
    for (int i = 0; i < copies; ++i) {
        const pid_t pid = ::fork();
        // In the child: it first closes its own copy of the write end, since read returns end of
        // file only once every write end is closed, else release() would never free it.
        if (pid == 0) {
            ::close(gate[1]);
            char byte;
            // A read interrupted by a signal is retried, so no copy starts early. _exit(127) after
            // a failed execve skips the parent's exit handlers, and reap() counts that code as a
            // failure.
            while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        // A failed fork is skipped, so started() falls short of the request.
        if (pid < 0)
            continue;
        // pidfd_open is called through syscall. A child without a pidfd cannot be polled, so it is
        // killed and reaped at once while still blocked on the gate.
        Copy copy{pid, static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))};
        if (copy.pidfd >= 0) {
            copies_.push_back(copy);
        } else {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    ::close(gate[0]);
    // The parent keeps only the write end; the children still hold the read end they wait on.
    gate_ = gate[1];
}

// Releases any children still on the gate, then kills and reaps every copy still tracked, so none
// is left running or unreaped after a round.
CopiesStartedTogether::~CopiesStartedTogether()
{
    release();
    for (Copy& copy : copies_) {
        ::kill(copy.pid, SIGKILL);
        reap(copy);
    }
}

void CopiesStartedTogether::release()
{
    if (gate_ >= 0)
        ::close(gate_);
    gate_ = -1;
}

// Blocks until the child has ended. A child ended by a signal or with a non-zero code adds one to
// failures_. The pidfd is closed here, so the caller must drop the copy from copies_ afterwards.
void CopiesStartedTogether::reap(Copy& copy)
{
    int status = 0;
    ::waitpid(copy.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ++failures_;
    ::close(copy.pidfd);
}

// Example with 20 copies: the loop runs while more than one is tracked, reaping whichever end in
// each poll, and stops at one survivor or at the deadline.
int CopiesStartedTogether::waitForAllButOne(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The time left is worked out again each pass, so the whole wait never exceeds limit however
    // many times poll returns.
    while (copies_.size() > 1) {
        std::vector<pollfd> watched;
        for (const Copy& copy : copies_)
            watched.push_back({copy.pidfd, POLLIN, 0});
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A deadline already passed or a poll timeout ends the loop. poll returning -1, as on
        // EINTR, leaves every revents at its 0 start, so nothing is reaped and the loop tries
        // again.
        if (left.count() <= 0 || ::poll(watched.data(), watched.size(), static_cast<int>(left.count())) == 0)
            break;
        // Walks backwards so erasing index i leaves the lower indices valid: with children ending
        // at 4, 9 and 17, index 17 is erased first, then 9, then 4.
        for (std::size_t i = watched.size(); i-- > 0;) {
            if (watched[i].revents == 0)
                continue;
            reap(copies_[i]);
            copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The last one may have ended together with the others.
    std::vector<Copy> running;
    // A zero-timeout poll checks each survivor without waiting; ended ones are reaped, so the
    // return value counts only live copies and failures covers every ended one.
    for (Copy& copy : copies_) {
        pollfd ended{copy.pidfd, POLLIN, 0};
        if (::poll(&ended, 1, 0) == 0)
            running.push_back(copy);
        else
            reap(copy);
    }
    copies_ = running;
    return static_cast<int>(copies_.size());
}

} // namespace

// The program itself, started as a user would start it: a copy of the executable in a folder of its own.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void usesTheDataSavBesideTheExecutable();
    void aSecondCopyEndsAtOnce();
    void twentyCopiesStartedTogetherLeaveOne();
    void aKilledCopyDoesNotBlockTheNextStart();
    void answersOnTheTerminal_data();
    void answersOnTheTerminal();
    void answersWhileACopyRuns();
    void choosesWhereTheFilesLive_data();
    void choosesWhereTheFilesLive();
    void anInstalledCopyCreatesItsDataFolder();
    void aCopyInAFolderItCannotWriteShowsItsOwnListAndSaysSo();
    void aDataSavLinkingToNowhereIsReportedNotShownEmpty();

private:
    QProcessEnvironment environment() const;
    QProcess* start(const QString& program,
                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // As a user who cannot write to the program's folder, but may write to the data and runtime folders.
    QProcess* startWithoutRights(const QString& program);
    // Waits until the process has said this on its error output, which is kept in said.
    bool says(QProcess* process, const QString& text, QString& said);
    Answer ask(const QStringList& arguments, const QString& program, bool asUserWithoutRights = false);
    // Data.sav is created after the marker is taken: once it is there, the copy runs. A probe of the marker
    // itself could take the marker just when the copy looks for it.
    bool startedAndRunning(QProcess* process, const QString& dataSav);
    bool markerIsHeld() const;
    // An installed layout around a copy of the executable: prefix/bin and the menu entry in prefix/share.
    QString installCopy();

    // Each temporary folder is made anew in init(), deleting the previous test's, so every test
    // starts from empty folders.
    std::unique_ptr<QTemporaryDir> programFolder;
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    std::unique_ptr<QTemporaryDir> currentFolder;
    std::unique_ptr<QTemporaryDir> dataHome;
    QString executable;
    QString dataSav;
    // Owns each process that start() and startWithoutRights() made; cleanup() kills them and waits
    // for each.
    std::vector<std::unique_ptr<QProcess>> processes;
};

void StartupTest::init()
{
    programFolder = std::make_unique<QTemporaryDir>();
    runtimeFolder = std::make_unique<QTemporaryDir>();
    currentFolder = std::make_unique<QTemporaryDir>();
    dataHome = std::make_unique<QTemporaryDir>();
    executable = programFolder->filePath(QStringLiteral("Ludarium"));
    dataSav = programFolder->filePath(QStringLiteral("Data.sav"));
    // Copying the built executable lets a test put files beside it, move it or change its folder's
    // rights without touching the build.
    QVERIFY(QFile::copy(QStringLiteral(LUDARIUM_EXECUTABLE), executable));
}

// Kills every process still running so no copy outlives its test.
void StartupTest::cleanup()
{
    for (auto& process : processes) {
        process->kill();
        process->waitForFinished();
    }
    processes.clear();
}

QProcessEnvironment StartupTest::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program make its windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The marker lives in the runtime folder, which markerIsHeld() also probes; the data folder is
    // where an installed copy or one in a folder it cannot write keeps its files.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome->path());
    return environment;
}

// Starts without waiting; callers wait through startedAndRunning() or says().
// ForwardedErrorChannel passes the program's error output through to the test's own, so says()
// needs SeparateChannels to read it.
QProcess* StartupTest::start(const QString& program, QProcess::ProcessChannelMode channels)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setWorkingDirectory(currentFolder->path());
    process->setProcessChannelMode(channels);
    process->start(program, {});
    processes.push_back(std::move(process));
    return processes.back().get();
}

// A user without rights: as root (who may write anywhere) the user nobody, else the folder made read-only.
Answer StartupTest::ask(const QStringList& arguments, const QString& program, bool asUserWithoutRights)
{
    // Unlike start(), this process is local and waited for here, so it is not kept in processes.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(currentFolder->path());
    const QString folder = QFileInfo(program).path();
    if (!asUserWithoutRights) {
        process.start(program, arguments);
    } else if (::geteuid() == 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"), program} +
                          arguments);
    } else {
        // Not as root, taking away the owner's write right is enough, since the program runs as
        // the test's own user.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        process.start(program, arguments);
    }
    Answer answer;
    // After 30 s without an end the answer keeps exitCode -1 and empty outputs; QProcess kills the
    // process when the local object goes.
    if (!process.waitForFinished(30000))
        return answer;
    // A crash or kill reports -1 rather than whatever exitCode() holds.
    answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    answer.errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Gives the owner back write rights so later steps and QTemporaryDir can write and delete in
    // the folder again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return answer;
}

bool StartupTest::startedAndRunning(QProcess* process, const QString& dataSav)
{
    // Checks every 20 ms for up to 30 s, processing events through qWait. Success needs both the
    // file and a still running process, so a copy that made Data.sav and then ended fails.
    for (int waited = 0; waited < 30000 && !QFile::exists(dataSav); waited += 20)
        QTest::qWait(20);
    return QFile::exists(dataSav) && process->state() == QProcess::Running;
}

bool StartupTest::markerIsHeld() const
{
    // Tries to take the marker under the name MyProgram in this test's runtime folder: a refusal
    // means a running copy holds it.
    SingleInstanceMarker probe(QStringLiteral("MyProgram"), runtimeFolder->path());
    return !probe.tryRegister();
}

QString StartupTest::installCopy()
{
    const QDir prefix(programFolder->path());
    const QString installed = prefix.filePath(QStringLiteral("bin/Ludarium"));
    const QString menuEntry =
        prefix.filePath(QStringLiteral("share/applications/" LUDARIUM_APP_ID ".desktop"));
    // The executable is moved, not copied, so the executable path no longer exists afterwards; any
    // failed step returns an empty path, which callers check.
    if (!prefix.mkpath(QStringLiteral("bin")) || !prefix.mkpath(QStringLiteral("share/applications")) ||
        !QFile::rename(executable, installed))
        return {};
    QFile entry(menuEntry);
    // Opening for writing creates the menu entry with no content.
    return entry.open(QIODevice::WriteOnly) ? installed : QString();
}

// A portable start creates an empty Data.sav beside the executable and nothing in the working or
// data folder.
void StartupTest::usesTheDataSavBesideTheExecutable()
{
    QProcess* program = start(executable);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataSav), 30000);
    QCOMPARE(QFileInfo(dataSav).size(), 0);
    QVERIFY(!QFile::exists(currentFolder->filePath(QStringLiteral("Data.sav"))));
    QVERIFY(QDir(dataHome->path()).isEmpty());
    QCOMPARE(program->state(), QProcess::Running);
}

// Waiting for the first copy's Data.sav makes sure it holds the marker before the second starts;
// the second must then end by itself with code 0 while the first keeps running.
void StartupTest::aSecondCopyEndsAtOnce()
{
    QProcess* first = start(executable);
    QVERIFY(startedAndRunning(first, dataSav));
    QProcess* second = start(executable);
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

// Twenty rounds of twenty copies freed at once: each round must leave exactly one running, none
// failing, and the marker held. Each round's destructor kills its survivor before the next round
// starts.
void StartupTest::twentyCopiesStartedTogetherLeaveOne()
{
    constexpr int kRounds = 20;
    constexpr int kCopies = 20;
    // toStringList gives NAME=value entries, the form execve takes.
    const QStringList variables = environment().toStringList();
    for (int round = 1; round <= kRounds; ++round) {
        CopiesStartedTogether copies(executable, variables, kCopies);
        QCOMPARE(copies.started(), kCopies);
        copies.release();
        const int running = copies.waitForAllButOne(std::chrono::seconds(60));
        QVERIFY2(running == 1,
                 qPrintable(QStringLiteral("round %1: %2 copies running").arg(round).arg(running)));
        QVERIFY2(copies.failures() == 0,
                 qPrintable(QStringLiteral("round %1: %2 copies failed").arg(round).arg(copies.failures())));
        QVERIFY2(markerIsHeld(), qPrintable(QStringLiteral("round %1: the marker is free").arg(round)));
    }
}

// SIGKILL gives the copy no chance to clean up, yet the next copy must still get the marker.
// Data.sav is removed first so startedAndRunning() waits for the new copy to create it again.
void StartupTest::aKilledCopyDoesNotBlockTheNextStart()
{
    QProcess* first = start(executable);
    QVERIFY(startedAndRunning(first, dataSav));
    first->kill();
    QVERIFY(first->waitForFinished(30000));
    QVERIFY(QFile::remove(dataSav));
    QProcess* next = start(executable);
    QVERIFY(startedAndRunning(next, dataSav));
    QVERIFY(markerIsHeld());
}

void StartupTest::answersOnTheTerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // The rows are made before each row's program folder: {folder} and {program} stand for them.
    const QString paths = QStringLiteral("{folder}/Data.sav\n{folder}/Config.sav\n");
    // Only the first line of the help is fixed; answersOnTheTerminal() compares the rest loosely.
    const QString usage = QStringLiteral("Usage: {program} [options]\n");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("Ludarium " LUDARIUM_VERSION "\n") << QString();
    QTest::newRow("version, short") << QStringList{QStringLiteral("-v")} << 0
                                    << QStringLiteral("Ludarium " LUDARIUM_VERSION "\n") << QString();
    QTest::newRow("paths") << QStringList{QStringLiteral("--paths")} << 0 << paths << QString();
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    QTest::newRow("help, short") << QStringList{QStringLiteral("-h")} << 0 << usage << QString();
    // Rejected arguments end with code 1, print nothing on standard output and explain on the
    // error output.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--list")} << 1 << QString()
                                    << QStringLiteral(
                                           "Ludarium: Unknown option 'list'.\nTry 'Ludarium --help'.\n");
    QTest::newRow("an argument")
        << QStringList{QStringLiteral("games.lu")} << 1 << QString()
        << QStringLiteral("Ludarium: Unexpected argument 'games.lu'.\nTry 'Ludarium --help'.\n");
    // -style fusion is taken as Qt's own option, not rejected, and --paths still answers.
    QTest::newRow("Qt's options are Qt's")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--paths")} << 0
        << paths << QString();
}

// Each answer comes without a window, without the marker and without creating a file.
void StartupTest::answersOnTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The folder is compared canonical, as the program prints it, while {program} is the path as
    // started.
    output.replace(QStringLiteral("{folder}"), canonical(programFolder->path()));
    output.replace(QStringLiteral("{program}"), executable);
    const Answer answer = ask(arguments, executable);
    QCOMPARE(answer.exitCode, exitCode);
    // Help is checked only by its first line and by naming --paths, so the rest of its text is not
    // fixed here.
    if (output.startsWith(QStringLiteral("Usage: ")))
        QVERIFY2(answer.output.startsWith(output) && answer.output.contains(QStringLiteral("--paths")),
                 qPrintable(answer.output));
    else
        QCOMPARE(answer.output, output);
    QCOMPARE(answer.errors, errors);
    // The folder must hold only the executable: neither Data.sav nor Config.sav was created.
    QCOMPARE(QDir(programFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Ludarium")});
    QVERIFY(QDir(dataHome->path()).isEmpty());
    QVERIFY(!markerIsHeld());
}

// A running copy holding the marker does not stop --paths from answering, and the first line is
// the Data.sav beside the executable.
void StartupTest::answersWhileACopyRuns()
{
    QVERIFY(startedAndRunning(start(executable), dataSav));
    const Answer answer = ask({QStringLiteral("--paths")}, executable);
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.output.section(QLatin1Char('\n'), 0, 0), canonical(dataSav));
}

void StartupTest::choosesWhereTheFilesLive_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("asUserWithoutRights");
    QTest::addColumn<bool>("withDataSav");
    QTest::addColumn<bool>("inDataFolder");

    // Rules the rows check: a portable copy it can write uses its own folder; an installed copy
    // uses the data folder even with a Data.sav beside it; a folder it cannot write sends it to
    // the data folder unless a Data.sav is already there.
    QTest::newRow("portable copy") << false << false << false << false;
    // Root can write to the folder of an installed copy; its menu entry still marks it as installed.
    QTest::newRow("installed copy") << true << false << false << true;
    QTest::newRow("folder the user cannot write") << false << true << false << true;
    // Its list is shown from where it is, never another one in its place.
    QTest::newRow("folder the user cannot write, with its Data.sav") << false << true << true << false;
    QTest::newRow("installed copy with a Data.sav beside it") << true << false << true << true;
}

void StartupTest::choosesWhereTheFilesLive()
{
    QFETCH(bool, installed);
    QFETCH(bool, asUserWithoutRights);
    QFETCH(bool, withDataSav);
    QFETCH(bool, inDataFolder);

    const QString program = installed ? installCopy() : executable;
    QVERIFY(!program.isEmpty());
    // Creates an empty Data.sav beside the program before asking.
    if (withDataSav)
        QVERIFY(QFile(QDir(QFileInfo(program).path()).filePath(QStringLiteral("Data.sav")))
                    .open(QIODevice::WriteOnly));
    const Answer answer = ask({QStringLiteral("--paths")}, program, asUserWithoutRights);
    QCOMPARE(answer.errors, QString());
    QCOMPARE(answer.exitCode, 0);
    // The data folder is compared as dataHome gives it plus the program's subfolder, not
    // canonical, since --paths need not create it; the program's own folder is compared canonical.
    const QString folder = inDataFolder ? QDir(dataHome->path()).filePath(QStringLiteral("Ludarium"))
                                        : canonical(QFileInfo(program).path());
    QCOMPARE(answer.output,
             folder + QStringLiteral("/Data.sav\n") + folder + QStringLiteral("/Config.sav\n"));
}

// Run for real, an installed copy creates its subfolder in the data folder with Data.sav in it,
// and none beside the executable.
void StartupTest::anInstalledCopyCreatesItsDataFolder()
{
    const QString program = installCopy();
    QVERIFY(!program.isEmpty());
    QProcess* copy = start(program);
    QVERIFY(startedAndRunning(copy, QDir(dataHome->path()).filePath(QStringLiteral("Ludarium/Data.sav"))));
    QVERIFY(!QFile::exists(QDir(QFileInfo(program).path()).filePath(QStringLiteral("Data.sav"))));
}

QProcess* StartupTest::startWithoutRights(const QString& program)
{
    const QString folder = QFileInfo(program).path();
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setWorkingDirectory(currentFolder->path());
    // As root the runtime, data and working folders are handed to nobody so the copy can write
    // there while its program folder stays read-only to it.
    if (::geteuid() == 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
        // The runtime folder must belong to its user, and the data folder is the user's own.
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            return nullptr;
        // A failed lookup or chown returns null, which the caller checks with QVERIFY.
        for (const QString& own : {runtimeFolder->path(), dataHome->path(), currentFolder->path()}) {
            if (::chown(QFile::encodeName(own).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                return nullptr;
        }
        process->start(QStringLiteral("setpriv"),
                       QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                   QStringLiteral("--clear-groups"), program});
    } else {
        // Not as root, removing the owner's write right is enough; the caller restores it
        // afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        process->start(program, {});
    }
    processes.push_back(std::move(process));
    return processes.back().get();
}

// Reads the error output in 20 ms slices for up to 30 s, appending to said so text split across
// reads is still found; said also serves as the failure message.
bool StartupTest::says(QProcess* process, const QString& text, QString& said)
{
    for (int waited = 0; waited < 30000 && !said.contains(text); waited += 20) {
        process->waitForReadyRead(20);
        said += QString::fromLocal8Bit(process->readAllStandardError());
    }
    return said.contains(text);
}

// The list beside the program is shown, and the user is told at once that changes cannot be saved there; no
// other list is made in the data folder.
void StartupTest::aCopyInAFolderItCannotWriteShowsItsOwnListAndSaysSo()
{
    // One game, each field on its own CRLF-ended line, written before the program's folder loses
    // its write rights.
    const QByteArray games = "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n";
    QFile list(dataSav);
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write(games) == games.size());
    list.close();

    // Even as the user without rights, --paths must name the Data.sav beside the executable.
    const Answer paths = ask({QStringLiteral("--paths")}, executable, true);
    QCOMPARE(paths.output.section(QLatin1Char('\n'), 0, 0), canonical(dataSav));

    QProcess* copy = startWithoutRights(executable);
    QVERIFY(copy);
    QString said;
    // The running copy must say on its error output, in the fixed message checked here, that the
    // folder cannot be written, naming the file with native separators.
    QVERIFY2(says(copy, QStringLiteral("закрыта для записи"), said), qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(canonical(dataSav))), qPrintable(said));
    QCOMPARE(copy->state(), QProcess::Running);
    QVERIFY(!QFile::exists(QDir(dataHome->path()).filePath(QStringLiteral("Ludarium/Data.sav"))));
    // Read back unchanged: the copy neither rewrote nor emptied the list it showed.
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), games);
    // Gives the owner write rights back so QTemporaryDir can delete the folder.
    QFile::setPermissions(programFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Data.sav is a symbolic link into a folder that does not exist. --paths names the link, not its
// target; the running copy must name both, keep running, and leave the link and the missing target
// as they were.
void StartupTest::aDataSavLinkingToNowhereIsReportedNotShownEmpty()
{
    const QString folder = canonical(programFolder->path());
    const QString target = folder + QStringLiteral("/unmounted/Data.sav");
    QVERIFY(QFile::link(target, dataSav));
    const Answer paths = ask({QStringLiteral("--paths")}, executable);
    QCOMPARE(paths.output.section(QLatin1Char('\n'), 0, 0), folder + QStringLiteral("/Data.sav"));

    // SeparateChannels keeps the error output readable for says().
    QProcess* copy = start(executable, QProcess::SeparateChannels);
    QString said;
    QVERIFY2(says(copy, QDir::toNativeSeparators(target), said), qPrintable(said));
    QVERIFY2(said.contains(folder + QStringLiteral("/Data.sav")), qPrintable(said));
    QCOMPARE(copy->state(), QProcess::Running);
    QVERIFY(QFileInfo(dataSav).isSymLink());
    QVERIFY(!QFileInfo::exists(target));
}

// No GUI application in the test process; the windows belong to the child processes.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
