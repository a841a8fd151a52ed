/*
 * Exercises RetryingStorage, which holds texts that could not be written, answers reads from them
 * and tries them again later. A group of texts goes through a journal, so that a start after a
 * broken run can finish the group by rolling the journal forward. The tests put it on storages in
 * memory, many with a fault built in, then compare the files left behind and the messages in the
 * errors stream. Order matters: the constructor reads the journal, rollForward writes its texts
 * out, and the destructor prints the last line about what is still unwritten.
 */
#include "engine/cannot_start.h"
#include "engine/retrying_storage.h"
#include "support/memory_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Storage in memory that counts what is written to it.
struct CountingStorage : MemoryStorage {
    std::size_t written = 0; ///< Bytes.

    std::error_code write(std::string_view name, std::string_view text) override
    {
        written += text.size();
        return MemoryStorage::write(name, text);
    }
};

class RetryingStorageTest : public testing::Test {
protected:
    /// A journal for two files and a spare, of texts up to ten bytes.
    static RetryingStorage::Journal journal() { return {"journal", {"first", "first.spare", "second"}, 10}; }

    // Empties the stream as well, so each call counts the lines since the one before.
    std::int64_t errorLines()
    {
        const auto lines = std::ranges::count(errors.str(), '\n');
        errors.str("");
        return lines;
    }

    CountingStorage disk;
    std::ostringstream errors;
};

TEST_F(RetryingStorageTest, AUnitTooLargeToWriteIsRefusedAtOnceAndWhatFollowsIsWritten)
{
    RetryingStorage storage(disk, errors, journal());
    disk.failing = true;
    EXPECT_FALSE(storage.write("second", "waits"));
    EXPECT_EQ(errorLines(), 1);

    // The second text has 13 bytes against the journal's limit of 10, so the unit is refused
    // whole, including the 4 bytes that would fit. No retry could help it, unlike the text that
    // waits from before.
    EXPECT_FALSE(storage.writeUnit({{{"first", "first.spare"}, "fits"}, {{"second"}, "far too large"}}));
    EXPECT_TRUE(storage.refused());
    EXPECT_EQ(storage.failure(), std::errc::file_too_large);
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(storage.read("first").isMissing()) << "nothing of the unit waits";
    EXPECT_EQ(storage.read("second"), std::string("waits"));

    disk.failing = false;
    // A successful write also brings out the text that waited, and no journal is left afterwards.
    EXPECT_TRUE(storage.write("first", "later"));
    EXPECT_FALSE(storage.refused());
    EXPECT_FALSE(storage.isBehind());
    EXPECT_EQ(disk.files, (std::map<std::string, std::string>{{"first", "later"}, {"second", "waits"}}));
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(RetryingStorageTest, AJournalIsRolledForwardWithoutBeingWrittenAgain)
{
    // Each entry is a line with the names, a line with the length in bytes, then the text and a
    // line end.
    const std::string journalText = "first first.spare\n4\nnew1\nsecond\n4\nnew2\n";
    disk.files["journal"] = journalText;
    RetryingStorage storage(disk, errors, journal());
    // The disk has no such file yet, so this answer comes from the journal.
    EXPECT_EQ(storage.read("first"), std::string("new1"));
    EXPECT_EQ(disk.files.size(), 1U) << "nothing is written before the journal is rolled forward";
    storage.rollForward();
    EXPECT_EQ(disk.files, (std::map<std::string, std::string>{
                              {"first", "new1"}, {"first.spare", "new1"}, {"second", "new2"}}));
    // Four bytes under three names make 12; writing the journal again would add to that.
    EXPECT_EQ(disk.written, 12U) << "each text under each of its names, and nothing more";
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(RetryingStorageTest, AtTheEndOfARunOnAFullDiskTellsWhichChangesTheJournalInTheStorageHolds)
{
    /// A full disk, on which the journal's write may still land before it fails, as when the folder cannot
    /// be synced after the rename.
    struct FullDisk : MemoryStorage {
        bool journalLands = false;
        std::error_code write(std::string_view name, std::string_view text) override
        {
            if (journalLands && name == "journal")
                files[std::string(name)] = text;
            // The error is the same whether or not the journal landed, so only reading it back can
            // tell the two apart.
            return std::make_error_code(std::errc::no_space_on_device);
        }
    };
    struct Case {
        const char* what;
        std::vector<RetryingStorage::Copies> later;
        bool journalLands;
        std::string lastLine;
        std::map<std::string, std::string> nextStart; ///< What the next start leaves in the files.
    };
    const std::string saved = "The latest changes will be saved at the next start, from journal";
    const std::string names = "; still could not write first first.spare second\n";
    const std::map<std::string, std::string> left{
        {"first", "new1"}, {"first.spare", "new1"}, {"second", "new2"}};
    // In the third case the old journal still has new1 for first but new2 for second, so just the
    // newer text of second is lost. In the fourth both texts changed, so none of the latest
    // survive, and the next start still writes the older pair.
    const std::vector<Case> cases{
        {"a text that the journal holds", {{{"second"}, "new2"}}, false, saved + names, left},
        {"a new text, whose journal landed",
         {{{"second"}, "newer"}},
         true,
         saved + names,
         {{"first", "new1"}, {"first.spare", "new1"}, {"second", "newer"}}},
        {"a new text, whose journal did not land",
         {{{"second"}, "newer"}},
         false,
         "The latest changes to second are lost and the others will be saved at the next start, from "
         "journal" +
             names,
         left},
        {"new texts under every name",
         {{{"first", "first.spare"}, "newer1"}, {{"second"}, "newer2"}},
         false,
         "The latest changes are lost" + names,
         left},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        FullDisk full;
        full.files["journal"] = "first first.spare\n4\nnew1\nsecond\n4\nnew2\n";
        full.journalLands = each.journalLands;
        {
            RetryingStorage storage(full, errors, journal());
            storage.rollForward();
            EXPECT_FALSE(storage.writeUnit(each.later));
            // Clears what the failed writes reported, so that the stream then holds the
            // destructor's line alone.
            errors.str("");
        }
        EXPECT_EQ(errors.str(), each.lastLine);

        // The same files on a storage that can write stand for the next start, which also removes
        // the journal once it is rolled forward.
        MemoryStorage next;
        next.files = full.files;
        RetryingStorage(next, errors, journal()).rollForward();
        EXPECT_EQ(next.files, each.nextStart);
    }
}

TEST_F(RetryingStorageTest, AJournalThatCannotBeMovedAsideIsNotSaidToBeKept)
{
    /// Where every name stays as it is, though texts can be written.
    struct Unmovable : MemoryStorage {
        std::error_code rename(std::string_view, std::string_view) override
        {
            return std::make_error_code(std::errc::device_or_resource_busy);
        }
    };
    Unmovable stuck;
    stuck.files["journal"] = "junk";
    RetryingStorage storage(stuck, errors, journal());
    storage.rollForward();
    EXPECT_EQ(errors.str(), "journal is damaged: could not keep it and left the files as they are\n");
    EXPECT_EQ(stuck.files, (std::map<std::string, std::string>{{"journal", "junk"}}));
}

TEST_F(RetryingStorageTest, AFileThatCannotBeReadNorMovedAsideRefusesTheStartWithTheMovesReasonAndStays)
{
    /// Where renames fail as in a shared folder where another user owns the file.
    struct Unmovable : MemoryStorage {
        std::error_code rename(std::string_view, std::string_view) override
        {
            return std::make_error_code(std::errc::operation_not_permitted);
        }
    };
    const Found unread = Found::unreadable(std::make_error_code(std::errc::permission_denied));
    const auto refusal = [&](Storage& storage) {
        try {
            // No journal is given, so the refusal comes from the move and not from reading one.
            RetryingStorage(storage, errors).moveUnreadAside("first", unread);
        } catch (const CannotStart& refused) {
            return std::string(refused.what());
        }
        return std::string("moved");
    };

    Unmovable unmovable;
    unmovable.files["first"] = "whole";
    EXPECT_EQ(refusal(unmovable),
              "Cannot read first (Permission denied) nor move it aside: Operation not permitted");

    MemoryStorage taken;
    taken.files["first"] = "whole";
    // With the loop below this takes all 100 names that the search tries: the plain one and those
    // numbered 2 to 100. Freeing the last one later lets the move succeed.
    taken.files["first.unreadable"] = "";
    for (int number = 2; number <= 100; ++number)
        taken.files["first.unreadable" + std::to_string(number)] = "";
    EXPECT_EQ(refusal(taken), "Cannot read first (Permission denied) nor move it aside: File exists");

    for (const MemoryStorage* storage : {static_cast<MemoryStorage*>(&unmovable), &taken})
        EXPECT_EQ(storage->files.at("first"), "whole");
    taken.files.erase("first.unreadable100");
    EXPECT_EQ(refusal(taken), "moved");
    EXPECT_EQ(taken.files.at("first.unreadable100"), "whole");
}

TEST_F(RetryingStorageTest, AStorageThatCannotOpenAnythingIsNotSearchedForEverForANameToKeepACopyUnder)
{
    /// Cannot read even where nothing stands: so it is when the disk fails, or no more files can be opened.
    struct Unopenable : MemoryStorage {
        Found read(std::string_view /*name*/) const override
        {
            // Turns an endless search into a failed test instead of a hang.
            if (++reads > 1000)
                throw std::runtime_error("searched for ever");
            return Found::unreadable(std::make_error_code(std::errc::too_many_files_open));
        }
        mutable int reads = 0;
    } unopenable;
    unopenable.files["journal"] = "";

    // With a journal to read, the start is refused, since its contents cannot be known; without
    // one, construction goes through and the searches give up with no name.
    EXPECT_THROW(RetryingStorage(unopenable, errors, journal()), CannotStart);
    RetryingStorage storage(unopenable, errors);
    EXPECT_EQ(storage.setAside("first", "damaged"), std::nullopt);
    EXPECT_EQ(storage.moveAside("journal"), std::nullopt);
    EXPECT_TRUE(unopenable.files.contains("journal"));
}

} // namespace
} // namespace engine
