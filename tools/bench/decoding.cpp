#include "bench/measurements.h"
#include "bench/rig.h"
#include "bench/timings.h"
#include "data/save_codec.h"
#include "data/save_store.h"
#include "data/seconddata.h"
#include "platform/data_folder.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bench {
namespace {

using enum Scorecard::Bound;

constexpr double kLargestSaveMs = 500;

} // namespace

void decoding(benchmark::State& state, Scorecard& card)
{
    platform::DataFolder folder(freshSaveFolder());
    std::ostringstream errors;
    // The largest player file that can be read, filled with empty objects in a field that nothing reads.
    std::size_t plain = engine::Storage::kLargestText / 4 * 3;
    while (game::SaveCodec::encodedSize(plain) > engine::Storage::kLargestText)
        --plain;
    std::size_t objects = 0;
    {
        game::SaveStore saves(folder, errors);
        saves.ensureSaveFiles();
        auto player = nlohmann::json::parse(saves.loadJson("seconddata.json"));
        player["notes"] = nlohmann::json::array();
        objects = (plain - player.dump().size() + 1) / std::string_view(",{}").size();
        player["notes"] = std::vector<nlohmann::json>(objects, nlohmann::json::object());
        saves.saveJson("seconddata.json", player.dump());
    }

    Timings decodings;
    while (state.KeepRunning()) {
        game::SaveStore saves(folder, errors);
        decodings.time([&saves] { saves.loadRecord<game::PlayerRecord>(); });
    }
    if (!errors.str().empty())
        throw std::runtime_error("the largest save was not read: " + errors.str());

    state.counters = {{"decode_ms", decodings.median()},
                      {"objects", static_cast<double>(objects)},
                      {"file_bytes", static_cast<double>(folder.read("seconddata.json")->size())}};
    card.add(
        {"Decoding the largest save, of empty objects", decodings.median(), "ms", AtMost, kLargestSaveMs});
}

} // namespace bench
