#pragma once

#include "io/IoResult.h"
#include "statistics/Statistics.h"

#include <QString>

#include <string>

// The statistics as a text report in Windows-1251, every line ended by CR LF. The statistics hold at least
// one game.
std::string FormatStatisticsReport(const GameStatistics& statistics);

// Replaces the file at path with the report in one step; a failure leaves an earlier file whole.
IoResult WriteStatisticsReport(const QString& path, const GameStatistics& statistics);
