#pragma once

#include <QWidget>

// What a window tells a screen reader outright, as a notification that it reads out at once: a result that no
// control with the focus shows ("Не найдено", the list after a reload, a refused entry). It never shows on
// the screen: the window shows the result elsewhere, or the list does.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    // Reads the text out through the window's announcer, made the first time.
    static void say(QWidget* window, const QString& text);

    // The announcer of the window, if it has said anything yet.
    static Announcer* of(const QWidget* window);

    QString lastSaid() const { return accessibleName(); }

private:
    explicit Announcer(QWidget* window);
};
