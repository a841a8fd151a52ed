#pragma once

#include "data/save_codec.h"
#include "data/save_file.h"
#include "engine/retrying_storage.h"
#include "engine/signal.h"

#include <any>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The seven save files, and the only way to them. A screen loads its own copy of a record, changes it and
/// saves it whole:
///
///     auto player = saves.loadRecord<PlayerRecord>();
///     player.coins -= price;
///     saves.saveRecord(player);
///
/// Neither can fail. A damaged or missing file is set aside for its spare copy or, failing that, the
/// defaults; a record that cannot be written stays in force and is tried again at the next save and on
/// destruction. Either mishap puts one line on `errors`. A file that cannot be read may be whole, so it is
/// never judged or written over: its spare stands in, or the store is not made. A file is decoded once a
/// run, so loading costs only the copy.
///
/// What one action changes is saved as one unit, so that a kill or a full disk leaves every file as it was
/// before the action or as it is after it:
///
///     saves.asOneSave([&] {
///         pay(price);
///         changeCars([](CarList& cars) { ... });
///     });
class SaveStore {
public:
    /// The most texts that a journal holds: one under each of the seven files and one under each of the four
    /// progress files' spares, since each name is written once.
    static constexpr std::size_t kJournalTexts = 11;
    /// The most that a journal writes beside each text: its names, a file's and its spare's, and its length.
    static constexpr std::size_t kJournalLines = 80;
    /// The largest file that a record may be, with every figure at the widest that play can make it. A
    /// journal must be read back as a whole, and one that holds every file at this size fits in what the
    /// storage reads. The largest that the game writes is under 100 KB.
    static constexpr std::size_t kLargestFile = engine::Storage::kLargestText / kJournalTexts - kJournalLines;

    /// Reads the journal and every progress file with its spare, and judges them, writing nothing. Throws
    /// `engine::CannotStart` when one that is there cannot be read and no sound copy stands in for it.
    SaveStore(engine::Storage& storage, std::ostream& errors);
    ~SaveStore();

    /// Moves aside each progress file that could not be read, and whose spare stands in, before anything
    /// else is written. Throws `engine::CannotStart` when one cannot be moved: nothing may be written over
    /// it.
    void moveUnreadAside();

    /// Moves aside what could not be read, unless that is done, finishes the journal, puts right what the
    /// start found, and writes the defaults of every reference file and of every progress file that has
    /// neither itself nor its spare. A progress file whose spare is left comes back from it.
    void ensureSaveFiles();

    /// Runs `action` and writes every record that it saves at its end, all together. Within another
    /// `asOneSave` it joins that one's unit.
    void asOneSave(const std::function<void()>& action);

    /// Whether some save has not reached the storage yet.
    bool isBehind() const { return files_.isBehind(); }
    /// Heard when a save fails while every earlier one had reached the storage, and when a save is first
    /// refused as too large to write.
    engine::Signal<>& unsaved() { return files_.unsaved(); }
    /// Whether what keeps the saves back is a full disk.
    bool isOutOfSpace() const { return files_.isOutOfSpace(); }

    template <class Record>
    Record loadRecord()
    {
        return std::any_cast<Record>(load(slotOf(Record::kFile.name)));
    }

    template <class Record>
    void saveRecord(const Record& record)
    {
        save(slotOf(Record::kFile.name), record);
    }

    /// Changes the record as it is stored now, saves it and gives it back.
    template <class Record, class Change>
    Record changeRecord(const Change& change)
    {
        auto record = loadRecord<Record>();
        change(record);
        saveRecord(record);
        return record;
    }

    /// For tools: a record as JSON text. Throws `std::invalid_argument` for an unknown file.
    std::string loadJson(std::string_view file);

    /// For tools: replaces a file with any JSON, which the next load judges as it would any file. Throws
    /// `std::invalid_argument`, and changes nothing, for an unknown file or a text that is not JSON, that
    /// nests far deeper than any record or that would make a file larger than `kLargestFile`.
    void saveJson(std::string_view file, std::string_view text);

private:
    struct Slot;

    Slot& slotOf(std::string_view file);
    const std::any& load(Slot& slot);
    void save(Slot& slot, std::any record);

    struct Decoded;
    /// Throws `DamagedRecord` unless the next load would take the text as the slot's file.
    Decoded decoded(const Slot& slot, std::string_view text) const;
    /// Gives whether the text is the one that the game writes for what it holds; a file that an editor laid
    /// out again is not.
    bool decode(Slot& slot, const std::string& text) const;
    /// Whether a load would take the text under each of its names, a file's or its spare's.
    bool holdsAsItShould(const engine::RetryingStorage::Copies& copies) const;
    /// Reads the file and its spare, and takes the record from whichever a load takes, writing nothing.
    /// Throws `engine::CannotStart` when neither can be taken and one of them cannot be read.
    void judge(Slot& slot);
    /// Writes what `judge` found needs writing, and sets aside what it could not take.
    void settle(Slot& slot);
    void write(const Slot& slot, bool withSpare);
    engine::RetryingStorage::Copies copiesOf(const Slot& slot, bool withSpare) const;

    std::ostream& errors_;
    SaveCodec codec_;
    std::vector<Slot> slots_;
    engine::RetryingStorage files_;
    std::optional<std::vector<Slot*>> unit_; ///< While `asOneSave` runs: what it has saved, in order.
};

} // namespace game
