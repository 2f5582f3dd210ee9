/*
 * Drives the settings panel inside a level by clicking its buttons and reading what follows: the
 * off marks, the settings record, the saves, the analytics events, the input block, the time scale
 * and the audio calls. SettingsLevel builds the objects and wires them into the panel and the
 * menu; a test changes the record or adds a step before Start, and clicks after it. One
 * parameterised test serves both switches through a table of accessors. The version label is
 * checked in a world of its own.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/ui/Text.h"
#include "game/Settings/SettingsData.h"
#include "game/Settings/SettingsPanel.h"
#include "game/Settings/VersionText.h"

namespace leveltest {
namespace {

using game::Settings::SettingsData;

// The settings panel of a level: its content, the two off marks, the switches, two buttons that open
// it (the menu button and another) and the close button; the restart button sits on the panel.
struct SettingsLevel : LevelFixture {
    // The order of these members matters: they are initialised from top to bottom, once the base
    // has made root, and each is built from ones above it. Moving content above panelObject would
    // use a reference that is not bound yet.
    engine::Object& panelObject = root->CreateChild("Settings");
    game::Settings::SettingsPanel& panel = panelObject.AddComponent<game::Settings::SettingsPanel>();
    engine::Object& content = panelObject.CreateChild("Root");
    engine::Object& soundOff = content.CreateChild("SoundOff");
    engine::Object& musicOff = content.CreateChild("MusicOff");
    engine::ui::Button& soundButton = Button(content, "Sound");
    engine::ui::Button& musicButton = Button(content, "Music");
    engine::ui::Button& closeButton = Button(content, "Close");
    engine::ui::Button& reloadButton = Button(content, "Reload");
    engine::ui::Button& menuButton = Button(*root, "MenuButton");
    engine::ui::Button& otherOpenButton = Button(*root, "OtherOpen");

    SettingsLevel() {
        engine::Log::SetConsoleEnabled(false);
        content.SetActive(false);
        panel._root = engine::HandleOf(&content);
        panel._soundOff = engine::HandleOf(&soundOff);
        panel._musicOff = engine::HandleOf(&musicOff);
        panel._soundButton = engine::HandleOf(soundButton);
        panel._musicButton = engine::HandleOf(musicButton);
        panel._closeButton = engine::HandleOf(closeButton);
        panel._openButtons = {engine::HandleOf(menuButton), engine::HandleOf(otherOpenButton)};
        // The menu gets the panel through its UiPanel base, and the restart button goes to the
        // menu although it sits on the panel.
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&panel));
        menu->_reloadLevelButton = engine::HandleOf(reloadButton);
    }

    static engine::ui::Button& Button(engine::Object& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::ui::Button>();
    }
    // The live record in the holder, not a copy, so a value set here before Start is what the
    // panel starts from.
    SettingsData& Settings() { return *holder->SettingsData; }
    size_t AppEvents(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : appAnalytics->events)
            n += e.name == name;
        return n;
    }
};

// The accessors are plain function pointers because the cases exist before any level does; each
// test passes in the level it has just built.
struct SwitchCase {
    const char* name;
    engine::ui::Button& (*button)(SettingsLevel&);
    engine::Object& (*mark)(SettingsLevel&);
    game::Utilities::Reactives::ReactiveProperty<bool>& (*setting)(SettingsData&);
    const char* offEvent;
    const char* otherEvent;
};

// Googletest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsSwitch, OffThenOnReportsTheSwitchOffOnceAndSavesEachTime) {
    const SwitchCase& c = GetParam();
    SettingsLevel f;
    f.Start();
    f.menuButton.Click();  // the switches are on the panel
    auto& setting = c.setting(f.Settings());
    engine::Object& mark = c.mark(f);
    EXPECT_FALSE(mark.ActiveSelf());

    c.button(f).Click();
    EXPECT_FALSE(setting.Value());
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_EQ(f.AppEvents(c.offEvent), 1u);
    EXPECT_EQ(f.saves->Count("SettingsData"), 1u) << "saved before the click returns";
    // Comparing with the whole record as it is now shows that the save holds the new value, not
    // the one from before the click.
    EXPECT_EQ(f.saves->Last("SettingsData"), engine::ToJson(f.Settings()));

    c.button(f).Click();
    EXPECT_TRUE(setting.Value());
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_EQ(f.AppEvents(c.offEvent), 1u) << "switching on reports nothing";
    // The counts run over both clicks: for Sound that makes one SoundOff, no MusicOff and two
    // saves.
    EXPECT_EQ(f.AppEvents(c.otherEvent), 0u);
    EXPECT_EQ(f.saves->Count("SettingsData"), 2u);
    EXPECT_EQ(f.saves->Last("SettingsData"), engine::ToJson(f.Settings()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsSwitch,
    ::testing::Values(SwitchCase{"Sound", [](SettingsLevel& f) -> engine::ui::Button& {
    return f.soundButton; },
                                 [](SettingsLevel& f) -> engine::Object& {
    return f.soundOff; },
                                 [](SettingsData& d) -> auto& { return d.Sound;
}  // namespace
, "SoundOff", "MusicOff"
}  // namespace leveltest
, SwitchCase{"Music", [](SettingsLevel& f) -> engine::ui::Button& { return f.musicButton; },
             [](SettingsLevel& f) -> engine::Object& { return f.musicOff; },
             [](SettingsData& d) -> auto& {return d.Music;
}
, "MusicOff", "SoundOff"
}),
    [](const auto& info) {
    // The name ends the test's full name, as in "/Sound", so it must be unique and hold only
    // letters, digits or underscores.
    return std::string(info.param.name); });

TEST(SettingsPanel, OffMarksFollowTheSavedSettingsAtTheLevelsStart) {
    SettingsLevel f;
    f.Settings().Sound.SetValue(false);
    // Both marks start opposite to what the record says, so the test passes only if the start sets
    // each of them.
    f.soundOff.SetActive(false);
    f.musicOff.SetActive(true);
    f.Start();
    EXPECT_TRUE(f.soundOff.ActiveSelf());
    EXPECT_FALSE(f.musicOff.ActiveSelf());
    EXPECT_EQ(f.saves->Count("SettingsData"), 0u);
}

TEST(SettingsPanel, AnyOpenButtonPausesTheLevelAndTheCloseButtonResumesIt) {
    for (int which = 0; which < 2; ++which) {
        SettingsLevel f;
        f.Start();
        (which == 0 ? f.menuButton : f.otherOpenButton).Click();
        EXPECT_TRUE(f.content.ActiveSelf());
        EXPECT_TRUE(f.gameUi->IsGameInputBlocked());
        f.world.RunFrames(1);
        EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
        EXPECT_EQ(f.audio->Count("Pause"), 1u);
        (which == 0 ? f.otherOpenButton : f.menuButton).Click();  // already open: nothing new
        // One close has to undo both clicks. If the second open button had added another pause,
        // input would still be blocked after this.
        f.closeButton.Click();
        EXPECT_FALSE(f.content.ActiveSelf());
        EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
        f.world.RunFrames(1);
        EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
        EXPECT_EQ(f.audio->Count("Resume"), 1u);
    }
}

TEST(SettingsPanel, RestartWhilePausedReloadsTheSameLevelRunningAndSilent) {
    SettingsLevel f;
    f.holder->ProgressData->Level = 1;
    f.Start();
    f.menuButton.Click();
    f.world.RunFrames(1);
    ASSERT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    f.reloadButton.Click();
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelB"});
    // Read with no frame run since the click, so the restart itself must bring the scale back from
    // 0 to 1.
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(f.audio->calls.back(), "StopAndClear");
    EXPECT_EQ(f.AppEvents("RestartLvl"), 1u);
}

TEST(SettingsPanel, RestartDoesNothingOnceTheLastStepIsDone) {
    SettingsLevel f;
    auto& step = f.AddStep(0);
    f.Start();
    step.Finish();
    f.menuButton.Click();
    ASSERT_TRUE(f.content.ActiveSelf());
    f.reloadButton.Click();
    // The first click comes while the level is ending, the second after 60 more frames; neither
    // may load a level or report a restart.
    f.world.RunFrames(60);
    f.reloadButton.Click();
    EXPECT_TRUE(f.loader->loads.empty());
    EXPECT_EQ(f.AppEvents("RestartLvl"), 0u);
}

TEST(SettingsPanel, ListenersGoWithThePanel) {
    SettingsLevel f;
    f.Start();
    f.panelObject.Destroy();
    f.world.RunFrames(1);
    EXPECT_EQ(f.menuButton.ClickListenerCount(), 0u);
    EXPECT_EQ(f.otherOpenButton.ClickListenerCount(), 0u);
    // The button hangs on the root and outlives the panel, so a listener left behind would run
    // here for a destroyed panel.
    f.menuButton.Click();
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
}

TEST(VersionText, ShowsTheVersionAfterAVPrefix) {
    engine::World world;
    auto device = engine::InstallTestDevice(world);
    device.app->version = "1.4.0";
    auto scene = world.NewScene("Menu");
    auto& label = scene->CreateObject("Version").AddComponent<engine::ui::Text>();
    auto& version = label.Owner().AddComponent<game::Settings::VersionText>();
    // The version and this handle are set before the scene goes live, since the text is read right
    // after ReplaceScene with no frame in between.
    version._text = engine::HandleOf(label);
    world.ReplaceScene(std::move(scene));
    EXPECT_EQ(label.GetText(), "v.1.4.0");
}

}  // namespace
}  // namespace leveltest
