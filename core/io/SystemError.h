#pragma once

#include <QString>

// The reasons of failed file operations, as short Russian texts of the program's own: the system's English
// descriptions never reach the user.
namespace SystemError {

// The text for a system error number (errno).
QString describe(int errorNumber);

// A write that stopped part-way: the disk had no more room for the file.
QString diskFull();

} // namespace SystemError
