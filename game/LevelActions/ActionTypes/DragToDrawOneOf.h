#pragma once
// A drawing step with a choice (which topping, which decoration): the tool paints on every candidate
// until one of them has received paint; that one is chosen for the rest of the level and the others
// stop. The step is done when a painter completes on its turn; the tool stays in hand until let go.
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

class DragToDrawOneOf : public NewScripts::StepItem {
public:
    // Editor fields.
    glm::vec2 _offset{0.0f};
    engine::AssetRef<engine::AudioClip> _audioClipDown;
    engine::Handle<engine::Object> _brushPoint;
    std::vector<engine::Handle<engine::SpriteRenderer>> _children;
    std::vector<engine::Handle<Painting::BasePainter>> _painters;  // in priority order

    static constexpr auto Fields() {
        using D = DragToDrawOneOf;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("_offset", &D::_offset),
                       engine::Field("_audioClipDown", &D::_audioClipDown),
                       engine::Field("_brushPoint", &D::_brushPoint),
                       engine::Field("_children", &D::_children), engine::Field("_painters", &D::_painters)});
    }

    // Raised once, when the player's paint chooses a painter.
    engine::Event<> PainterSelected;

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    // Finishes the first painter still open (a developer shortcut).
    void SimulateCompletion() override;
    void OnPaintCompleted();
    // The first painter not finished that has received paint becomes the chosen one.
    void TrySelectPainter();

    Painting::BasePainter* SelectedPainter() const { return _selectedPainter.Get(); }

    void OnDisable() override;

protected:
    void MouseUp() override;
    void MouseDown() override;
    void MouseDrag() override;

private:
    void PutDown();

    HomePosition _originalPosition;
    TipPulse _tipPulse;
    engine::Handle<Painting::BasePainter> _selectedPainter;
    std::vector<engine::ScopedSubscription> _paintersCompleted;
    bool _held = false;
};

}  // namespace game::LevelActions::ActionTypes
