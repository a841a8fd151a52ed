#include "bench/measurements.h"
#include "bench/rig.h"
#include "bench/timings.h"
#include "config.h"
#include "data/save_codec.h"
#include "data/save_store.h"
#include "data/seconddata.h"
#include "platform/data_folder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bench {
namespace {

using enum Scorecard::Bound;

constexpr double kLargestSaveMs = 500;
constexpr double kLargestJournalMs = 500;

constexpr std::array<std::string_view, 7> kFiles{
    "settings1.json",        "settingsstable1.json", "seconddata.json",        "champions1.json",
    "championsstable1.json", "improvements1.json",   "improvementsoncar1.json"};
constexpr std::array<std::string_view, 4> kSpared{"settings1.json", "seconddata.json", "champions1.json",
                                                  "improvementsoncar1.json"};

/// The record with empty objects, in a field that nothing reads, until its JSON text is about `plain` bytes.
nlohmann::json filledTo(nlohmann::json record, std::size_t plain)
{
    record["notes"] = nlohmann::json::array();
    const std::size_t objects = (plain - record.dump().size() + 1) / std::string_view(",{}").size();
    record["notes"] = std::vector<nlohmann::json>(objects, nlohmann::json::object());
    return record;
}

/// The costliest journal that a start takes and finishes: a text of its own under each of the eleven names
/// that a journal may hold, each a record that a load takes, together nearly as large as the storage reads.
std::string largestJournal(game::SaveStore& saves)
{
    // Room for every record to grow to its widest, which takes up to 16 KB more.
    constexpr std::size_t kText = game::SaveStore::kLargestFile - (16 << 10);
    std::string journal;
    const auto add = [&journal](const std::string& name, const std::string& text) {
        journal.append(name).append("\n").append(std::to_string(text.size())).append("\n");
        journal.append(text).append("\n");
    };
    for (const std::string_view file : kFiles) {
        const std::string text =
            game::SaveCodec(game::config::passPhrase)
                .encode(filledTo(nlohmann::json::parse(saves.loadJson(file)), kText / 4 * 3).dump());
        add(std::string(file), text);
        if (std::ranges::find(kSpared, file) != kSpared.end())
            add(std::string(file) + ".spare", text);
    }
    return journal;
}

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
        const nlohmann::json player =
            filledTo(nlohmann::json::parse(saves.loadJson("seconddata.json")), plain);
        objects = player["notes"].size();
        text = game::SaveCodec(game::config::passPhrase).encode(player.dump());
    }

    Timings decodings;
    while (state.KeepRunning()) {
        if (folder.write("seconddata.json", text))
            throw std::runtime_error("the largest save could not be written");
        errors.str("");
        // The store reads and judges the files as it is made.
        decodings.time(
            [&folder, &errors] { game::SaveStore(folder, errors).loadRecord<game::PlayerRecord>(); });
        if (errors.str().find("too large to save") == std::string::npos)
            throw std::runtime_error("the largest save was not judged: " + errors.str());
    }

    state.counters = {{"decode_ms", decodings.median()},
                      {"objects", static_cast<double>(objects)},
                      {"file_bytes", static_cast<double>(text.size())}};
    card.add(
        {"Decoding the largest save, of empty objects", decodings.median(), "ms", AtMost, kLargestSaveMs});
}

void journal(benchmark::State& state, Scorecard& card)
{
    platform::DataFolder folder(freshSaveFolder());
    std::ostringstream errors;
    std::string journal;
    {
        game::SaveStore saves(folder, errors);
        saves.ensureSaveFiles();
        journal = largestJournal(saves);
    }
    Timings starts;
    while (state.KeepRunning()) {
        if (folder.write("saves.journal", journal))
            throw std::runtime_error("the largest journal could not be written");
        errors.str("");
        starts.time([&folder, &errors] {
            game::SaveStore saves(folder, errors);
            saves.ensureSaveFiles();
            for (const std::string_view file : kFiles)
                saves.loadJson(file);
        });
        if (!errors.str().empty() || !folder.read("saves.journal").isMissing())
            throw std::runtime_error("the largest journal was not finished: " + errors.str());
    }

    state.counters = {{"start_ms", starts.median()}, {"journal_bytes", static_cast<double>(journal.size())}};
    card.add({"A start on the largest journal, every file read", starts.median(), "ms", AtMost,
              kLargestJournalMs});
}

} // namespace bench
