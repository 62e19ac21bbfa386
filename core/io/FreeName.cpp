/*
 * Tries path plus suffix, then numbered forms, until neither a file nor a dangling link bears the
 * name.
 */
#include "io/FreeName.h"

#include <QFileInfo>

QString freeNameBeside(const QString& path, const QString& suffix)
{
    const QString base = path + suffix;
    QString candidate = base;
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QStringLiteral("-%1").arg(n);
    return candidate;
}
