/*
 * Converts the three reputations between the cloud snapshot's JSON and the player's record. One
 * table pairs each key with its member on both sides, and parsing, writing and restoring all loop
 * over it, so a new reputation needs a new row there.
 */
#include "data/cloud_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace game {
namespace {

using nlohmann::json;

struct Field {
    const char* key;
    int CloudRecord::*cloud;
    int PlayerRecord::*local;
};

constexpr std::array<Field, 3> kFields{{
    {"jreputationrace", &CloudRecord::jreputationrace, &PlayerRecord::reputationrace},
    {"jreputationchamp", &CloudRecord::jreputationchamp, &PlayerRecord::reputationchamp},
    {"jreputationstory", &CloudRecord::jreputationstory, &PlayerRecord::reputationstory},
}};

/// The snapshot may have been written anywhere, so its numbers are held to what a save file can store.
int reputationIn(const json& field)
{
    // No copy of the field: copying a deeply nested one would exhaust the stack.
    const json spelt = field.is_string() ? json::parse(field.get<std::string>(), nullptr, false) : json();
    const json& value = field.is_string() ? spelt : field;
    // Text that is not valid JSON parses to a discarded value, which is no number and so ends here
    // too; the text "12" gives 12.
    if (!value.is_number())
        return 0;
    // Clamping comes before the cast, because converting an out-of-range double to int is
    // undefined: -5 becomes 0 and 3e9 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(value.get<double>(), 0, std::numeric_limits<int>::max()));
}

} // namespace

std::optional<CloudRecord> CloudRecord::parse(std::string_view contents)
{
    const json document = json::parse(contents, nullptr, false);
    if (document.is_discarded() || document.is_null())
        return std::nullopt;

    CloudRecord record;
    for (const Field& field : kFields) {
        // A missing key leaves 0, as does a document that is not an object.
        if (document.contains(field.key))
            record.*field.cloud = reputationIn(document[field.key]);
    }
    return record;
}

std::string CloudRecord::text() const
{
    json document;
    for (const Field& field : kFields)
        document[field.key] = this->*field.cloud;
    return document.dump();
}

bool CloudRecord::restoreInto(PlayerRecord& player) const
{
    bool raised = false;
    for (const Field& field : kFields) {
        // Each reputation is compared alone: cloud 40 and 10 against local 25 and 30 leaves 40 and
        // 30.
        if (this->*field.cloud > player.*field.local) {
            player.*field.local = this->*field.cloud;
            raised = true;
        }
    }
    return raised;
}

} // namespace game
