#include "list/GameList.h"
#include "list/ListFormat.h"

#include "FuzzExpect.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<GameRecord> gamesOf(const GameList& list)
{
    std::vector<GameRecord> games;
    for (std::size_t i = 0; i < list.count(); ++i)
        games.push_back(list.game(i));
    return games;
}

} // namespace

// Any bytes load as some list, the same whether read into a new store or into the room of an old one, and
// writing that list and loading it again gives it back. The rest of the input then changes the list as the
// program does (replaced fields, removals, exchanges), checked against a plain vector of games: the games a
// step touched after each step, all of them at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string bytes = input.ConsumeRandomLengthString();
    GameList list;
    list.replaceAll(ListFormat::parse(bytes));
    std::vector<GameRecord> model = gamesOf(list);

    const std::string written = ListFormat::serialize(list);
    GameList reread;
    reread.replaceAll(ListFormat::parse(written));
    expect(gamesOf(reread) == model);

    GameStore reused = reread.takeAll();
    reused.clear();
    reused.textBlock() = bytes;
    ListFormat::parseTextBlock(reused);
    reread.replaceAll(std::move(reused));
    expect(gamesOf(reread) == model);

    while (input.remaining_bytes() > 0 && !model.empty()) {
        const std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, model.size() - 1);
        const std::size_t j = input.ConsumeIntegralInRange<std::size_t>(0, model.size() - 1);
        const Field f = kFields[input.ConsumeIntegralInRange<int>(0, kFieldCount - 1)];
        switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: {
            const Text text = input.ConsumeRandomLengthString();
            list.setField(i, f, text);
            model[i].field(f) = text;
            break;
        }
        case 1:
            list.setField(i, f, list.field(j, f));
            model[i].field(f) = model[j].field(f);
            break;
        case 2:
            list.select(i);
            list.remove(*list.selectedIndex());
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        default:
            list.exchangeFields(i, j);
            std::swap(model[i].fields, model[j].fields);
            break;
        }
        expect(list.count() == model.size());
        for (const std::size_t changed : {i, j}) {
            if (changed < model.size())
                expect(list.game(changed) == model[changed]);
        }
    }
    expect(gamesOf(list) == model);
    return 0;
}
