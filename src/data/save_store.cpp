#include "data/save_store.h"

#include "config.h"
#include "data/cardata.h"
#include "data/cardatastable.h"
#include "data/champdata.h"
#include "data/champdatastable.h"
#include "data/imprdata.h"
#include "data/imprdataoncar.h"
#include "data/record_fields.h"
#include "data/seconddata.h"
#include "engine/spared_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace game {

using nlohmann::json;
using Direction = RecordFields::Direction;

namespace {

/// Far deeper than any record nests. The game never writes a deeper document, and writing one out again
/// would exhaust the stack.
constexpr int kDeepestNesting = 64;

/// Whether the arrays and objects of a JSON text lie more than `deepest` inside one another. In one pass:
/// the parser's own callback, which could count the depth as it goes, looks through a whole array again
/// at the end of each object in it.
bool nestsDeeperThan(std::string_view text, int deepest)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quoted) {
            if (character == '\\')
                ++at; // what is escaped ends nothing
            else if (character == '"')
                quoted = false;
        } else if (character == '"') {
            quoted = true;
        } else if (character == '[' || character == '{') {
            if (++depth > deepest)
                return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

/// Discarded unless the text is JSON that can be written out again.
json parsed(std::string_view text)
{
    if (nestsDeeperThan(text, kDeepestNesting))
        return json::value_t::discarded;
    return json::parse(text, nullptr, false);
}

} // namespace

/// One file, with what is known of it in this run.
struct SaveStore::Slot {
    SaveFile file;
    std::any (*defaults)();
    void (*mapFields)(std::any& record, const RecordFields& fields);

    std::any record; ///< Empty until the file is decoded or saved.
    json document;   ///< The whole file, so that fields outside the record's struct are saved unchanged.
    std::optional<engine::SparedFile> finding; ///< What the start found, until it has been put right.

    template <class Record>
    static Slot of()
    {
        return {Record::kFile, [] { return std::any(Record::defaults()); },
                [](std::any& held, const RecordFields& fields) {
                    std::any_cast<Record&>(held).mapFields(fields);
                }};
    }

    bool isProgress() const { return file.kind == SaveFile::Kind::Progress; }
    std::string spareName() const { return std::string(file.name) + ".spare"; }

    /// Throws `DamagedRecord`.
    std::any recordIn(json& source) const
    {
        std::any read = defaults();
        mapFields(read, {source, Direction::Read});
        return read;
    }

    /// `recordIn`, which must still be readable once saved, however wide play makes its figures. Leaves
    /// `source` as a save writes it, with what it lacked filled in, and gives that text too.
    std::pair<std::any, std::string> savedRecordIn(json& source) const
    {
        std::any read = recordIn(source);
        // Widened where it stands, since copying a large file costs more; writing it then puts back every
        // field that widening changed.
        mapFields(read, {source, Direction::Widest});
        if (SaveCodec::encodedSize(source.dump().size()) > kLargestFile)
            throw DamagedRecord("it could grow too large to save");
        mapFields(read, {source, Direction::Write});
        return {std::move(read), source.dump()};
    }

    bool isUsable()
    {
        try {
            recordIn(document);
            return true;
        } catch (const DamagedRecord&) {
            return false;
        }
    }

    /// Whether the next load takes the file as it stands.
    bool loads() const
    {
        try {
            json saved = document;
            savedRecordIn(saved);
            return true;
        } catch (const DamagedRecord&) {
            return false;
        }
    }

    void hold(std::any changed)
    {
        record = std::move(changed);
        mapFields(record, {document, Direction::Write});
    }

    void holdDefaults()
    {
        document = nullptr;
        hold(defaults());
    }
};

namespace {

/// Where a unit of several files waits until all of them are written.
constexpr std::string_view kJournal = "saves.journal";

/// The journal may name the save files and the progress files' spares, and no others; it holds no file
/// larger than a record may be; each of its texts must be one that a load takes; and every start writes the
/// reference files anew.
template <class Slots>
engine::RetryingStorage::Journal journalFor(const Slots& slots,
                                            std::function<bool(const engine::RetryingStorage::Copies&)> judge)
{
    std::vector<std::string> names;
    std::vector<std::string> references;
    bool fits = true;
    for (const auto& slot : slots) {
        names.emplace_back(slot.file.name);
        if (slot.isProgress())
            names.push_back(slot.spareName());
        else
            references.emplace_back(slot.file.name);
        // A text's lines: its names, its length, and the line break after it.
        const std::size_t lines = slot.file.name.size() + 1 + slot.spareName().size() + 1 +
                                  std::to_string(SaveStore::kLargestFile).size() + 1 + 1;
        fits = fits && lines <= SaveStore::kJournalLines;
    }
    if (!fits || names.size() > SaveStore::kJournalTexts)
        throw std::logic_error("a journal of every save file would be too large to read");
    return {std::string(kJournal), std::move(names), SaveStore::kLargestFile, std::move(judge),
            std::move(references)};
}

} // namespace

SaveStore::SaveStore(engine::Storage& storage, std::ostream& errors)
    : errors_(errors),
      codec_(config::passPhrase),
      slots_{Slot::of<CarList>(),      Slot::of<CarCatalogue>(),
             Slot::of<PlayerRecord>(), Slot::of<ChampionshipProgress>(),
             Slot::of<LineUp>(),       Slot::of<PartsCatalogue>(),
             Slot::of<FittedParts>()},
      files_(storage, errors,
             journalFor(slots_, [this](const auto& copies) { return holdsAsItShould(copies); }))
{
    for (Slot& slot : slots_) {
        if (slot.isProgress())
            judge(slot);
    }
}

SaveStore::~SaveStore() = default;

void SaveStore::moveUnreadAside()
{
    for (Slot& slot : slots_) {
        if (slot.finding)
            slot.finding->moveUnreadAside();
    }
}

void SaveStore::ensureSaveFiles()
{
    moveUnreadAside();
    files_.rollForward();
    for (Slot& slot : slots_) {
        if (slot.isProgress()) {
            load(slot);
            continue;
        }
        slot.holdDefaults();
        slot.finding.reset();
        write(slot, false);
    }
}

void SaveStore::asOneSave(const std::function<void()>& action)
{
    if (unit_) {
        action();
        return;
    }
    unit_.emplace();
    const auto finish = [this] {
        std::vector<engine::RetryingStorage::Copies> unit;
        for (Slot* slot : *unit_)
            unit.push_back(copiesOf(*slot, slot->isProgress() && slot->isUsable()));
        unit_.reset();
        files_.writeUnit(std::move(unit));
    };
    try {
        action();
    } catch (...) {
        finish(); // what was saved before the throw stays saved
        throw;
    }
    finish();
}

std::string SaveStore::loadJson(std::string_view file)
{
    Slot& slot = slotOf(file);
    load(slot);
    return slot.document.dump();
}

void SaveStore::saveJson(std::string_view file, std::string_view text)
{
    Slot& slot = slotOf(file);
    json document = parsed(text);
    if (document.is_discarded())
        throw std::invalid_argument("not JSON");
    // The store would hold it back unwritten for the rest of the run.
    if (SaveCodec::encodedSize(document.dump().size()) > kLargestFile)
        throw std::invalid_argument("larger than a save file may be");
    slot.document = std::move(document);
    slot.record.reset();
    slot.finding.reset();
    write(slot, slot.isProgress() && slot.loads());
}

SaveStore::Slot& SaveStore::slotOf(std::string_view file)
{
    const auto slot = std::ranges::find(slots_, file, [](const Slot& each) { return each.file.name; });
    if (slot == slots_.end())
        throw std::invalid_argument("no save file is named " + std::string(file));
    return *slot;
}

const std::any& SaveStore::load(Slot& slot)
{
    if (!slot.record.has_value())
        judge(slot);
    if (slot.finding)
        settle(slot);
    return slot.record;
}

void SaveStore::save(Slot& slot, std::any record)
{
    load(slot);
    slot.hold(std::move(record));
    if (!unit_)
        write(slot, slot.isProgress() && slot.isUsable());
    else if (std::ranges::find(*unit_, &slot) == unit_->end())
        unit_->push_back(&slot);
}

/// A file's text as a load takes it.
struct SaveStore::Decoded {
    std::any record;
    json document;
    bool asTheGameWrites = false; ///< The text is the one that the game writes for what it holds.
};

SaveStore::Decoded SaveStore::decoded(const Slot& slot, std::string_view text) const
{
    const std::optional<std::string> plain = codec_.decode(text);
    json document = parsed(plain ? std::string_view(*plain) : std::string_view());
    if (document.is_discarded())
        throw DamagedRecord("it does not decode");
    auto [record, written] = slot.savedRecordIn(document);
    const bool asTheGameWrites = text.size() == SaveCodec::encodedSize(written.size()) && plain == written;
    return {std::move(record), std::move(document), asTheGameWrites};
}

bool SaveStore::decode(Slot& slot, const std::string& text) const
{
    Decoded file = decoded(slot, text);
    slot.record = std::move(file.record);
    slot.document = std::move(file.document);
    return file.asTheGameWrites;
}

bool SaveStore::holdsAsItShould(const engine::RetryingStorage::Copies& copies) const
{
    std::vector<const Slot*> judged;
    for (const std::string& name : copies.names) {
        // A file and its spare hold the same record, so their text is judged once.
        const auto slot = std::ranges::find_if(
            slots_, [&name](const Slot& each) { return name == each.file.name || name == each.spareName(); });
        if (slot == slots_.end() || std::ranges::find(judged, &*slot) != judged.end())
            continue;
        judged.push_back(&*slot);
        try {
            decoded(*slot, copies.text);
        } catch (const DamagedRecord&) {
            return false;
        }
    }
    return true;
}

void SaveStore::judge(Slot& slot)
{
    slot.finding.emplace(files_, std::string(slot.file.name),
                         slot.isProgress() ? std::optional(slot.spareName()) : std::nullopt,
                         [this, &slot](const std::string& text) -> engine::SparedFile::Verdict {
                             try {
                                 // A file laid out by hand is written as the game writes it, so that it and
                                 // its spare take no more room than the game allows for.
                                 return {.rewrite = !decode(slot, text)};
                             } catch (const DamagedRecord& damage) {
                                 return {.damage = damage.what()};
                             }
                         });
    if (slot.finding->isNew() || slot.finding->isLost())
        slot.holdDefaults();
}

void SaveStore::settle(Slot& slot)
{
    engine::SparedFile found = std::move(*slot.finding);
    slot.finding.reset();
    if (found.isNew()) {
        write(slot, slot.isProgress());
        return;
    }
    found.settle(errors_, "the defaults", [this, &slot] { return codec_.encode(slot.document.dump()); });
}

void SaveStore::write(const Slot& slot, bool withSpare)
{
    files_.writeUnit({copiesOf(slot, withSpare)});
}

engine::RetryingStorage::Copies SaveStore::copiesOf(const Slot& slot, bool withSpare) const
{
    engine::RetryingStorage::Copies copies{{std::string(slot.file.name)},
                                           codec_.encode(slot.document.dump())};
    if (withSpare)
        copies.names.push_back(slot.spareName());
    return copies;
}

} // namespace game
