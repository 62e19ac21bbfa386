/*
 * A proxy over a file system model that writes the size and date columns in Russian and leaves
 * everything else to the source model. data maps the index to the source and asks russianText for
 * its text. Wherever russianText gives a null text, data falls back to the base proxy's text.
 */
#include "RussianFileDetails.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

#include <array>

namespace {

// The columns of a file system model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// "12 байт", "2,25 КБ", "4,77 МБ": steps of 1024, two decimals above bytes.
QString russianSize(qint64 bytes)
{
    static const std::array<QString, 5> units = {QStringLiteral("байт"), QStringLiteral("КБ"),
                                                 QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                                 QStringLiteral("ТБ")};
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Under 1024 the count is shown as a whole number of bytes, with no decimals.
    if (bytes < 1024)
        return russian.toString(bytes) + QLatin1Char(' ') + units[0];
    double amount = static_cast<double>(bytes);
    std::size_t unit = 0;
    // For example, 2304 bytes divides once to 2.25 and stops, giving "2,25 КБ". The unit stops at
    // ТБ, so larger sizes keep terabytes with a larger number.
    while (amount >= 1024 && unit + 1 < units.size()) {
        amount /= 1024;
        ++unit;
    }
    return russian.toString(amount, 'f', 2) + QLatin1Char(' ') + units[unit];
}

} // namespace

QString RussianFileDetails::russianText(const QFileSystemModel& files, const QModelIndex& index)
{
    switch (index.column()) {
    case kSizeColumn:
        // A directory gets a null text, so data keeps Qt's own text for it.
        return files.isDir(index) ? QString() : russianSize(files.size(index));
    case kDateColumn:
        return QLocale(QLocale::Russian, QLocale::Russia)
            .toString(files.lastModified(index), QLocale::ShortFormat);
    default:
        // The other columns give a null text, which data turns into Qt's own text.
        return {};
    }
}

QVariant RussianFileDetails::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole) {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            const QString text = russianText(*files, mapToSource(index));
            // Only a null text falls back; an empty but non-null text would blank the cell.
            if (!text.isNull())
                return text;
        }
    }
    return QIdentityProxyModel::data(index, role);
}
