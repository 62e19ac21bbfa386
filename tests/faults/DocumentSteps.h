#pragma once

#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The changes of the list as the window's commands make them, through the document, on a folder that holds
// Data.sav (D, C, B, A) and ext.lu (X, Y); and the three ways each runs: done, undone and redone.
namespace DocumentSteps {

inline std::string primaryBytes()
{
    return records({"D", "C", "B", "A"});
}

inline std::string externalBytes()
{
    return records({"X", "Y"});
}

// The bytes of a list of games with these titles.
inline std::string bytesOf(const std::vector<Text>& titles)
{
    std::string bytes;
    for (const Text& title : titles)
        bytes += record(title.c_str());
    return bytes;
}

// The games that a step adds are told apart by their titles alone, as the sample games are.
inline GameFields game(const char* title)
{
    return {title, "RPG", "Normal", "01.02.2003", "1"};
}

inline void select(ListDocument& document, std::size_t row)
{
    document.select(row);
}

// From now on the list is written on a thread of its own, as in the program.
inline void writeInBackground(ListDocument& document)
{
    document.writeInBackground();
}

struct Step {
    const char* name;
    // Brings the document, loaded from the folder, to where the command is given.
    std::function<void(ListDocument&, const QString& folder)> prepare;
    std::function<IoResult(ListDocument&)> run;
    // What Data.sav holds once the step is done.
    std::vector<Text> after;
    // A sort is written only with the next change, so no write of its own can fail.
    bool writes = true;
    // A make primary that failed still binds the list to Data.sav.
    bool bindsToDataSavWhenItFails = false;
};

inline const std::vector<Step>& steps()
{
    const auto selecting = [](std::size_t row) {
        return [row](ListDocument& document, const QString&) { select(document, row); };
    };
    const auto nothing = [](ListDocument&, const QString&) {};
    static const std::vector<Step> all = {
        {"add", nothing, [](ListDocument& d) { return d.add(game("N")); }, {"D", "C", "B", "A", "N"}},
        {"edit", selecting(1), [](ListDocument& d) { return d.edit(1, game("C2")); }, {"D", "C2", "B", "A"}},
        {"delete", selecting(2), [](ListDocument& d) { return d.removeSelected(); }, {"D", "C", "A"}},
        {"clear", selecting(0), [](ListDocument& d) { return d.clear(); }, {}},
        {"move",
         selecting(1),
         [](ListDocument& d) { return d.moveSelected(ListDocument::MoveDirection::Down); },
         {"D", "B", "C", "A"}},
        {"import",
         nothing,
         [](ListDocument& d) {
             return d.import({game("I1"), game("I2")});
         },
         {"D", "C", "B", "A", "I1", "I2"}},
        {"primary",
         [](ListDocument& d, const QString& folder) {
             d.chooseWorkingList(QDir(folder).filePath(QStringLiteral("ext.lu")));
             (void)d.reload();
             select(d, 1);
         },
         [](ListDocument& d) { return d.makePrimary(); },
         {"X", "Y"},
         true,
         true},
        {"sort",
         selecting(1),
         [](ListDocument& d) { return d.sort(Field::Title); },
         {"D", "C", "B", "A"},
         false},
    };
    return all;
}

inline const Step* find(std::string_view name)
{
    for (const Step& step : steps()) {
        if (name == step.name)
            return &step;
    }
    return nullptr;
}

enum class Phase { Do, Undo, Redo };
constexpr Phase kPhases[] = {Phase::Do, Phase::Undo, Phase::Redo};

inline const char* phaseName(Phase phase)
{
    return phase == Phase::Do ? "do" : phase == Phase::Undo ? "undo" : "redo";
}

inline const Phase* findPhase(std::string_view name)
{
    for (const Phase& phase : kPhases) {
        if (name == phaseName(phase))
            return &phase;
    }
    return nullptr;
}

// Waits for the write of the phase, in the background or not: its result.
inline IoResult runPhase(Phase phase, const Step& step, ListDocument& document)
{
    IoResult result;
    switch (phase) {
    case Phase::Do:
        result = step.run(document);
        break;
    case Phase::Undo:
        result = document.undo();
        break;
    case Phase::Redo:
        result = document.redo();
        break;
    }
    return result ? document.settle() : result;
}

// The phases that come before this one: none before the step is done; the step done before its undo; done
// and undone before its redo.
inline std::vector<Phase> phasesBefore(Phase phase)
{
    switch (phase) {
    case Phase::Do:
        break;
    case Phase::Undo:
        return {Phase::Do};
    case Phase::Redo:
        return {Phase::Do, Phase::Undo};
    }
    return {};
}

// What Data.sav holds once the phase has succeeded.
inline std::vector<Text> titlesAfter(Phase phase, const Step& step)
{
    if (!step.writes || phase == Phase::Undo)
        return {"D", "C", "B", "A"};
    return step.after;
}

// What a phase of a step writes: a sort writes nothing, and a clear an empty file.
struct PhaseWrite {
    bool file;
    bool bytes;
};

inline PhaseWrite writeOf(Phase phase, const Step& step)
{
    return {step.writes, step.writes && !titlesAfter(phase, step).empty()};
}

// What Data.sav holds before the phase: the phases before it have succeeded.
inline std::string dataSavBefore(Phase phase, const Step& step)
{
    const std::vector<Phase> before = phasesBefore(phase);
    return before.empty() ? primaryBytes() : bytesOf(titlesAfter(before.back(), step));
}

// A folder of the program with its document loaded from Data.sav, as at start-up; the list is written on a
// thread of its own, as in the program.
struct ListFolder {
    ListFolder()
    {
        writeBytes(path("Data.sav"), primaryBytes());
        writeBytes(path("ext.lu"), externalBytes());
        (void)document.reload();
        writeInBackground(document);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Everything in the folder that is neither list: no new file may be left behind by a failed write.
    QStringList strayFiles() const
    {
        QStringList files =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        files.removeAll(QStringLiteral("Data.sav"));
        files.removeAll(QStringLiteral("ext.lu"));
        return files;
    }

    // Everything that a failed step must leave as it was.
    struct State {
        std::vector<Text> shown;
        std::optional<std::size_t> selected;
        QString undoName;
        QString redoName;
        std::string dataSav;
        std::string external;

        friend bool operator==(const State&, const State&) = default;
    };
    State state() const
    {
        return {titles(document.list()), document.list().selectedIndex(), document.undoName(),
                document.redoName(),     readBytes(path("Data.sav")),     readBytes(path("ext.lu"))};
    }

    QTemporaryDir folder;
    ListDocument document{folder.path()};
};

inline std::ostream& operator<<(std::ostream& out, const ListFolder::State& s)
{
    out << "shown:";
    for (const Text& title : s.shown)
        out << ' ' << title;
    out << ", selected: " << (s.selected ? std::to_string(*s.selected) : "none")
        << ", undo: " << s.undoName.toStdString() << ", redo: " << s.redoName.toStdString();
    return out << ", Data.sav: " << s.dataSav.size() << " bytes";
}

} // namespace DocumentSteps
