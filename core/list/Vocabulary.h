#pragma once

#include "text/Text.h"

#include <vector>

// The seven difficulty levels, easiest first; both entry dialogs offer exactly these.
const std::vector<Text>& DifficultyLevels();

// The genres offered by the add dialog: "Стратегия" and no "FPS".
const std::vector<Text>& AddDialogGenres();

// The genres offered by the edit dialog: "FPS" and no "Стратегия".
const std::vector<Text>& EditDialogGenres();
