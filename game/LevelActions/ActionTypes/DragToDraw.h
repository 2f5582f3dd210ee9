#pragma once
// A drawing step: the player holds a tool (a piping bag, a sauce ladle) and moves it over a shape, and
// its painter reveals the shape under the tool's brush point. The step is done when the painter is: the
// tool goes back to its place at once, even with the finger still down.
#include <glm/vec2.hpp>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"
#include "game/Painting/BasePainter.h"

namespace game::LevelActions::ActionTypes {

class DragToDraw : public NewScripts::StepItem {
public:
    // Editor fields.
    glm::vec2 _offset{0.0f};
    std::vector<engine::Handle<engine::SpriteRenderer>> _children;
    engine::AssetRef<engine::AudioClip> _audioClipDown;
    engine::AssetRef<engine::AudioClip> _audioClipUp;
    engine::Handle<Painting::BasePainter> _painter;
    engine::Handle<engine::Object> _brushPoint;

    static constexpr auto Fields() {
        using D = DragToDraw;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("_offset", &D::_offset), engine::Field("_children", &D::_children),
                       engine::Field("_audioClipDown", &D::_audioClipDown),
                       engine::Field("_audioClipUp", &D::_audioClipUp),
                       engine::Field("_painter", &D::_painter),
                       engine::Field("_brushPoint", &D::_brushPoint)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    // Finishes the painter at once (a developer shortcut).
    void SimulateCompletion() override;
    void OnPaintCompleted();

protected:
    void MouseUp() override;
    void MouseDown() override;
    void MouseDrag() override;

private:
    void PutDown();

    HomePosition _originalPosition;
    TipPulse _tipPulse;
    engine::ScopedSubscription _painterCompleted;
};

}  // namespace game::LevelActions::ActionTypes
