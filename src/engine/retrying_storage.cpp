#include "engine/retrying_storage.h"

#include "engine/cannot_start.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ostream>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// The text up to the next line break, which it takes off `rest`. Nothing when there is no line break.
std::optional<std::string_view> takeLine(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

std::optional<std::size_t> wholeNumber(std::string_view digits)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return number;
}

/// A file that cannot be read is read again this many times at most, this long apart.
constexpr int kRereads = 4;
constexpr std::chrono::milliseconds kRereadPause{25};

} // namespace

RetryingStorage::RetryingStorage(Storage& storage, std::ostream& errors, std::optional<Journal> journal)
    : storage_(storage), errors_(errors), journal_(std::move(journal))
{
    if (journal_)
        findJournal();
}

RetryingStorage::~RetryingStorage()
{
    if (flush(false) || waiting_.empty())
        return;
    // Told from the journal that the storage holds, not from what this run believes of it: a write of it
    // that failed may have left the new text as well as the old one. A name's latest text is kept only where
    // that journal holds it, since the next start writes whatever the journal holds.
    const Found found = journal_ ? storage_.read(journal_->name) : Found();
    const auto kept = found.text() ? unitOfJournal(*found.text()) : std::nullopt;
    const auto isKept = [&kept](const std::string& name, const std::string& text) {
        return kept && std::ranges::any_of(*kept, [&](const Copies& copies) {
                   return copies.text == text && std::ranges::find(copies.names, name) != copies.names.end();
               });
    };
    const auto isWrittenAnew = [this](const std::string& name) {
        return journal_ &&
               std::ranges::find(journal_->writtenAtEveryStart, name) != journal_->writtenAtEveryStart.end();
    };
    std::string lost;
    bool anyKept = false;
    for (const Copies& copies : waiting_) {
        for (const std::string& name : copies.names) {
            if (isKept(name, copies.text))
                anyKept = true;
            else if (!isWrittenAnew(name))
                lost.append(" ").append(name);
        }
    }
    if (anyKept && lost.empty())
        errors_ << "The latest changes will be saved at the next start, from " << journal_->name << ';';
    else if (!anyKept)
        errors_ << "The latest changes are lost;";
    else
        errors_ << "The latest changes to" << lost
                << " are lost and the others will be saved at the next start, from " << journal_->name << ';';
    errors_ << " still could not write";
    for (const Copies& copies : waiting_) {
        for (const std::string& name : copies.names)
            errors_ << ' ' << name;
    }
    errors_ << '\n';
}

Found RetryingStorage::read(std::string_view name) const
{
    const Copies* waiting = waitingUnder(name);
    return waiting ? waiting->text : storage_.read(name);
}

Found RetryingStorage::readPatiently(std::string_view name) const
{
    Found found = read(name);
    for (int reread = 0; found.isUnreadable() && reread < kRereads; ++reread) {
        std::this_thread::sleep_for(kRereadPause);
        found = read(name);
    }
    return found;
}

bool RetryingStorage::write(std::string_view name, std::string_view text)
{
    return writeUnit({{{std::string(name)}, std::string(text)}});
}

bool RetryingStorage::writeWithSpare(std::string_view name, std::string_view spare, std::string_view text)
{
    return writeUnit({{{std::string(name), std::string(spare)}, std::string(text)}});
}

bool RetryingStorage::writeUnit(std::vector<Copies> unit)
{
    rollForward();
    const bool wasBehind = isBehind();
    // Such a text would wait for ever, and everything saved after it with it.
    const auto tooLarge = std::ranges::find_if(
        unit, [this](const Copies& copies) { return copies.text.size() > largestText(); });
    refused_ = tooLarge != unit.end();
    if (refused_) {
        failure_ = std::make_error_code(std::errc::file_too_large);
        errors_ << "Could not write " << tooLarge->names.front() << " (" << failure_.message()
                << "); left the files as they were\n";
        if (!std::exchange(everRefused_, true) && !wasBehind)
            unsaved_.emit();
        return false;
    }
    wait(std::move(unit));
    const bool written = flush(true);
    if (!written && !wasBehind)
        unsaved_.emit();
    return written;
}

bool RetryingStorage::remove(std::string_view name)
{
    rollForward();
    return !change(name, [&] { return storage_.remove(name); });
}

void RetryingStorage::wait(std::vector<Copies> unit)
{
    for (Copies& copies : unit) {
        for (Copies& older : waiting_)
            std::erase_if(older.names, [&copies](const std::string& name) {
                return std::ranges::find(copies.names, name) != copies.names.end();
            });
        std::erase_if(waiting_, [](const Copies& older) { return older.names.empty(); });
        waiting_.push_back(std::move(copies));
    }
    journalHoldsWaiting_ = false;
}

bool RetryingStorage::flush(bool report)
{
    if (!isBehind())
        return true;
    const auto [name, error] = writeWaiting();
    failure_ = error;
    if (error && report)
        errors_ << "Could not write " << name << " (" << error.message() << "); will try again\n";
    return !error;
}

RetryingStorage::Failure RetryingStorage::writeWaiting()
{
    // One text, or one text under a name and its spare, needs no journal: a kill can leave the spare one
    // write behind, which its reader puts right. With nothing left to write, a journal left behind only
    // goes; an empty one would be no journal that a start could use. One that already holds all that waits,
    // as after a start that found it, is not written again.
    if (journal_ && !waiting_.empty() && !journalHoldsWaiting_ && (journalLeft_ || waiting_.size() > 1)) {
        const std::string text = journalText();
        if (const std::error_code error =
                change(journal_->name, [&] { return storage_.write(journal_->name, text); }))
            return {journal_->name, error};
        journalLeft_ = true;
        journalHoldsWaiting_ = true;
    }
    for (const Copies& copies : waiting_) {
        for (const std::string& name : copies.names) {
            if (const std::error_code error = change(name, [&] { return storage_.write(name, copies.text); }))
                return {name, error};
        }
    }
    waiting_.clear();
    if (journalLeft_) {
        if (const std::error_code error =
                change(journal_->name, [this] { return storage_.remove(journal_->name); }))
            return {journal_->name, error};
        journalLeft_ = false;
    }
    return {};
}

std::error_code RetryingStorage::change(std::string_view name, const std::function<std::error_code()>& change)
{
    const std::error_code error = change();
    // The system says so of a folder in the way. A file, a link or a pipe there is simply replaced.
    std::string inTheWay;
    if (error == std::errc::is_a_directory)
        inTheWay = name;
    else if (error == std::errc::file_exists)
        inTheWay = Storage::temporaryOf(name);
    else
        return error;
    const std::optional<std::string> aside = freeNameBeside(inTheWay);
    if (!aside || storage_.rename(inTheWay, *aside))
        return error;
    errors_ << inTheWay << " is no file of the game's: moved it to " << *aside << '\n';
    return change();
}

const RetryingStorage::Copies* RetryingStorage::waitingUnder(std::string_view name) const
{
    const auto holds = [name](const Copies& each) {
        return std::ranges::find(each.names, name) != each.names.end();
    };
    if (const auto copies = std::ranges::find_if(waiting_, holds); copies != waiting_.end())
        return &*copies;
    const auto left = std::ranges::find_if(leftUnit_, holds);
    return left != leftUnit_.end() ? &*left : nullptr;
}

void RetryingStorage::findJournal()
{
    const Found found = readPatiently(journal_->name);
    refuseUnread(journal_->name, found);
    if (!found.text())
        return;
    auto unit = unitOfJournal(*found.text());
    left_ = unit ? Left::Unit : Left::Damage;
    if (unit)
        leftUnit_ = std::move(*unit);
}

void RetryingStorage::rollForward()
{
    switch (std::exchange(left_, Left::Nothing)) {
    case Left::Nothing:
        return;
    case Left::Unit:
        waiting_ = std::exchange(leftUnit_, {});
        journalLeft_ = true;
        journalHoldsWaiting_ = true;
        flush(true);
        return;
    case Left::Damage:
        break;
    }
    // Never applied, since it could name any file with any text; moved away for whoever wants to look into
    // it.
    const std::optional<std::string> kept = moveAside(journal_->name);
    errors_ << journal_->name << " is damaged: " << (kept ? "kept it as " + *kept : "could not keep it")
            << " and left the files as they are\n";
}

std::optional<std::string> RetryingStorage::setAside(std::string_view name, const std::string& text)
{
    if (text.empty())
        return moveAside(name);
    std::optional<std::string> aside = freeNameBeside(name);
    if (!aside || change(*aside, [&] { return storage_.write(*aside, text); }))
        return std::nullopt;
    return aside;
}

std::optional<std::string> RetryingStorage::moveAside(std::string_view name, std::string_view why)
{
    std::optional<std::string> aside = freeNameBeside(name, why);
    if (!aside || move(name, *aside))
        return std::nullopt;
    return aside;
}

std::error_code RetryingStorage::move(std::string_view from, std::string_view to)
{
    const std::error_code error = storage_.rename(from, to);
    // A move that is not known to outlast a power cut has still been made.
    return error && storage_.read(to).isMissing() ? error : std::error_code();
}

void RetryingStorage::refuseUnread(std::string_view name, const Found& found) const
{
    if (found.isUnreadable())
        throw CannotStart::unreadable(placeOf(name), found.error());
}

std::string RetryingStorage::moveUnreadAside(std::string_view name, const Found& found)
{
    std::optional<std::string> aside = freeNameBeside(name, kUnreadable);
    if (!aside) // every name that it could go to is taken
        throw CannotStart::unmovable(placeOf(name), found.error(),
                                     std::make_error_code(std::errc::file_exists));
    if (const std::error_code error = move(name, *aside))
        throw CannotStart::unmovable(placeOf(name), found.error(), error);
    return std::move(*aside);
}

std::optional<std::string> RetryingStorage::freeNameBeside(std::string_view name, std::string_view why) const
{
    // A storage that cannot open even a name that holds nothing, as when the disk fails or no more files can
    // be opened, would otherwise be searched for ever.
    constexpr int kMostCopies = 100;
    const std::string stem = std::string(name).append(why);
    std::string aside = stem;
    for (int number = 2; !read(aside).isMissing(); ++number) {
        if (number > kMostCopies)
            return std::nullopt;
        aside = stem + std::to_string(number);
    }
    return aside;
}

std::string RetryingStorage::journalText() const
{
    // For each text: its names on one line, its length in bytes on the next, then the text and a line break.
    std::string text;
    for (const Copies& copies : waiting_) {
        for (const std::string& name : copies.names)
            text.append(name).append(&name == &copies.names.back() ? "\n" : " ");
        text.append(std::to_string(copies.text.size())).append("\n").append(copies.text).append("\n");
    }
    return text;
}

std::optional<std::vector<RetryingStorage::Copies>>
RetryingStorage::unitOfJournal(std::string_view text) const
{
    auto unit = parseJournal(text);
    // Judged whole before anything is written, since one text that is no file's would take the place of a
    // good copy.
    if (unit && journal_->holdsAsItShould && !std::ranges::all_of(*unit, journal_->holdsAsItShould))
        unit.reset();
    return unit;
}

std::optional<std::vector<RetryingStorage::Copies>> RetryingStorage::parseJournal(std::string_view text) const
{
    // What the storage gives for a journal too large to read, say, which holds a unit all the same.
    if (text.empty())
        return std::nullopt;
    std::vector<Copies> unit;
    std::vector<bool> named(journal_->names.size());
    for (std::string_view rest = text; !rest.empty();) {
        const auto names = takeLine(rest);
        const auto digits = takeLine(rest);
        const auto length = digits ? wholeNumber(*digits) : std::nullopt;
        if (!names || !length || *length > largestText() || *length >= rest.size() || rest[*length] != '\n')
            return std::nullopt;
        Copies copies{{}, std::string(rest.substr(0, *length))};
        rest.remove_prefix(*length + 1);

        for (std::string_view line = *names; !line.empty();) {
            const std::string_view name = line.substr(0, line.find(' '));
            line.remove_prefix(std::min(line.size(), name.size() + 1));
            const auto known = std::ranges::find(journal_->names, name);
            if (known == journal_->names.end())
                return std::nullopt;
            const auto index = static_cast<std::size_t>(known - journal_->names.begin());
            if (named[index])
                return std::nullopt;
            named[index] = true;
            copies.names.emplace_back(name);
        }
        if (copies.names.empty())
            return std::nullopt;
        unit.push_back(std::move(copies));
    }
    return unit;
}

} // namespace engine
