#include "settings/ApplySettings.h"
#include "settings/SettingsControls.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Records each operation as its byte's position and the value it was given.
class RecordingControls final : public SettingsControls {
public:
    std::vector<std::pair<int, int>> applied;

    void LoadCursors() override { std::abort(); }
    void chooseCursorSet(int index) override { applied.emplace_back(0, index); }
    void setGridLines(bool on) override { applied.emplace_back(1, on); }
    void setTrayPicture(int number) override { applied.emplace_back(2, number); }
    void setTrayIconShown(bool on) override { applied.emplace_back(3, on); }
    void setWindowMaximised(bool on) override { applied.emplace_back(4, on); }
    void chooseColourScheme(int index) override { applied.emplace_back(5, index); }
    void setTaskbarButtonShown(bool on) override { applied.emplace_back(6, on); }
    Settings current() const override { return {}; }
};

// What the start-up sequence must do with these bytes: each of the first seven in order, switches on only for
// 1, indexes beyond their lists as no choice, stopping at the end of the file or at a tray picture above 6.
std::pair<std::vector<std::pair<int, int>>, QString> expectedFor(const std::string& bytes)
{
    std::vector<std::pair<int, int>> applied;
    for (int position = 0; position < 7; ++position) {
        if (static_cast<std::size_t>(position) >= bytes.size())
            return {applied, QStringLiteral("Read beyond end of file")};
        const int byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)]);
        if (position == 2 && byte > 6)
            return {applied, QStringLiteral("List index out of bounds (%1)").arg(byte)};
        const int value = position == 0   ? (byte < 2 ? byte : -1)
                          : position == 5 ? (byte < 4 ? byte : -1)
                          : position == 2 ? byte
                                          : (byte == 1 ? 1 : 0);
        applied.emplace_back(position, value);
    }
    return {applied, QString()};
}

} // namespace

// Any bytes read from Config.sav are applied by the rule, whatever their number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RecordingControls controls;
    const IoResult result = applySettingsBytes(bytes, controls);
    const auto [applied, report] = expectedFor(bytes);
    if (controls.applied != applied || result.error != report)
        std::abort();
    return 0;
}
