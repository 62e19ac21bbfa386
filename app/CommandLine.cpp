#include "CommandLine.h"

#include "ProgramFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// File names are bytes: print them exactly as the system knows them.
void printPath(const QString& path)
{
    std::fputs(QFile::encodeName(path).append('\n').constData(), stdout);
}

// What QApplication reads from the command line itself: a desktop that restarts the program after logging in
// passes its saved state, and a user may choose a style or a display. They are taken here only so that they
// are not refused.
void acceptQtOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                     "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                     "display",         "geometry",           "style",         "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[], const ProgramFiles& files)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's options are single words after one dash, as in -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Keeps the list of the computer games you have completed.\n\n"
        "The list (Data.sav) and the settings (Config.sav) live beside the executable of a\n"
        "portable copy, and in your data folder (~/.local/share/Ludarium) for an installed one."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption paths(
        QStringLiteral("paths"), QStringLiteral("Show the full paths of Data.sav and Config.sav, one a line, "
                                                "and exit."));
    parser.addOptions({help, version, paths});
    acceptQtOptions(parser);

    const QString program = QStringLiteral("Ludarium");
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString reason =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                : parser.errorText();
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, reason));
        return EXIT_FAILURE;
    }
    if (parser.isSet(help)) {
        // The usage line names the program as it was started, which Qt takes from the application object.
        QCoreApplication application(argc, argv);
        print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    if (parser.isSet(paths)) {
        printPath(files.dataSav());
        printPath(files.configSav());
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}
