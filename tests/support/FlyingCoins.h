#pragma once
// Binds the flying-coin manager the way the composition root does (a copy of its template in the
// persistent scene, on a canvas of its own), with a coin template built in code.
#include <memory>

#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/scene/TemplateBinding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "support/DeclaredFields.h"

namespace testing_support {

// The templates live in `templates`, a scene that never goes live; keep it as long as the world.
// rowType is the resource the configuration's one row is for (another than coins breaks the set-up).
inline void BindFlyingCoins(
    engine::World& world, engine::Scene& templates,
    game::WalletService::ResourceType rowType = game::WalletService::ResourceType::Coin) {
    using namespace game::WalletService;
    engine::Object& coin = templates.CreateObject("FlyingCoin");
    coin.AddComponent<engine::ui::RectTransform>().SetSizeDelta({96, 96});
    coin.AddComponent<engine::ui::Image>();
    coin.AddComponent<FlyingResourceView>();

    ResourceData row;
    row.Type = rowType;
    row.FlyingResourceView =
        engine::TemplateRef<FlyingResourceView>(engine::TemplateSource::FromObject(coin));
    auto config = std::make_shared<ResourcesConfig>(std::vector<ResourceData>{row});

    engine::Object& root = templates.CreateObject("FlyingResources");
    root.AddComponent<engine::ui::Canvas>().sortingOrder = 100;
    auto& manager = root.AddComponent<FlyingResourcesManager>();
    SetField(manager, "_resourcesConfig", engine::AssetRef<ResourcesConfig>("config/coins", config));
    engine::BindFromTemplate<FlyingResourcesManager>(
        world.ProjectContainer(), world,
        engine::TemplateRef<FlyingResourcesManager>(engine::TemplateSource::FromObject(root)));
}

}  // namespace testing_support
