#pragma once

class QApplication;

// What the program sets once for all of its windows, right after the application object exists: Qt's own
// texts in Russian, so that the buttons of message boxes and the file dialogs speak the language of the rest
// of the interface whatever the system's language, Russian dates and numbers in those dialogs, the
// program's emblem as the icon of every window, and window titles that read right in every locale.
namespace ApplicationSetup {

void apply(QApplication& application);

} // namespace ApplicationSetup
