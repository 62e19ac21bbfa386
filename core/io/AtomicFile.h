#pragma once

#include "io/IoResult.h"

#include <QString>

#include <string_view>

// Replaces the file at path with bytes in one step: the bytes go to a temporary file in the same folder,
// which is flushed and then renamed over the old file. On any failure the old file stays whole.
IoResult writeFileAtomically(const QString& path, std::string_view bytes);

// The message for a file that could not be written, with the system's reason.
QString writeFailureMessage(const QString& path, const QString& reason);
