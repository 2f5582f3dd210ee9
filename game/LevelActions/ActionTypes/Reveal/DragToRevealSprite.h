#pragma once
// Holding a tool (a sponge, a brush, a cloth) over an area reveals a picture little by little, like wiping
// a surface clean. The amount grows with the time the tool's brush point spends inside the area, in game
// time, and drives the area material's "_RevealAmount". What was revealed stays revealed between presses.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionTypes/Reveal/RevealSounds.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes::Reveal {

class DragToRevealSprite : public NewScripts::StepItem {
public:
    static constexpr const char* RevealAmount = "_RevealAmount";

    // Editor fields.
    std::vector<engine::Handle<engine::SpriteRenderer>> _children;
    engine::Handle<RevealSounds> _sounds;
    engine::Handle<engine::Collider2D> _boundsCollider;
    engine::Handle<engine::Object> _brushPoint;
    engine::AssetRef<engine::Material> _material;
    float _timeToReveal = 2;

    static constexpr auto Fields() {
        using D = DragToRevealSprite;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("_children", &D::_children), engine::Field("_sounds", &D::_sounds),
                       engine::Field("_boundsCollider", &D::_boundsCollider),
                       engine::Field("_brushPoint", &D::_brushPoint),
                       engine::Field("_material", &D::_material),
                       engine::Field("_timeToReveal", &D::_timeToReveal)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;
    void Complete();

    float RevealProgress() const { return _progress; }

    void OnDisable() override;
    void OnDestroy() override;

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

private:
    engine::SpriteRenderer& MainRenderer() const;
    bool BrushInsideArea() const;
    void SetAmount(float amount);
    void SetAreaActive(bool active);

    TipPulse _tween;
    HomePosition _originalPosition;
    float _progress = 0;
    // Only a tool in hand is put down when the item is switched off.
    bool _held = false;
};

}  // namespace game::LevelActions::ActionTypes::Reveal
