// The flying coins as the game's content folder makes them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TemplateBinding.h"
#include "engine/ui/Image.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "support/UiWorld.h"

namespace {

using game::WalletService::FlyingResourcesManager;

// Loads the real template from the content folder instead of building one in code, so a broken
// sprite, canvas or pool setting in the content fails here.
TEST(FlyingCoinsContent, TheManagerTemplateFliesCoinSpritesOnItsOwnCanvas) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::UiWorld ui;
    engine::Assets assets{ui.world, COOKING_DEFAULT_CONTENT_DIR};
    const std::string id = "templates/FlyingResourcesManager.template.json";
    // Binding places a copy of the template in the world and makes it resolvable from the project
    // container, which the Resolve below relies on.
    engine::BindFromTemplate<FlyingResourcesManager>(
        ui.world.ProjectContainer(), ui.world,
        engine::TemplateRef<FlyingResourcesManager>(
            engine::TemplateSource::FromAsset(id, assets.Load<engine::Template>(id))));
    auto& manager = ui.world.ProjectContainer().Resolve<FlyingResourcesManager>();
    EXPECT_EQ(manager.Pool().CountInactive(), 30u);
    EXPECT_NE(manager.Owner().GetComponent<engine::ui::Canvas>(), nullptr);

    auto& from = ui.Element("RewardButton", {0, -200}, {300, 120});
    auto& to = ui.Element("CoinCounter", {-700, 450}, {80, 80});
    manager.Play(from.Owner(), to.Owner(), 20, 1.0f, true);
    engine::Object& coin = manager.Owner().Child(0);
    auto* image = coin.GetComponent<engine::ui::Image>();
    // ASSERT stops the test on a null image or sprite, as the checks after it dereference both.
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->GetTexture()->Name(), "coin");
    EXPECT_FALSE(image->raycastTarget) << "flying coins never catch the pointer";

    // A full pool of 30 means the 20 coins came back. The limit of 120 frames is 2 s, ample for
    // flights of about 1 s.
    EXPECT_TRUE(ui.world.RunUntil([&] { return manager.Pool().CountInactive() == 30u; }, 120));
}

}  // namespace
