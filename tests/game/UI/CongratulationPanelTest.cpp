// The reward panel's wait for the player's choice ends with the panel (a press is tested with the level
// interface).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "game/UI/CongratulationPanel.h"

namespace {

using engine::Object;
using game::UI::CongratulationPanel;
using game::UI::PanelResult;

// A panel with its two buttons, shown by a task of another object (the level's final, in the game).
struct ShownPanel {
    engine::World world;
    Object& final = world.ActiveScene().CreateObject("Final");
    Object& panelObject = world.ActiveScene().CreateObject("Panel");
    CongratulationPanel& panel = panelObject.AddComponent<CongratulationPanel>();
    engine::ui::Button& reward = panelObject.CreateChild("Reward").AddComponent<engine::ui::Button>();
    engine::ui::Button& rewardAd = panelObject.CreateChild("RewardAd").AddComponent<engine::ui::Button>();
    engine::Task<PanelResult> shown;

    ShownPanel() {
        panel._rewardButton = engine::HandleOf(&reward);
        panel._rewardAdButton = engine::HandleOf(&rewardAd);
        world.RunFrames(1);
        shown = engine::StartTask(final, panel.Show(), "Show");
        world.RunFrames(2);
    }
};

struct EndCase {
    const char* name;
    std::function<void(ShownPanel&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelEndTest : public ::testing::TestWithParam<EndCase> {};

// The panel goes while the final that awaits it stays: the wait must end rather than read the freed
// panel (the sanitizer build catches such a read).
TEST_P(PanelEndTest, ThePanelsEndEndsTheWaitForItsChoice) {
    ShownPanel s;
    GetParam().end(s);
    s.world.RunFrames(3);
    EXPECT_TRUE(s.shown.IsCancelled());
    EXPECT_TRUE(s.final.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PanelEndTest,
    ::testing::Values(EndCase{"PanelObjectDestroyed", [](ShownPanel& s) { s.panelObject.Destroy(); }},
                      EndCase{"PanelComponentDestroyed", [](ShownPanel& s) { s.panel.Destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
