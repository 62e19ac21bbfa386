#include "list/GameList.h"
#include "list/ListFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes load as some list; writing that list and loading it again must give the same list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameList list;
    list.replaceAll(ListFormat::parse(bytes));
    const std::string written = ListFormat::serialize(list);
    if (ListFormat::parse(written) != ListFormat::parse(bytes))
        std::abort();
    GameList again;
    again.replaceAll(ListFormat::parse(written));
    if (ListFormat::serialize(again) != written)
        std::abort();
    return 0;
}
