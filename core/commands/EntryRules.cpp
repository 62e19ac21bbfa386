/*
 * Checks shared by both entry dialogs. discsText clamps before printing, so 75 gives "50" and -2
 * gives "0"; titleTaken walks every game except the one at except.
 */
#include "commands/EntryRules.h"

#include "list/GameList.h"
#include "list/SameTitle.h"

#include <algorithm>
#include <string>

namespace EntryRules {

Text discsText(int discs)
{
    return std::to_string(std::clamp(discs, kMinDiscs, kMaxDiscs));
}

bool titleTaken(const GameList& list, std::string_view title, std::optional<std::size_t> except)
{
    for (std::size_t i = 0; i < list.count(); ++i) {
        if (i != except && SameTitle(list.field(i, Field::Title), title))
            return true;
    }
    return false;
}

} // namespace EntryRules
