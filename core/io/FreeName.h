#pragma once

#include <QString>

// A name beside path that no file or link has: path followed by suffix, then "-2", "-3" and so on. A copy
// kept there never replaces another.
QString freeNameBeside(const QString& path, const QString& suffix);
