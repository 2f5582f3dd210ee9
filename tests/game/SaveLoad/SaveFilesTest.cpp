/*
 * Exercises the file functions beneath the storage against a real temporary folder. Replacing a
 * file goes through a neighbouring file with ".tmp" added to its name, so the old contents stay
 * whole until the new text is complete; a cleanup function removes such leftovers by extension.
 * The tests cover what remains in the folder after success, after failure and after cleanup, and
 * which path and error code a failure carries.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "game/SaveLoad/SaveFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using game::SaveLoad::ReadTextFile;
using game::SaveLoad::RemoveFile;
using game::SaveLoad::RemoveUnfinishedWrites;
using game::SaveLoad::ReplaceFileContents;

TEST(SaveFiles, ReplacingWritesTheWholeTextAndLeavesNothingElseInTheFolder) {
    TempFolder folder;
    fs::path file = folder.Path() / "ProgressData.data";
    // The longer text goes first, so overwriting in place without truncation would leave its tail
    // behind "second".
    ReplaceFileContents(file, "first, and longer than the second");
    ReplaceFileContents(file, "second");
    EXPECT_EQ(ReadBytes(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(SaveFiles, UnfinishedWritesOfTheFolderAreRemovedAndNothingElse) {
    TempFolder folder;
    // Only the second and third names should go: they are regular files with some text before
    // ".data.tmp". The others have another extension, nothing before the extension, or no data
    // extension at all.
    for (const char* name : {"ProgressData.data", "ProgressData.data.tmp", "SettingsData.data.tmp",
                             "ProgressData.json.tmp", ".data.tmp", "notes.tmp"})
        folder.Write(name, "x");
    // A folder whose name fits the pattern must survive too.
    fs::create_directory(folder.Path() / "Old.data.tmp");

    std::vector<std::string> removed = RemoveUnfinishedWrites(folder.Path(), "data");
    // Directory iteration has no specified order, so both lists are sorted before comparison.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"ProgressData.data.tmp", "SettingsData.data.tmp"}));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".data.tmp", "Old.data.tmp", "ProgressData.data",
                                              "ProgressData.json.tmp", "notes.tmp"}));
    // Cleaning a folder that does not exist is no error and reports nothing removed.
    EXPECT_TRUE(RemoveUnfinishedWrites(folder.Path() / "missing", "data").empty());
}

TEST(SaveFiles, AMissingFolderIsNamedAndNeverCreated) {
    TempFolder folder;
    fs::path missing = folder.Path() / "Saves";
    try {
        ReplaceFileContents(missing / "ProgressData.data", "x");
        FAIL() << "wrote into a missing folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), missing);
        EXPECT_NE(std::string(e.what()).find("The save folder does not exist"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_THROW(ReadTextFile(missing / "ProgressData.data"), fs::filesystem_error);
}

TEST(SaveFiles, AMissingFileFailsTheReadButNotTheRemoval) {
    TempFolder folder;
    fs::path file = folder.Path() / "ReviewData.data";
    try {
        ReadTextFile(file);
        FAIL();
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), file);
        // Callers can tell an absent file from other failures by this code, without parsing the
        // message.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_NO_THROW(RemoveFile(file));
    ReplaceFileContents(file, "x");
    RemoveFile(file);
    EXPECT_FALSE(fs::exists(file));
}

TEST(SaveFiles, AByteOrderMarkIsDroppedOnRead) {
    TempFolder folder;
    fs::path file = folder.Path() / "a.json";
    // The three bytes EF BB BF go, while the two-byte C3 A9 further on is kept, so only a leading
    // mark is dropped.
    WriteBytes(file, "\xEF\xBB\xBF{\"t\": \"caf\xC3\xA9\"}");
    EXPECT_EQ(ReadTextFile(file), "{\"t\": \"caf\xC3\xA9\"}");
    WriteBytes(file, "\xEF\xBB");  // not a whole mark: the text as it is
    EXPECT_EQ(ReadTextFile(file), "\xEF\xBB");
}

TEST(SaveFiles, AFolderInPlaceOfTheFileIsAnError) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "x.data");
    EXPECT_THROW(ReadTextFile(folder.Path() / "x.data"), fs::filesystem_error);
    EXPECT_THROW(ReplaceFileContents(folder.Path() / "x.data", "y"), fs::filesystem_error);
}

// A disk that fills up in the middle of a save: a child process may write only a few bytes per file.
TEST(SaveFiles, AWriteCutShortByAFullDiskLeavesTheOldFileWhole) {
    TempFolder folder;
    fs::path file = folder.Path() / "ResourcesData.data";
    const std::string old = "the old balance";
    ReplaceFileContents(file, old);

    // The size limit applies to a whole process and is not undone here, so it is set in a child;
    // the parent can still write normally.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
        // The limit is 64 bytes: the 15-byte old text fits, but the 4096-byte replacement must
        // fail part-way.
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ReplaceFileContents(file, std::string(4096, 'n'));
            // _exit skips destructors and exit handlers, so the child neither runs the parent's
            // folder cleanup nor goes on with the remaining tests.
            _exit(1);  // the write claimed success
        } catch (const fs::filesystem_error& e) {
            _exit(e.code() == std::errc::file_too_large ? 0 : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit codes mean something only after a normal exit; a child killed by a signal fails here
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the failed write reported success; 2: another error";
    EXPECT_EQ(ReadBytes(file), old);
    // No cleanup call has run, so the failing replacement must have removed its own partial file.
    EXPECT_FALSE(fs::exists(folder.Path() / "ResourcesData.data.tmp"))
        << "the partial temporary file is removed";
}

}  // namespace
