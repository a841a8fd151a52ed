#pragma once

#include "data/save_codec.h"
#include "data/save_file.h"
#include "engine/retrying_storage.h"

#include <any>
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
/// Neither can fail. A damaged file is set aside for its spare copy or, failing that, the defaults; a record
/// that cannot be written stays in force and is tried again at the next save and on destruction. Either
/// mishap puts one line on `errors`. A file is decoded once a run, so loading costs only the copy.
class SaveStore {
public:
    SaveStore(engine::Storage& storage, std::ostream& errors);
    ~SaveStore();

    /// Writes the defaults of every reference file and of every missing progress file. Decodes nothing.
    void ensureSaveFiles();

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
    /// `std::invalid_argument`, and changes nothing, for an unknown file or a text that is not JSON or that
    /// nests far deeper than any record.
    void saveJson(std::string_view file, std::string_view text);

private:
    struct Slot;

    Slot& slotOf(std::string_view file);
    const std::any& load(Slot& slot);
    void save(Slot& slot, std::any record);

    void decode(Slot& slot, const std::string& text) const;
    void recover(Slot& slot, const std::optional<std::string>& text, std::string_view damage);
    bool takeSpare(Slot& slot) const;
    std::string setAside(const Slot& slot, const std::string& text);
    void write(const Slot& slot, bool withSpare);

    engine::Storage& storage_;
    std::ostream& errors_;
    engine::RetryingStorage files_;
    SaveCodec codec_;
    std::vector<Slot> slots_;
};

} // namespace game
