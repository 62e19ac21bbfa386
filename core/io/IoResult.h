#pragma once

#include <QString>

// The outcome of a file command: success, or the message that the user is shown. A result left unread is a
// failure nobody is told of, so the compiler refuses to let one drop.
struct [[nodiscard]] IoResult {
    QString error;

    static IoResult success() { return {}; }
    static IoResult failure(QString message) { return {std::move(message)}; }

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};
