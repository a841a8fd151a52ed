#pragma once

#include "engine/retrying_storage.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file kept with a spare copy, as a start finds the two and puts them right. The owner says what it makes
/// of a text; the rest is the same for every such file:
///
/// - The file's text is taken if its owner takes it, and otherwise the spare's. Neither is there: a new file.
/// - A file that cannot be read may be whole, so it is never judged or written over. It is moved aside
///   unread, before anything else is written, when its spare stands in; with no sound copy the start is
///   refused, as it is when only the spare cannot be read and nothing else can be taken.
/// - Each damaged text is kept under a free "NAME.damaged" name before anything is written over it, and
///   one line tells what was found and what stands in.
/// - A sound file whose spare differs, being one save behind after a kill, say, makes its spare level.
class SparedFile {
public:
    /// What the owner makes of a text.
    struct Verdict {
        std::optional<std::string> damage; ///< Why it is not taken, such as "it does not decode".
        bool rewrite = false;              ///< It is taken, but must be written again as the owner writes it.
    };
    /// Judges a text; when it takes it, it keeps what it read.
    using Judge = std::function<Verdict(const std::string& text)>;

    /// Reads the file and its spare, if it has one, and judges them, writing nothing. Throws `CannotStart`
    /// when neither can be taken and one of them cannot be read.
    SparedFile(RetryingStorage& files, std::string name, std::optional<std::string> spare,
               const Judge& judge);

    /// Neither the file nor its spare is there.
    bool isNew() const { return isNew_; }
    /// Neither can be taken, so the owner stands in with what it starts from.
    bool isLost() const { return !taken(); }

    /// Moves the file aside if it could not be read, so that nothing is written over it. Throws `CannotStart`
    /// when it cannot be moved.
    void moveUnreadAside();

    /// Puts right what the start found: moves aside or keeps what it could not take, with one line on
    /// `errors`, and writes `text()`, the owner's record as it writes it, under both names where they need
    /// it. `fallback` says what stands in when neither copy could be taken: "the defaults", say. A new file
    /// is left to its owner.
    void settle(std::ostream& errors, std::string_view fallback, const std::function<std::string()>& text);

private:
    bool taken() const { return trouble_.empty() || spared_; }
    void writeBoth(const std::string& text);

    RetryingStorage& files_;
    std::string name_;
    std::optional<std::string> spareName_;
    Found text_;
    Found spare_;
    /// Why the file was not taken, such as "is damaged (it is gone)". Empty when it was.
    std::string trouble_;
    bool spared_ = false;  ///< Its spare stands in for it.
    bool rewrite_ = false; ///< It was taken, but must be written as its owner writes it.
    bool isNew_ = false;
    std::optional<std::string> movedTo_; ///< Where the file that could not be read went.
};

} // namespace engine
