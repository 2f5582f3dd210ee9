/*
 * These tests drive a storage that maps each key to one file in a temporary folder, through calls
 * that finish before returning and calls that return tasks. The fixture's Await runs world frames
 * until a task ends and rethrows its failure, while ReadBytes looks at the disk directly, past the
 * storage. Together they pin down file naming, the order of writes to one key, what bulk calls do
 * when one key fails, and that destroying the storage first finishes its pending writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/FileSystemDataStorage.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using game::SaveLoad::FileSystemDataStorage;
using game::SaveLoad::Contracts::KeyedText;

class FileSystemDataStorageTest : public SaveFixture {
protected:
    // Declared after the base's world and folder, so it is destroyed before them and its last
    // writes still have a folder to go to.
    FileSystemDataStorage storage{folder.Path(), "data"};
};

TEST_F(FileSystemDataStorageTest, KeepsOneFilePerKeyNamedKeyDotExtension) {
    storage.Write("ProgressData", "abc");
    EXPECT_EQ(ReadBytes(folder.Path() / "ProgressData.data"), "abc");
    EXPECT_TRUE(Await(storage.ExistsAsync("ProgressData")));
    EXPECT_FALSE(Await(storage.ExistsAsync("ReviewData")));
    EXPECT_EQ(Await(storage.ReadAsync(std::string("ProgressData"))), "abc");

    // A folder given with its trailing separator gets no second one.
    FileSystemDataStorage trailing(folder.Path().string() + "/", "json");
    trailing.Write("SettingsData", "{}");
    EXPECT_TRUE(fs::exists(folder.Path() / "SettingsData.json"));
}

// No frame is run between the call and the check, so callers may use the result without awaiting
// it.
TEST_F(FileSystemDataStorageTest, ExistsIsAnsweredAtOnce) {
    storage.Write("ReviewData", "x");
    engine::Task<bool> exists = storage.ExistsAsync("ReviewData");
    ASSERT_TRUE(exists.IsCompleted());
    EXPECT_TRUE(exists.Result());
}

// Deleting an absent key succeeds just like deleting a present one, and both are complete without
// a frame. Only reading needs the file to exist.
TEST_F(FileSystemDataStorageTest, AMissingFileFailsTheReadAndNotTheDeletion) {
    EXPECT_THROW(Await(storage.ReadAsync(std::string("ProgressData"))), fs::filesystem_error);
    engine::Task<> deletion = storage.DeleteAsync(std::string("ProgressData"));
    EXPECT_TRUE(deletion.IsSucceeded());

    storage.Write("ProgressData", "x");
    EXPECT_TRUE(storage.DeleteAsync(std::string("ProgressData")).IsSucceeded());
    EXPECT_FALSE(fs::exists(folder.Path() / "ProgressData.data"));
}

TEST_F(FileSystemDataStorageTest, AMissingFolderIsNamedAndNotCreated) {
    fs::path missing = folder.Path() / "persistent";
    FileSystemDataStorage device(missing, "data");
    try {
        device.Write("ProgressData", "x");
        FAIL() << "wrote into a missing folder";
    } catch (const fs::filesystem_error& e) {
        // The error carries the folder, not the file inside it, so the message points at what is
        // really absent.
        EXPECT_EQ(e.path1(), missing) << e.what();
    }
    // The existence check is the exception here: a missing folder means "no such key", not a
    // failure.
    EXPECT_FALSE(Await(device.ExistsAsync("ProgressData")));
    EXPECT_THROW(Await(device.WriteAsync("ProgressData", "x")), fs::filesystem_error);
    EXPECT_THROW(Await(device.ReadAsync(std::string("ProgressData"))), fs::filesystem_error);
    // Checked last, so it covers the constructor and each of the calls above.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(FileSystemDataStorageTest, UnawaitedWritesOfOneKeyLandInCallOrder) {
    // Long and short texts in turn: a write that overtook another, or two that overlapped, would
    // leave a long text or a mix behind.
    std::vector<engine::Task<>> writes;
    for (int i = 0; i < 40; ++i) {
        std::string text =
            i % 2 == 0 ? std::string(200000, static_cast<char>('a' + i % 26)) : "short " + std::to_string(i);
        // Every fifth write (i = 4, 9, ... 39) blocks while the other 32 are only queued, so both
        // kinds must share one order for the key.
        if (i % 5 == 4)
            storage.Write("TutorialData", text);
        else
            writes.push_back(storage.WriteAsync("TutorialData", text));
    }
    // If this call skipped the queue, an earlier write could land after it; the check after
    // WhenAll would then find that older text.
    storage.Write("TutorialData", "the last one");
    EXPECT_EQ(ReadBytes(folder.Path() / "TutorialData.data"), "the last one");
    Await(engine::WhenAll(std::move(writes)));
    EXPECT_EQ(ReadBytes(folder.Path() / "TutorialData.data"), "the last one");
}

// The two writes are still unawaited when the read is asked for, yet it must return the later
// text. They are awaited afterwards so that a failure of either would surface.
TEST_F(FileSystemDataStorageTest, AReadSeesTheWritesAskedForBeforeIt) {
    engine::Task<> first = storage.WriteAsync("ReviewData", "first");
    engine::Task<> second = storage.WriteAsync("ReviewData", "second");
    EXPECT_EQ(Await(storage.ReadAsync(std::string("ReviewData"))), "second");
    Await(std::move(first));
    Await(std::move(second));
}

TEST_F(FileSystemDataStorageTest, BulkWritesReadsAndDeletions) {
    Await(storage.WriteAsync(std::vector<KeyedText>{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    // Results follow the order of the request, C before A, not the order of writing.
    EXPECT_EQ(Await(storage.ReadAsync(std::vector<std::string>{"C", "A"})),
              (std::vector<KeyedText>{{"C", "3"}, {"A", "1"}}));

    // A key repeated within one request is refused as a bad argument, although its file exists.
    // One missing key fails the whole read, even with A and B present.
    EXPECT_THROW(Await(storage.ReadAsync(std::vector<std::string>{"A", "A"})), engine::ArgumentException);
    EXPECT_THROW(Await(storage.ReadAsync(std::vector<std::string>{"A", "Missing", "B"})),
                 fs::filesystem_error);

    // The missing key in the middle neither fails the call nor stops it: C, listed after it, is
    // deleted too.
    EXPECT_TRUE(storage.DeleteAsync(std::vector<std::string>{"A", "Missing", "C"}).IsSucceeded());
    EXPECT_FALSE(fs::exists(folder.Path() / "A.data"));
    EXPECT_TRUE(fs::exists(folder.Path() / "B.data"));
    EXPECT_FALSE(fs::exists(folder.Path() / "C.data"));
}

TEST_F(FileSystemDataStorageTest, AFailedBulkWriteFailsTheWholeButKeepsTheOthers) {
    fs::create_directory(folder.Path() / "B.data");  // a folder where the file should go
    EXPECT_THROW(Await(storage.WriteAsync(std::vector<KeyedText>{{"A", "1"}, {"B", "2"}, {"C", "3"}})),
                 fs::filesystem_error);
    // Only B fails. C comes after it in the list and is still written, so a failed bulk write can
    // leave a partly updated set of files.
    EXPECT_EQ(ReadBytes(folder.Path() / "A.data"), "1");
    EXPECT_EQ(ReadBytes(folder.Path() / "C.data"), "3");
}

TEST_F(FileSystemDataStorageTest, PendingWritesFinishWhenTheStorageGoes) {
    {
        FileSystemDataStorage shortLived(folder.Path(), "data");
        // The returned tasks are dropped at once, which must not cancel their writes. No frame
        // runs before the file is read, so the destructor alone has to see all 21 through, ending
        // with "20".
        for (int i = 0; i <= 20; ++i)
            (void)shortLived.WriteAsync("ProgressData", std::to_string(i));
    }
    EXPECT_EQ(ReadBytes(folder.Path() / "ProgressData.data"), "20");
}

}  // namespace
