#pragma once

#include <string_view>

// The duplicate-title test of both entry dialogs: equal byte for byte after Latin-only folding. Spaces count.
bool SameTitle(std::string_view a, std::string_view b);
