#include "bench/measurements.h"
#include "bench/rig.h"
#include "bench/timings.h"
#include "config.h"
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
    // The largest player file that the storage reads, filled with empty objects in a field that nothing
    // reads. It is decoded whole before it is judged larger than a record may be, and set aside.
    std::size_t plain = engine::Storage::kLargestText / 4 * 3;
    while (game::SaveCodec::encodedSize(plain) > engine::Storage::kLargestText)
        --plain;
    std::size_t objects = 0;
    std::string text;
    {
        game::SaveStore saves(folder, errors);
        saves.ensureSaveFiles();
        auto player = nlohmann::json::parse(saves.loadJson("seconddata.json"));
        player["notes"] = nlohmann::json::array();
        objects = (plain - player.dump().size() + 1) / std::string_view(",{}").size();
        player["notes"] = std::vector<nlohmann::json>(objects, nlohmann::json::object());
        text = game::SaveCodec(game::config::passPhrase).encode(player.dump());
    }

    Timings decodings;
    while (state.KeepRunning()) {
        if (folder.write("seconddata.json", text))
            throw std::runtime_error("the largest save could not be written");
        errors.str("");
        game::SaveStore saves(folder, errors);
        decodings.time([&saves] { saves.loadRecord<game::PlayerRecord>(); });
        if (errors.str().find("too large to save") == std::string::npos)
            throw std::runtime_error("the largest save was not judged: " + errors.str());
    }

    state.counters = {{"decode_ms", decodings.median()},
                      {"objects", static_cast<double>(objects)},
                      {"file_bytes", static_cast<double>(text.size())}};
    card.add(
        {"Decoding the largest save, of empty objects", decodings.median(), "ms", AtMost, kLargestSaveMs});
}

} // namespace bench
