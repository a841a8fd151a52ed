#pragma once

#include "engine/signal.h"
#include "engine/storage.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Storage for callers that must carry on when the disk is full, and that may change several files as one.
///
/// A text that cannot be written is reported in one line, read back from memory, and tried again at every
/// later write and on destruction. What waits is always written again as a whole, with whatever is written
/// after it: a later change never reaches the storage without an earlier one. A unit that could never be
/// written, being too large, is refused at once instead, so that nothing waits behind it.
///
/// A unit of several texts goes first into a journal, which one rename makes whole, and only then into
/// its files. After a kill the next start finds the journal and finishes the unit, so the files hold all
/// of its texts or none of them. A journal that the next start would not take whole is set aside
/// unapplied: one text that is not what its names hold could otherwise replace a file and its spare alike.
/// One that cannot be read is left as it is, and the start refused, since the unit that it may hold is
/// newer than any file.
class RetryingStorage {
public:
    /// One text and the names that it is written under, in this order: a file and its spare, say.
    struct Copies {
        std::vector<std::string> names;
        std::string text;
    };

    /// Where a caller that writes units keeps its journal, and the only names that a journal may hold.
    struct Journal {
        std::string name;
        std::vector<std::string> names;
        /// The largest text that may be written, so that a journal of one under each name can still be read.
        std::size_t largestText = Storage::kLargestText;
        /// Whether a text is one that its names may hold, as their reader would judge it. Each text that
        /// the caller writes must pass. Nothing takes every text.
        std::function<bool(const Copies&)> holdsAsItShould;
        /// Names that every start writes anew, so that no change to them is lost when their text is not kept.
        std::vector<std::string> writtenAtEveryStart;
    };

    /// With no journal, the texts of a unit are written one after another, each of them whole. With one, it
    /// is read and judged at once, and finished by `rollForward`. Throws `CannotStart` when the journal is
    /// there but cannot be read.
    RetryingStorage(Storage& storage, std::ostream& errors, std::optional<Journal> journal = std::nullopt);
    RetryingStorage(const RetryingStorage&) = delete;
    RetryingStorage& operator=(const RetryingStorage&) = delete;
    /// Tries once more to write what waits. What still cannot be written is named in one last line, which
    /// tells whether the journal in the storage holds it, for the next start to write, or it is lost.
    ~RetryingStorage();

    /// What is under `name`, as what waits to be written and the journal that the last run left will leave
    /// it.
    Found read(std::string_view name) const;
    /// `read`, tried again a few times within about a tenth of a second while the file cannot be read: for
    /// a start, which must not take a passing fault for the file's verdict.
    Found readPatiently(std::string_view name) const;
    /// Where the player finds the file under `name`, for messages.
    std::string placeOf(std::string_view name) const { return storage_.placeOf(name); }

    /// Each of these tells whether everything reached the storage now.
    bool write(std::string_view name, std::string_view text);
    /// Writes the text under both names, the spare second.
    bool writeWithSpare(std::string_view name, std::string_view spare, std::string_view text);
    /// Writes every text of `unit`, in order, as one. A unit with a text larger than may be written is
    /// refused whole, with `std::errc::file_too_large`, and does not wait.
    bool writeUnit(std::vector<Copies> unit);
    /// Removes the file under `name` now, as a disk too full to write to still allows. A text that waits to
    /// be written under it is written all the same, once it can be.
    bool remove(std::string_view name);

    /// Finishes the unit that the last run left in the journal, or sets aside a journal that no start would
    /// take. Until then the journal stays as it is. The first write does it, if nothing has before.
    void rollForward();

    /// What a file set aside is called after: "NAME.damaged", "NAME.damaged2" and so on to "NAME.damaged100".
    static constexpr std::string_view kDamaged = ".damaged";

    /// Keeps a damaged text beside its file under the first free name of "NAME.damaged" and so on, and gives
    /// that name, or nothing when it could not be kept. It is a copy, since a file that is missing for a
    /// moment would be taken for a new one after a kill; but an empty text may be no plain file, or one too
    /// large to read, so that is only moved, unread. It is written at once, and never waits: it is no save.
    std::optional<std::string> setAside(std::string_view name, const std::string& text);
    /// Moves the file under `name`, unread, to the first free name of "NAME" and `why`, and so on, and gives
    /// that name, or nothing when it could not be moved.
    std::optional<std::string> moveAside(std::string_view name, std::string_view why = kDamaged);

    /// Throws `CannotStart` when what was found under `name` could not be read: it may be the only good copy.
    void refuseUnread(std::string_view name, const Found& found) const;
    /// What a file that could not be read is moved aside as.
    static constexpr std::string_view kUnreadable = ".unreadable";
    /// Moves a file that could not be read, and may be whole, to the first free name of "NAME.unreadable" and
    /// so on, and gives that name. Throws `CannotStart` with the reason when it cannot be moved, since it
    /// must not be written over.
    std::string moveUnreadAside(std::string_view name, const Found& found);

    /// Whether something is still waiting to be written.
    bool isBehind() const { return !waiting_.empty() || journalLeft_; }
    /// Why the last write failed. Nothing once all that waits has been written.
    std::error_code failure() const { return failure_; }
    /// Whether the last unit was refused as too large to be written.
    bool refused() const { return refused_; }
    /// Whether what keeps the writes back is a full disk.
    bool isOutOfSpace() const { return Storage::isOutOfSpace(failure_); }
    /// Heard when a write fails while every earlier one had reached the storage, and when a unit is first
    /// refused as too large while nothing waits: each time that saving begins to fail.
    Signal<>& unsaved() { return unsaved_; }

private:
    /// The name whose write failed, and why.
    struct Failure {
        std::string name;
        std::error_code error;
    };

    void wait(std::vector<Copies> unit);
    /// Writes whatever waits. Reports a failure when `report` is set.
    bool flush(bool report);
    Failure writeWaiting();
    const Copies* waitingUnder(std::string_view name) const;

    /// Makes a change to the file under `name`. Where something that is no file, such as a folder, stands in
    /// its way or in that of its temporary name, sets that aside and makes the change again.
    std::error_code change(std::string_view name, const std::function<std::error_code()>& change);
    /// Renames `from` to `to`, and gives why not when it was not done.
    std::error_code move(std::string_view from, std::string_view to);
    std::size_t largestText() const { return journal_ ? journal_->largestText : Storage::kLargestText; }
    /// The first of "NAME.damaged", "NAME.damaged2" and so on to "NAME.damaged100", or of the same with
    /// another `why`, that holds nothing.
    std::optional<std::string> freeNameBeside(std::string_view name, std::string_view why = kDamaged) const;

    /// Reads the journal that the last run left, and judges it.
    void findJournal();
    std::string journalText() const;
    /// Nothing unless every text is one that this storage could have written, under names that it writes,
    /// each once.
    std::optional<std::vector<Copies>> parseJournal(std::string_view text) const;
    /// What a start that finds a journal of `text` writes: nothing when it would set the journal aside.
    std::optional<std::vector<Copies>> unitOfJournal(std::string_view text) const;

    Storage& storage_;
    std::ostream& errors_;
    std::optional<Journal> journal_;
    std::vector<Copies> waiting_;
    /// What the last run left in the journal, until `rollForward` has dealt with it.
    enum class Left { Nothing, Unit, Damage };
    Left left_ = Left::Nothing;
    std::vector<Copies> leftUnit_; ///< The unit that a sound journal holds.
    bool journalLeft_ = false; ///< The journal is in the storage and must go before the next single write.
    bool journalHoldsWaiting_ = false; ///< The journal in the storage is known to hold all that waits.
    std::error_code failure_;
    bool refused_ = false;     ///< The last unit was too large to be written, and was not kept.
    bool everRefused_ = false; ///< A unit has been refused since this storage was made.
    Signal<> unsaved_;
};

} // namespace engine
