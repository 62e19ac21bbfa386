/*
 * Decides whether a command may write the list file: it first settles the document, then, if the
 * file changed on disk since it was read, asks the user to reload, write over or cancel.
 */
#include "ChangedListQuestion.h"

#include "Dialogs.h"
#include "document/ListDocument.h"

#include <QDir>

namespace ChangedListQuestion {

Verdict ask(QWidget* parent, Dialogs& dialogs, ListDocument& document,
            const std::function<void()>& reloadList)
{
    // A failing settle is reported and cancels the command before any question is asked.
    if (const IoResult previous = document.settle(); !previous) {
        dialogs.reportError(parent, previous.error);
        return Verdict::Cancelled;
    }
    if (!document.fileChangedOutside())
        return Verdict::Write;
    const QString text =
        QStringLiteral("Файл списка «%1» изменила другая программа после того, как Ludarium его прочитал.\n\n"
                       "«Перечитать» покажет список из файла; затем команду можно повторить.\n"
                       "«Записать поверх» заменит файл списком с экрана: изменения другой программы "
                       "пропадут.\n«Отмена» ничего не меняет: файл и список остаются как есть.")
            .arg(QDir::toNativeSeparators(document.file().boundListPath()));
    switch (dialogs.askAboutChangedFile(parent, QStringLiteral("Список изменён"), text)) {
    case ChangedFileAnswer::Reload:
        // The caller's reload runs in place of the document's own, whose problem is reported here.
        if (reloadList) {
            reloadList();
        } else if (const ListFile::LoadResult loaded = document.reload(); !loaded.problem.isEmpty()) {
            dialogs.reportError(parent, loaded.problem);
        }
        // Reloaded is returned even after a reported problem, so the command does not write.
        return Verdict::Reloaded;
    case ChangedFileAnswer::WriteOver:
        document.writeOverOutsideChange();
        return Verdict::Write;
    case ChangedFileAnswer::Cancel:
        break;
    }
    return Verdict::Cancelled;
}

} // namespace ChangedListQuestion
