// The level interface every level scene includes (content/templates/LevelUI.template.json), made from
// the game's content folder over the level doubles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../Levels/LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Recipes/RecipePage.h"
#include "game/Settings/SettingsPanel.h"
#include "game/UI/CongratulationPanel.h"
#include "game/WalletService/Wallet.h"

namespace {

using engine::Object;

// Builds the real interface template in a world whose save and audio services are doubles, while
// the wallet and the content folder are the game's own. Members are initialised in the order they
// stand: the device and the assets take the world, and the wallet takes the holder and the saves,
// so those must be declared first.
struct LevelUi {
    engine::World world;
    engine::TestDevice device = engine::InstallTestDevice(world);
    std::shared_ptr<leveltest::FakeSaveLoadService> saves =
        std::make_shared<leveltest::FakeSaveLoadService>();
    std::shared_ptr<leveltest::FakeAudioService> audio = std::make_shared<leveltest::FakeAudioService>();
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::shared_ptr<game::WalletService::Wallet> wallet =
        std::make_shared<game::WalletService::Wallet>(holder, saves);
    engine::Assets assets{world, COOKING_DEFAULT_CONTENT_DIR};
    Object* ui = nullptr;

    LevelUi() {
        engine::Log::SetConsoleEnabled(false);
        engine::TaskScheduler::Of(world);
        engine::TweenRunner::Of(world);
        // Set before the interface is made; the settings test reads it back on the panel as
        // "v.2.3.1".
        device.app->version = "2.3.1";
        // Everything is bound before the template is instantiated, so the interface's components
        // find these very instances. A test can then act on the wallet or read the holder and see
        // the same state as the interface.
        auto& c = world.ProjectContainer();
        c.BindInstance<game::SaveLoad::Contracts::ISaveLoadService>(saves);
        c.BindInstance<game::Audio::IAudioService>(audio);
        c.BindInstance(holder);
        c.BindInstance<game::WalletService::IWallet>(wallet);
        wallet->Init();
        // The balance the counter test starts from: it expects 140, then 160 after adding 20.
        wallet->Add(game::WalletService::ResourceType::Coin, 140);
        const Object& original = assets.Load<engine::Template>("templates/LevelUI.template.json")->Root();
        ui = &engine::Instantiate(original, world.ActiveScene(), nullptr, {}, {});
        // Object paths begin with this name, and the walk over the buttons compares whole paths
        // such as "UI/Hud/MenuButton".
        ui->SetName("UI");
    }
    // Takes a path relative to the interface's root, without the leading "UI/". An object that was
    // moved or renamed in the template ends the test with its path in the message.
    Object& At(const std::string& path) {
        Object* found = ui->Find(path);
        if (!found) throw engine::KeyNotFoundException("no object 'UI/" + path + "'");
        return *found;
    }
    engine::ui::Button& ButtonAt(const std::string& path) {
        return *At(path).GetComponent<engine::ui::Button>();
    }
    std::string TextAt(const std::string& path) {
        return At(path).GetComponent<engine::ui::Text>()->GetText();
    }
    game::UI::GameUi& Root() { return *ui->GetComponent<game::UI::GameUi>(); }
};

TEST(LevelUiContent, TheMenuListsTheSettingsAndTheCongratulationPanels) {
    LevelUi f;
    game::Settings::MenuController* menu = f.Root().MenuController();
    ASSERT_NE(menu, nullptr);
    // Addresses are compared, so a reference must lead to the object inside this instance; an
    // equal object elsewhere, such as the template's own, would not pass.
    EXPECT_EQ(&menu->GetPanel<game::Settings::SettingsPanel>().Owner(), &f.At("Settings"));
    auto& panel = menu->GetPanel<game::UI::CongratulationPanel>();
    EXPECT_EQ(&panel.Owner(), &f.At("Congratulation"));
    EXPECT_EQ(&panel.RewardButton()->Owner(), &f.At("Congratulation/Root/Window/RewardButton"));
    EXPECT_EQ(&panel.RewardAdButton()->Owner(), &f.At("Congratulation/Root/Window/RewardAdButton"));
    EXPECT_EQ(panel.CoinIconTransform(), &f.At("Congratulation/Root/Window/CoinIcon"));
    EXPECT_EQ(menu->_reloadLevelButton.Get(), &f.ButtonAt("Settings/Root/Window/Restart"));
    // A closed panel hides only its Root child. The object that carries the panel component is a
    // level above, which is why the menu can hand out panels that are not open.
    EXPECT_FALSE(f.At("Settings/Root").ActiveSelf()) << "both panels start closed";
    EXPECT_FALSE(f.At("Congratulation/Root").ActiveSelf());
}

TEST(LevelUiContent, TheRewardButtonsSayWhatTheyPay) {
    LevelUi f;
    EXPECT_EQ(f.TextAt("Congratulation/Root/Window/RewardButton/Label"), "+20");
    EXPECT_EQ(f.TextAt("Congratulation/Root/Window/RewardAdButton/Label"), "+60");
    auto* adIcon = f.At("Congratulation/Root/Window/RewardAdButton/AdIcon").GetComponent<engine::ui::Image>();
    ASSERT_NE(adIcon, nullptr);
    // Compared by identity: loading the same path through the same assets must give the very
    // sprite the icon holds.
    EXPECT_EQ(adIcon->GetSprite(), f.assets.Load<engine::Sprite>("sprites/ui/icon_ad.svg"));
    auto* coin = f.At("Congratulation/Root/Window/CoinIcon").GetComponent<engine::ui::Image>();
    EXPECT_EQ(coin->GetSprite(), f.assets.Load<engine::Sprite>("sprites/effects/coin.svg"));
}

TEST(LevelUiContent, TheCounterShowsTheBalanceAndTheSettingsShowTheVersion) {
    LevelUi f;
    // Twelve frames, 0.2 seconds at 60 frames a second, let the counter take up the balance before
    // its text is read.
    f.world.RunFrames(12);
    EXPECT_EQ(f.TextAt("Hud/CoinCounter/Amount"), "140");
    f.wallet->Add(game::WalletService::ResourceType::Coin, 20);
    f.world.RunFrames(12);
    EXPECT_EQ(f.TextAt("Hud/CoinCounter/Amount"), "160");
    // The version text is read only once the menu button has opened the settings.
    f.ButtonAt("Hud/MenuButton").Click();
    EXPECT_EQ(f.TextAt("Settings/Root/Window/Version"), "v.2.3.1");
}

TEST(LevelUiContent, TheMenuButtonOpensTheSettingsWhoseSwitchesAreMarkedAndSaved) {
    LevelUi f;
    f.ButtonAt("Hud/MenuButton").Click();
    EXPECT_TRUE(f.At("Settings/Root").ActiveSelf());
    EXPECT_TRUE(f.Root().IsGameInputBlocked());
    // Input is blocked as soon as the click returns, but the time scale is checked a frame later;
    // closing the panel below is given the same frame before time must run again.
    f.world.RunFrames(1);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    // The Off mark is hidden while the sound is on, so one click must both show the mark and turn
    // the stored value false.
    EXPECT_FALSE(f.At("Settings/Root/Window/Sound/Off").ActiveSelf());
    f.ButtonAt("Settings/Root/Window/Sound").Click();
    EXPECT_TRUE(f.At("Settings/Root/Window/Sound/Off").ActiveSelf());
    EXPECT_FALSE(f.holder->SettingsData->Sound.Value());
    f.ButtonAt("Settings/Root/Window/Music").Click();
    EXPECT_TRUE(f.At("Settings/Root/Window/Music/Off").ActiveSelf());
    // One save for each switch pressed: sound, then music.
    EXPECT_EQ(f.saves->Count("SettingsData"), 2u);
    f.ButtonAt("Settings/Root/Window/Close").Click();
    EXPECT_FALSE(f.At("Settings/Root").ActiveSelf());
    f.world.RunFrames(1);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
}

TEST(LevelUiContent, EveryButtonShowsItIsPressed) {
    LevelUi f;
    std::set<std::string> checked;
    // The callback returns true on every path, so the walk goes on past objects that are skipped
    // and past failed checks.
    f.ui->VisitSubtree(true, [&](const Object& o) -> bool {
        // A recipe page is closed by a tap anywhere on it: the whole page is its button, not a drawn one.
        if (o.GetComponent<game::Recipes::RecipePage>()) return true;
        if (auto* button = o.GetComponent<engine::ui::Button>()) {
            checked.insert(o.Path());
            EXPECT_EQ(button->transition, engine::ui::ButtonTransition::SpriteSwap) << o.Path();
            EXPECT_NE(button->pressedSprite.Get(), nullptr) << o.Path();
            // EXPECT followed by an if, since gtest's ASSERT macros return without a value and
            // cannot stand in a lambda that returns bool.
            auto* image = o.GetComponent<engine::ui::Image>();
            EXPECT_NE(image, nullptr) << o.Path();
            if (image) {
                // A pressed sprite equal to the resting one would make the swap invisible,
                // although the transition and the sprite are both set.
                EXPECT_NE(image->GetSprite(), button->pressedSprite.Shared()) << o.Path();
            }
        }
        return true;
    });
    // The walk reaches the hidden panels too: among the buttons it checked are those every level's player
    // presses, shown or hidden when the level starts.
    for (const char* path :
         {"UI/Hud/MenuButton", "UI/Hud/BookButton", "UI/Settings/Root/Window/Sound",
          "UI/Settings/Root/Window/Music", "UI/Settings/Root/Window/Restart", "UI/Settings/Root/Window/Close",
          "UI/Congratulation/Root/Window/RewardButton", "UI/Congratulation/Root/Window/RewardAdButton"})
        EXPECT_TRUE(checked.contains(path)) << path;
}

// A dim laid over the whole interface (a panel's, the tutorials') darkens the whole screen, also what lies
// around the picture on a screen of another shape: no dim stops at the picture's edge.
TEST(LevelUiContent, EveryDimOverTheWholeInterfaceReachesTheScreensEdges) {
    LevelUi f;
    size_t dims = 0;
    f.ui->VisitSubtree(true, [&](const Object& o) -> bool {
        auto* image = o.GetComponent<engine::ui::Image>();
        auto* rect = o.GetComponent<engine::ui::RectTransform>();
        // A plain image over the whole interface is a dim, also while it is clear (one that fades in).
        if (!image || !rect || image->GetSprite()) return true;
        // Anchors at opposite corners with no size delta make the rectangle fill its parent
        // exactly. An image inset by even a unit is not counted as a dim.
        const bool wholeInterface = rect->AnchorMin() == glm::vec2(0, 0) &&
                                    rect->AnchorMax() == glm::vec2(1, 1) &&
                                    rect->SizeDelta() == glm::vec2(0, 0);
        if (!wholeInterface) return true;
        // Counted so that the test cannot pass by finding nothing. The check at the end is a lower
        // bound, so a further dim needs no change there, but it still has to veil the surround.
        ++dims;
        EXPECT_TRUE(image->veilsSurround) << o.Path();
        return true;
    });
    // Settings, reward, recipe page, tutorials, rate us, invite friends, daily rewards.
    EXPECT_GE(dims, 7u) << "the dims were not there to check";
}

}  // namespace
