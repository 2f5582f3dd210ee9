#pragma once
// The first level's drags: each step's ingredient shows an outlined look and a mark shows where it
// goes; the next step moves both on, and the tutorial is done with the level's last step.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetRef.h"
#include "game/Tutorials/BaseTutorial.h"

namespace game::NewScripts {
class CookingGameController;
}

namespace game::Tutorials {

class DragTutorial : public BaseTutorial {
public:
    // Index i of each list belongs to step i.
    std::vector<engine::Handle<engine::SpriteRenderer>> TutorialElements;
    std::vector<engine::AssetRef<engine::Sprite>> outlineSprites;
    std::vector<engine::AssetRef<engine::Sprite>> defaultSprites;
    std::vector<engine::Handle<engine::SpriteRenderer>> IngredientSprites;
    engine::Handle<NewScripts::CookingGameController> controller;

    static constexpr auto Fields() {
        using D = DragTutorial;
        return std::tuple{engine::Field("TutorialElements", &D::TutorialElements),
                          engine::Field("outlineSprites", &D::outlineSprites),
                          engine::Field("defaultSprites", &D::defaultSprites),
                          engine::Field("IngredientSprites", &D::IngredientSprites),
                          engine::Field("controller", &D::controller).Required()};
    }

    TutorialType Type() const override { return TutorialType::Drag; }

    void OnCreate() override;

private:
    void OnStepIndexChanged();
    void ShowStep(int index);
    void HideStep(int index);
    void SetStep(int index, const std::vector<engine::AssetRef<engine::Sprite>>& sprites, bool markOn);

    engine::ScopedSubscription _stepIndexChanged;
};

}  // namespace game::Tutorials
