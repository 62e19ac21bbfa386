#pragma once

#include <string>

// A text as the list file holds it: single-byte Windows-1251, never trimmed or re-cased.
using Text = std::string;
