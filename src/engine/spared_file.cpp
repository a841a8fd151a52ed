/*
 * Decides at construction which of two copies of a text to take, and leaves all writing to later
 * calls. What it found, held in `trouble_`, `spared_`, `rewrite_` and `isNew_`, steers `settle`,
 * which keeps the texts that were not taken, reports once and writes the owner's record. The owner
 * must therefore hold its final state before `settle` calls `text`.
 */
#include "engine/spared_file.h"

#include <ostream>
#include <utility>

namespace engine {

SparedFile::SparedFile(RetryingStorage& files, std::string name, std::optional<std::string> spare,
                       const Judge& judge)
    : files_(files),
      name_(std::move(name)),
      spareName_(std::move(spare)),
      text_(files_.readPatiently(name_)),
      spare_(spareName_ ? files_.readPatiently(*spareName_) : Found())
{
    if (const std::optional<std::string>& text = text_.text()) {
        const Verdict verdict = judge(*text);
        if (!verdict.damage) {
            rewrite_ = verdict.rewrite;
            return;
        }
        trouble_ = "is damaged (" + *verdict.damage + ")";
    } else if (text_.isUnreadable()) {
        trouble_ = "cannot be read (" + text_.error().message() + ")";
    } else if (spare_.isMissing()) {
        // Only with both copies gone is the file new; a spare that is still there means that the
        // file was lost.
        isNew_ = true;
        return;
    } else {
        trouble_ = "is damaged (it is gone)";
    }
    // The spare is judged only once the file has failed, because a judge keeps what it takes and
    // would end up with the spare's text.
    spared_ = spare_.text() && !judge(*spare_.text()).damage;
    if (!spared_) {
        // Either may be the only good copy, which what the owner starts from would take the place of.
        files_.refuseUnread(name_, text_);
        if (spareName_)
            files_.refuseUnread(*spareName_, spare_);
    }
}

// Does nothing once `movedTo_` is set, so an owner may call it before `settle` does.
void SparedFile::moveUnreadAside()
{
    if (text_.isUnreadable() && !movedTo_)
        movedTo_ = files_.moveUnreadAside(name_, text_);
}

void SparedFile::settle(std::ostream& errors, std::string_view fallback,
                        const std::function<std::string()>& text)
{
    if (isNew_)
        return;
    if (trouble_.empty()) {
        if (rewrite_)
            writeBoth(text());
        // A kill between the two writes of a save leaves the spare one save behind.
        else if (spareName_ && spare_ != text_)
            files_.write(*spareName_, *text_.text());
        return;
    }

    moveUnreadAside();
    // Each phrase ends in " and " so that it runs on into "went back to" below.
    const auto keep = [this](std::string_view name, const std::string& damaged, std::string_view what) {
        const std::optional<std::string> aside = files_.setAside(name, damaged);
        return (aside ? "kept " + std::string(what) + " as " + *aside
                      : "could not keep " + std::string(what)) +
               " and ";
    };
    std::string kept;
    if (movedTo_)
        kept = "kept it as " + *movedTo_ + " and ";
    else if (const std::optional<std::string>& damaged = text_.text())
        kept = keep(name_, *damaged, "it");
    // When the spare is the only copy left, it is not written over unseen either.
    if (!spared_ && spare_.text() && spare_ != text_)
        kept += keep(*spareName_, *spare_.text(), "its spare");
    errors << name_ << ' ' << trouble_ << ": " << kept << "went back to "
           << (spared_ ? std::string_view("its spare copy") : fallback) << '\n';
    // This comes last, because it replaces the texts that the steps above put aside.
    writeBoth(text());
}

void SparedFile::writeBoth(const std::string& text)
{
    if (spareName_)
        files_.writeWithSpare(name_, *spareName_, text);
    else
        files_.write(name_, text);
}

} // namespace engine
