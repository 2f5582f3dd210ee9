/*
 * Runs the save service with real serializers, file storage and keys provider on files in the
 * fixture's folder. The tests look at the result or exception, the captured log lines and the
 * files left on disk. An operation logs a first line before the key is looked up and a second one
 * only on success, so the log shows how far a failed call got, while a null record is refused
 * before the first line. Asynchronous saves must also take the record as it is at the call and let
 * the last request win.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordExpectations.h"
#include "SaveFixture.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/FileSystemDataStorage.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SaveLoad/SaveDataKeysProvider.h"
#include "game/SaveLoad/SaveLoadService.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using game::SaveLoad::BinaryObjectSerializer;
using game::SaveLoad::FileSystemDataStorage;
using game::SaveLoad::JsonObjectSerializer;
using game::SaveLoad::SaveDataKeysProvider;
using game::SaveLoad::SaveLoadService;

// A record the keys provider has never heard of.
struct UnlistedData {
    int Value = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field("Value", &UnlistedData::Value)}; }
};

// Collects the captured lines in order and checks that each has Info level. Comparing the whole
// list, as the tests below do, makes an additional, missing or misplaced line fail too.
std::vector<std::string> Texts(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info);
        lines.push_back(line.Full());
    }
    return lines;
}

class SaveLoadServiceTest : public SaveFixture {
protected:
    // Builds a service on the test's own folder. The extension ends the file name, as in
    // ProgressData.data, so services with different extensions can share the folder without
    // overwriting each other's files.
    std::shared_ptr<SaveLoadService> MakeService(
        std::shared_ptr<game::SaveLoad::Contracts::ISerializer> serializer, const std::string& extension) {
        return std::make_shared<SaveLoadService>(
            std::move(serializer), std::make_shared<FileSystemDataStorage>(folder.Path(), extension),
            std::make_shared<SaveDataKeysProvider>());
    }
    // Both initializers read the folder, which belongs to the base fixture and is therefore
    // constructed before them.
    std::shared_ptr<SaveLoadService> device = MakeService(std::make_shared<BinaryObjectSerializer>(), "data");
    std::shared_ptr<SaveLoadService> editor = MakeService(std::make_shared<JsonObjectSerializer>(), "json");
    engine::LogCapture log;

    bool FolderIsEmpty() const { return fs::is_empty(folder.Path()); }
};

TEST_F(SaveLoadServiceTest, NeedsEachCollaboratorInOrder) {
    auto serializer = std::make_shared<BinaryObjectSerializer>();
    auto storage = std::make_shared<FileSystemDataStorage>(folder.Path(), "data");
    auto keys = std::make_shared<SaveDataKeysProvider>();
    struct Case {
        std::shared_ptr<BinaryObjectSerializer> s;
        std::shared_ptr<FileSystemDataStorage> d;
        std::shared_ptr<SaveDataKeysProvider> k;
        const char* missing;
    };
    // Each case supplies one more collaborator than the one before, so the exception must name the
    // first one missing: \"serializer\" when all three are null, \"keysRepository\" when only the
    // last is.
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr, "serializer"}, Case{serializer, nullptr, nullptr, "dataStorage"},
          Case{serializer, storage, nullptr, "keysRepository"}}) {
        try {
            SaveLoadService service(c.s, c.d, c.k);
            ADD_FAILURE() << "built without " << c.missing;
        } catch (const engine::ArgumentNullException& e) {
            EXPECT_EQ(e.Parameter(), c.missing);
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveLoadServiceTest, InitializeHasNothingToDo) {
    // The task has to be finished when the call returns; nothing is awaited here.
    EXPECT_TRUE(device->InitializeAsync().IsSucceeded());
}

TEST_F(SaveLoadServiceTest, SaveLogsBothStepsAndTheFileIsWrittenOnReturn) {
    // This save is synchronous, so the file must exist right after it, with no wait in between.
    device->Save(SampleProgress());
    EXPECT_TRUE(fs::exists(folder.Path() / "ProgressData.data"));
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Saving data of type \"ProgressData\"...",
                                        "SaveLoadService: Saved data of type \"ProgressData\""}));
}

TEST_F(SaveLoadServiceTest, SaveWithoutARecordFailsBeforeLoggingOrWriting) {
    // A good save first puts a file in place, so that the refused one can be shown to leave its
    // bytes alone. The log is then cleared, so any line found later comes from the refused call.
    device->Save(SampleReview());
    std::string before = ReadBytes(folder.Path() / "ReviewData.data");
    log.Clear();
    try {
        device->Save(std::shared_ptr<ReviewData>());
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.Parameter(), "data");
    }
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ReadBytes(folder.Path() / "ReviewData.data"), before);
}

TEST_F(SaveLoadServiceTest, SaveAsyncWithoutARecordReturnsAFailedTask) {
    // The null record is reported through the task, not thrown by the call, so the caller meets
    // the exception only on reading the result. The synchronous Save above throws directly.
    engine::Task<> save = device->SaveAsync(std::shared_ptr<ProgressData>());
    ASSERT_TRUE(save.IsFaulted());
    try {
        save.Result();
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.Parameter(), "data");
    }
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(SaveLoadServiceTest, ARecordTypeWithoutAKeyFailsAfterTheFirstLineAndTouchesNoFile) {
    UnlistedData unlisted;
    // The opening line is logged although the save fails, because the key is looked up after it.
    // The missing second line marks the failure, and no file has been created by then.
    EXPECT_THROW(device->Save(&unlisted), engine::KeyNotFoundException);
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Saving data of type \"UnlistedData\"..."}));
    EXPECT_TRUE(FolderIsEmpty());

    log.Clear();
    EXPECT_THROW(Await(device->LoadAsync<UnlistedData>()), engine::KeyNotFoundException);
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Loading data of type \"UnlistedData\"..."}));

    log.Clear();
    EXPECT_THROW(Await(device->ExistsAsync<UnlistedData>()), engine::KeyNotFoundException);
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Checking data to exist \"UnlistedData\"..."}));
    // The same missing key that makes Save throw ends up inside the returned task here; an
    // exception from the call itself would fail this test.
    EXPECT_TRUE(device->SaveAsync(&unlisted).IsFaulted());
}

TEST_F(SaveLoadServiceTest, ExistsLogsItsAnswer) {
    // A missing file is an answer here and not a failure, so both lines are logged, the second
    // with the result False.
    EXPECT_FALSE(Await(device->ExistsAsync<ProgressData>()));
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Checking data to exist \"ProgressData\"...",
                                        "SaveLoadService: Check success. Result: False"}));
    device->Save(SampleProgress());
    log.Clear();
    EXPECT_TRUE(Await(device->ExistsAsync<ProgressData>()));
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Checking data to exist \"ProgressData\"...",
                                        "SaveLoadService: Check success. Result: True"}));
}

TEST_F(SaveLoadServiceTest, LoadLogsBothStepsAndYieldsTheRecordFromTheFile) {
    device->Save(SampleSettings());
    log.Clear();
    std::shared_ptr<SettingsData> loaded = Await(device->LoadAsync<SettingsData>());
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->Sound.Value());
    EXPECT_TRUE(loaded->Music.Value());
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Loading data of type \"SettingsData\"...",
                                        "SaveLoadService: Loaded data of type \"SettingsData\""}));
}

TEST_F(SaveLoadServiceTest, LoadOfAMissingFileLogsOnlyItsFirstLineAndFails) {
    // Loading is stricter than the existence check: a missing file comes out of the wait as a
    // filesystem_error, and the closing line is not logged.
    EXPECT_THROW(Await(device->LoadAsync<ProgressData>()), fs::filesystem_error);
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"SaveLoadService: Loading data of type \"ProgressData\"..."}));
}

TEST_F(SaveLoadServiceTest, AFileHoldingNoRecordLoadsAsNone) {
    // The file exists and is valid JSON but holds no record. The load therefore succeeds, logs its
    // closing line and yields a null pointer, which callers must expect besides exceptions.
    WriteBytes(folder.Path() / "ProgressData.json", "null");
    EXPECT_EQ(Await(editor->LoadAsync<ProgressData>()), nullptr);
    EXPECT_EQ(log.Count("Loaded data of type \"ProgressData\""), 1u);
}

TEST_F(SaveLoadServiceTest, SaveAsyncWritesTheRecordAsItWasAtTheCall) {
    auto progress = SampleProgress();
    progress->Level = 3;
    engine::Task<> save = device->SaveAsync(progress);
    progress->Level = 4;  // after the call: not part of that save
    EXPECT_EQ(log.Count("Saving data of type \"ProgressData\"..."), 1u) << "logged at the call";
    Await(std::move(save));
    // The caller's object already held 4 before the wait, so reading 3 shows that the content was
    // taken at the call and not when the file was written.
    EXPECT_EQ(Await(device->LoadAsync<ProgressData>())->Level, 3);
    EXPECT_EQ(log.Count("Saved data of type \"ProgressData\""), 1u);
}

// Sends many saves to one file without waiting for them. In the loop i = 3, 7, 11 and 15 save
// synchronously and the other twelve start tasks; a thirteenth task follows the loop. Mixing the
// two kinds shows that they share one order.
TEST_F(SaveLoadServiceTest, TheLastOfManyUnawaitedSavesIsTheOneTheFileKeeps) {
    auto tutorials = std::make_shared<TutorialData>();
    std::vector<engine::RunningTask<void>> saves;
    for (int i = 0; i < 16; ++i) {
        // Each pass adds one entry to the same shared record, so no two saves in the loop have the
        // same content and a late write by an earlier one would show.
        auto type = static_cast<TutorialType>(i);
        (*tutorials->TutorialsCompleted)[type] = true;
        if (i % 4 == 3)
            editor->Save(tutorials);
        else
            saves.push_back(
                engine::StartTask(engine::TaskOwner::Project(world), editor->SaveAsync(tutorials)));
    }
    // The last save is made much shorter than those before it, so remains of a longer earlier
    // write would also spoil the load.
    tutorials->TutorialsCompleted = std::map<TutorialType, bool>{{TutorialType::Bake, true}};
    saves.push_back(engine::StartTask(engine::TaskOwner::Project(world), editor->SaveAsync(tutorials)));

    // The test awaits none of the saves before this point, so the load itself has to come after
    // all of them.
    auto loaded = Await(editor->LoadAsync<TutorialData>());
    EXPECT_EQ(loaded->TutorialsCompleted, (std::map<TutorialType, bool>{{TutorialType::Bake, true}}));
}

TEST_F(SaveLoadServiceTest, EveryRecordRoundTripsThroughItsFileInBothForms) {
    // The two services write side by side into one folder, and the second round must not disturb
    // the files of the first.
    for (auto service : {device, editor}) {
        service->Save(SampleProgress());
        service->Save(SampleTutorials());
        service->Save(SampleReview());
        service->Save(SampleSettings());
        service->Save(SampleCommunity());
        service->Save(SampleResources());

        ExpectSameProgress(*Await(service->LoadAsync<ProgressData>()), *SampleProgress());
        EXPECT_EQ(Await(service->LoadAsync<TutorialData>())->TutorialsCompleted,
                  SampleTutorials()->TutorialsCompleted);
        auto review = Await(service->LoadAsync<ReviewData>());
        EXPECT_TRUE(review->NeverShowRateUs);
        EXPECT_EQ(review->PopupLastShownLevel, 4);
        auto settings = Await(service->LoadAsync<SettingsData>());
        EXPECT_FALSE(settings->Sound.Value());
        EXPECT_TRUE(settings->Music.Value());
        auto community = Await(service->LoadAsync<CommunityData>());
        EXPECT_EQ(community->InviteFriendsPopupLastShownLevel, 2);
        EXPECT_TRUE(community->HideInviteFriendsHudButton.Value());
        EXPECT_FALSE(community->HideDiscordHudButton.Value());
        ExpectSameResources(*Await(service->LoadAsync<ResourcesData>()), *SampleResources());
    }
    // Six record types in two forms make 6 x 2 = 12 files. Another count would mean that two
    // records share a name or that a save left an additional file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 12);
}

TEST_F(SaveLoadServiceTest, APendingCoinRewardComesBackWhole) {
    auto resources = std::make_shared<ResourcesData>();
    // Only the pending list is filled, so the transaction has to survive without any resource
    // amount stored beside it.
    resources->PendingTransactions.emplace_back(ResourceTransactionType::Add, ResourceType::Coin, 20);
    device->Save(resources);
    auto loaded = Await(device->LoadAsync<ResourcesData>());
    ASSERT_EQ(loaded->PendingTransactions.size(), 1u);
    EXPECT_EQ(loaded->PendingTransactions[0],
              ResourceTransaction(ResourceTransactionType::Add, ResourceType::Coin, 20));
}

}  // namespace
