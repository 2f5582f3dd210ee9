// The project-wide container as the content folder's project context fills it.
#include <gtest/gtest.h>

#include <fstream>

#include "StartupFixture.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/device/ApplicationInfo.h"
#include "engine/objects/Object.h"
#include "game/Ads/AdService.h"
#include "game/Ads/InterstitialController.h"
#include "game/Audio/AudioService.h"
#include "game/DataInstaller.h"
#include "game/Final/LevelFinal.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/LevelInstaller.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SaveLoad/SaveLoadService.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/ServicesInstaller.h"
#include "game/Settings/MenuController.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/UI/GameUi.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "game/WalletService/Wallet.h"

namespace {

using game::Levels::ProgressData;
using startuptest::StartupFixture;
using testsupport::TempFolder;

template <class Impl, class I>
void ExpectOneShared(engine::Container& c) {
    I& first = c.Resolve<I>();
    EXPECT_NE(dynamic_cast<Impl*>(&first), nullptr) << engine::TypeName<I>();
    EXPECT_EQ(&c.Resolve<I>(), &first) << engine::TypeName<I>() << " is one shared instance";
}

TEST(ProjectServices, EveryServiceIsOneSharedInstanceOfItsImplementation) {
    TempFolder data;
    StartupFixture game(data.Path());
    auto& c = game.world.ProjectContainer();
    ExpectOneShared<game::Ads::AdService, game::Ads::IAdService>(c);
    ExpectOneShared<game::Ads::InterstitialController, game::Ads::InterstitialController>(c);
    ExpectOneShared<game::SaveLoad::SaveLoadService, game::SaveLoad::Contracts::ISaveLoadService>(c);
    ExpectOneShared<game::SaveLoad::Data::SaveDataHolder, game::SaveLoad::Data::SaveDataHolder>(c);
    ExpectOneShared<game::Audio::AudioService, game::Audio::IAudioService>(c);
    ExpectOneShared<game::WalletService::FlyingResourcesManager, game::WalletService::FlyingResourcesManager>(
        c);
    ExpectOneShared<game::SceneLoading::SceneLoader, game::SceneLoading::ISceneLoader>(c);
    ExpectOneShared<game::SaveLoad::JsonObjectSerializer, game::SaveLoad::Contracts::IJsonSerializer>(c);
    ExpectOneShared<game::WalletService::Wallet, game::WalletService::IWallet>(c);
    // The configuration assets of the data installer.
    std::ifstream catalogue(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/config/levels.asset.json");
    // The expected order is read from the content folder's own file, so a change to the level
    // catalogue needs no change here.
    EXPECT_EQ(c.Resolve<game::Levels::LevelsData>()._levelsInOrder,
              engine::Json::parse(catalogue)["fields"]["_levelsInOrder"].get<std::vector<std::string>>());
    // Both sides come from the same content folder, which shows that the bound configuration is
    // the one loaded from there.
    EXPECT_EQ(c.Resolve<game::Ads::AdConfig>().GetRewardedAdUnitId(),
              game::Ads::LoadAdConfig(COOKING_DEFAULT_CONTENT_DIR).GetRewardedAdUnitId());
}

TEST(ProjectServices, SaveRecordsGoToTheDataFolderInTheDeviceOrTheEditorForm) {
    // One row per storage form: where the file must appear below the data folder, and whether its
    // content is binary.
    struct Case {
        bool editor;
        std::filesystem::path file;
        bool binary;
    };
    for (const Case& c :
         {Case{false, "ProgressData.data", true}, Case{true, "Saves/ProgressData.json", false}}) {
        SCOPED_TRACE(c.file.string());
        TempFolder data;
        ProgressData progress;
        // Differs from the index 0 of a fresh record, so reading 2 back shows that the saved value
        // reached the file.
        progress.Level = 2;
        {
            // The fixture ends with this block, because queued writes are done by the time its
            // world is gone. Reading the file while it still ran could find it missing or
            // incomplete.
            StartupFixture game(data.Path(), c.editor);
            game.world.ProjectContainer().Resolve<game::SaveLoad::Contracts::ISaveLoadService>().Save(
                &progress);
        }
        const std::string text = data.Read(c.file);
        ASSERT_FALSE(text.empty());
        // Each form is read by its own reader, and both must give the same value, so the checks
        // below serve the two rows alike.
        engine::Json value = c.binary ? game::SaveLoad::BinaryObjectSerializer().DeserializeValue(text)
                                      : engine::Json::parse(text);
        EXPECT_EQ(value.at("Level"), 2);
        EXPECT_EQ(engine::Json::accept(text), !c.binary) << "the device form is not JSON text";
    }
}

// Both folders equal the application's data path with and without the editor, so the IsEditor flag
// is the only thing that differs between the two rounds.
TEST(ProjectServices, SaveEnvironmentFollowsTheApplication) {
    engine::FakeApplicationInfo app;
    app.dataPath = "/data/cooking";
    for (bool editor : {false, true}) {
        app.editor = editor;
        auto environment = game::ServicesInstaller::SaveEnvironmentOf(app);
        EXPECT_EQ(environment.IsEditor, editor);
        EXPECT_EQ(environment.PersistentDataFolder, app.dataPath);
        EXPECT_EQ(environment.ProjectDataFolder, app.dataPath);
    }
}

TEST(ProjectServices, TheProjectContextStaysInThePersistentScene) {
    TempFolder data;
    StartupFixture game(data.Path());
    // Looks in the persistent scene itself and not in the active one, since what lives there is
    // kept when scenes are replaced.
    engine::Object* context = game.world.PersistentScene().Find("ProjectContext");
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->GetComponent<game::ServicesInstaller>(), nullptr);
}

TEST(ProjectServices, InstallersLeftWithoutTheirAssetsFailNamingThem) {
    engine::World world;
    engine::InstallTestDevice(world);
    auto& c = world.ProjectContainer();
    c.BindExisting(world);
    try {
        // An installer built in code has no assets assigned. ADD_FAILURE is reached only if
        // nothing was thrown, and an exception of another type passes the catch and fails the test
        // as well. The message must name the missing item, so that whoever sets up the context
        // knows what to assign.
        game::DataInstaller{}.InstallBindings(c);
        ADD_FAILURE() << "no throw";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("LevelsData"), std::string::npos) << e.what();
    }
    game::ServicesInstaller services;
    try {
        // Uses the same container after the failed install above, and must fail for its own
        // missing template.
        services.InstallBindings(c);
        ADD_FAILURE() << "no throw";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("_audioServiceTemplate"), std::string::npos) << e.what();
    }
}

// The parts of a level scene that take services from the project, built in code.
game::NewScripts::CookingGameController& OpenLevelBuiltInCode(engine::World& world) {
    auto& c = world.ProjectContainer();
    auto scene = world.NewScene("CodeLevel");
    auto& root = scene->CreateObject("Level");
    auto& controller = root.AddComponent<game::NewScripts::CookingGameController>();
    // An empty configuration will do, as the callers need an open level and never play it.
    controller._config =
        engine::AssetRef<game::Levels::LevelConfig>("config", std::make_shared<game::Levels::LevelConfig>());
    // The catalogue is the project's shared one, so the level works with the same list as the
    // services.
    controller._levelsData =
        engine::AssetRef<game::Levels::LevelsData>("levels", c.ResolveShared<game::Levels::LevelsData>());
    auto& ui = root.CreateChild("UI");
    auto& gameUi = ui.AddComponent<game::UI::GameUi>();
    gameUi._menuController = engine::HandleOf(ui.AddComponent<game::Settings::MenuController>());
    controller._levelFinal =
        engine::HandleOf(root.CreateChild("Final").AddComponent<game::Final::LevelFinal>());
    auto& installer = root.AddComponent<game::Levels::LevelInstaller>();
    installer._cookingGameController = engine::HandleOf(controller);
    installer._gameUi = engine::HandleOf(gameUi);
    installer._timeLimit =
        engine::HandleOf(root.CreateChild("Clock").AddComponent<game::TimeLimit::LevelTimeLimit>());
    // The bindings go into the scene's container before the scene becomes active, so that they are
    // in place when its components come to life.
    installer.InstallBindings(scene->GetContainer());
    // The world takes the scene over here, so the local pointer must not be used afterwards. The
    // returned controller lives only as long as that scene: the next replacement leaves the
    // reference dangling.
    world.ReplaceScene(std::move(scene));
    return controller;
}

TEST(ProjectServices, StartScreenAndLevelShareTheOneSaveDataHolder) {
    TempFolder data;
    ProgressData progress;
    // With the first launch behind it the start screen does not wait for analytics, which this
    // test never completes.
    progress.IsFirstLaunch = false;
    // A value to recognise: finding 7 in the holder later means that this file was loaded into it.
    progress.DailyRewardsTaken = 7;
    startuptest::SaveAsOnDevice(data.Path(), progress);
    StartupFixture game(data.Path());
    game.gameAnalytics->remoteConfigsReady = true;
    game.Start();
    ASSERT_TRUE(game.RunUntilScene("Level1"));
    auto& holder = game.Holder();
    ASSERT_EQ(holder.ProgressData->DailyRewardsTaken, 7) << "the start screen filled the project's holder";

    auto& controller = OpenLevelBuiltInCode(game.world);
    // Compares addresses, not contents. A level with its own copy would hold equal values at first
    // and drift apart with the first change.
    EXPECT_EQ(&controller.ProgressData(), holder.ProgressData.get());
}

TEST(ProjectServices, SoundServiceIsMadeOnceAndSurvivesEverySceneLoad) {
    TempFolder data;
    StartupFixture game(data.Path());
    game.gameAnalytics->remoteConfigsReady = true;
    auto& c = game.world.ProjectContainer();
    // Has to come before Start and Resolve, as either may be what makes the service.
    EXPECT_TRUE(game.world.FindAll<game::Audio::AudioService>(true).empty()) << "made at the first injection";
    game.Start();
    auto* service = dynamic_cast<game::Audio::AudioService*>(&c.Resolve<game::Audio::IAudioService>());
    ASSERT_NE(service, nullptr);
    // A handle can tell that its object has been destroyed, which the raw pointer cannot, so the
    // check after the loads uses this one.
    engine::Handle<game::Audio::AudioService> alive = engine::HandleOf(*service);
    game.CompleteAnalytics();
    ASSERT_TRUE(game.RunUntilScene("Level1"));

    auto& loader = c.Resolve<game::SceneLoading::ISceneLoader>();
    // Each round changes scenes in two ways, through the loader and then by replacing the scene
    // with the level built in code.
    for (int load = 0; load < 3; ++load) {
        loader.LoadSceneAsync("Level1");
        game.RunSeconds(0.1f);
        OpenLevelBuiltInCode(game.world);
        game.RunSeconds(0.1f);
    }
    EXPECT_TRUE(alive);
    EXPECT_EQ(&c.Resolve<game::Audio::IAudioService>(), service);
    // Counts the components in the world, since a second service made along the way would go
    // unnoticed as long as the container still returned the first.
    EXPECT_EQ(game.world.FindAll<game::Audio::AudioService>(true).size(), 1u);
    EXPECT_EQ(&alive->Owner().GetScene(), &game.world.PersistentScene());
}

}  // namespace
