#include "SingleInstanceMarker.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program itself, started as a user would start it: a copy of the executable in a folder of its own.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void usesTheDataSavBesideTheExecutable();
    void aSecondCopyEndsAtOnce();
    void twoCopiesStartedTogetherLeaveOne();
    void aKilledCopyDoesNotBlockTheNextStart();

private:
    QProcess* start();
    // Data.sav is created after the marker is taken: once it is there, the copy runs. A probe of the marker
    // itself could take the marker just when the copy looks for it.
    bool startedAndRunning(QProcess* process);
    bool markerIsHeld() const;

    std::unique_ptr<QTemporaryDir> programFolder;
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    std::unique_ptr<QTemporaryDir> currentFolder;
    QString executable;
    std::vector<std::unique_ptr<QProcess>> processes;
};

void StartupTest::init()
{
    programFolder = std::make_unique<QTemporaryDir>();
    runtimeFolder = std::make_unique<QTemporaryDir>();
    currentFolder = std::make_unique<QTemporaryDir>();
    executable = programFolder->filePath(QStringLiteral("Ludarium"));
    QVERIFY(QFile::copy(QStringLiteral(LUDARIUM_EXECUTABLE), executable));
}

void StartupTest::cleanup()
{
    for (auto& process : processes) {
        process->kill();
        process->waitForFinished();
    }
    processes.clear();
}

QProcess* StartupTest::start()
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder->path());
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(currentFolder->path());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(executable, {});
    processes.push_back(std::move(process));
    return processes.back().get();
}

bool StartupTest::startedAndRunning(QProcess* process)
{
    const QString dataSav = programFolder->filePath(QStringLiteral("Data.sav"));
    for (int waited = 0; waited < 30000 && !QFile::exists(dataSav); waited += 20)
        QTest::qWait(20);
    return QFile::exists(dataSav) && process->state() == QProcess::Running;
}

bool StartupTest::markerIsHeld() const
{
    SingleInstanceMarker probe(QStringLiteral("MyProgram"), runtimeFolder->path());
    return !probe.tryRegister();
}

void StartupTest::usesTheDataSavBesideTheExecutable()
{
    QProcess* program = start();
    const QString dataSav = programFolder->filePath(QStringLiteral("Data.sav"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataSav), 30000);
    QCOMPARE(QFileInfo(dataSav).size(), 0);
    QVERIFY(!QFile::exists(currentFolder->filePath(QStringLiteral("Data.sav"))));
    QCOMPARE(program->state(), QProcess::Running);
}

void StartupTest::aSecondCopyEndsAtOnce()
{
    QProcess* first = start();
    QVERIFY(startedAndRunning(first));
    QProcess* second = start();
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void StartupTest::twoCopiesStartedTogetherLeaveOne()
{
    QProcess* a = start();
    QProcess* b = start();
    QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 30000);
    QProcess* ended = a->state() == QProcess::NotRunning ? a : b;
    QProcess* running = ended == a ? b : a;
    QCOMPARE(ended->exitCode(), 0);
    QCOMPARE(ended->exitStatus(), QProcess::NormalExit);
    QCOMPARE(running->state(), QProcess::Running);
    QVERIFY(markerIsHeld());
}

void StartupTest::aKilledCopyDoesNotBlockTheNextStart()
{
    QProcess* first = start();
    QVERIFY(startedAndRunning(first));
    first->kill();
    QVERIFY(first->waitForFinished(30000));
    QVERIFY(QFile::remove(programFolder->filePath(QStringLiteral("Data.sav"))));
    QProcess* next = start();
    QVERIFY(startedAndRunning(next));
    QVERIFY(markerIsHeld());
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
