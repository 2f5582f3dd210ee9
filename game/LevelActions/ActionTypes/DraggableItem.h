#pragma once
// A free prop the player can pick up and move anywhere: not a step, it never completes and always
// springs back home when let go. It raises the same drag events as the steps, so tips and the level
// clock notice it.
#include <memory>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepInterfaces.h"

namespace engine {
class Camera;
}
namespace game::Audio {
class IAudioService;
}
namespace game::UI {
class GameUi;
}

namespace game::LevelActions::ActionTypes {

class DraggableItem : public engine::Component,
                      public NewScripts::IDraggable,
                      public engine::IPointerHandler {
public:
    // Editor fields.
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::AssetRef<engine::AudioClip> _audioClipDown;
    engine::AssetRef<engine::AudioClip> _audioClipUp;

    static constexpr auto Fields() {
        using D = DraggableItem;
        return std::tuple{engine::Field("_spriteRenderer", &D::_spriteRenderer),
                          engine::Field("_audioClipDown", &D::_audioClipDown),
                          engine::Field("_audioClipUp", &D::_audioClipUp)};
    }

    // The level controller hands over the level's sound, camera and interface root at level start.
    using engine::Component::Construct;
    void Construct(engine::Handle<Audio::IAudioService> audioService,
                   std::shared_ptr<engine::Camera> mainCamera, engine::Handle<UI::GameUi> gameUi);
    // Takes the home position and the resting sorting order.
    void Init();

    engine::Event<NewScripts::IDraggable&>& DragStarted() override { return _dragStarted; }
    engine::Event<NewScripts::IDraggable&>& DragEnded() override { return _dragEnded; }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    bool InputBlocked() const;
    engine::SpriteRenderer& MainRenderer() const;
    void FollowPointer(glm::vec2 screenPosition);

    engine::Handle<Audio::IAudioService> _audioService;
    std::shared_ptr<engine::Camera> _mainCamera;
    engine::Handle<UI::GameUi> _gameUi;
    HomePosition _originalPosition;
    int _defaultSortingOrder = 0;
    engine::Event<NewScripts::IDraggable&> _dragStarted;
    engine::Event<NewScripts::IDraggable&> _dragEnded;
};

}  // namespace game::LevelActions::ActionTypes
