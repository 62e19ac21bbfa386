/*
 * Reads and writes a whole file as raw bytes. A failed read returns a marker text, while a failed
 * open for writing throws.
 */
#pragma once

#include <QFile>
#include <QString>

#include <string>

// Whole-file helpers for tests that check a file's exact bytes.
inline std::string readBytes(const QString& path)
{
    QFile file(path);
    // The marker makes an expected-bytes comparison fail and show the marker in its message,
    // rather than stopping the test.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Truncate makes a shorter write replace the old file completely instead of leaving its tail.
inline void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}
