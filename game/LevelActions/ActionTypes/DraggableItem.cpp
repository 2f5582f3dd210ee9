/*
 * Lets a prop be picked up and carried about, and sends it home whenever it is let go; no step is
 * involved. Construct supplies the audio, camera and UI, then Init records the home position and
 * resting sorting order that OnPointerUp restores. The three pointer handlers first ask
 * InputBlocked and do nothing while it holds.
 */
#include "game/LevelActions/ActionTypes/DraggableItem.h"

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Audio/IAudioService.h"
#include "game/UI/GameUi.h"

namespace game::LevelActions::ActionTypes {

void DraggableItem::Construct(engine::Handle<Audio::IAudioService> audioService,
                              std::shared_ptr<engine::Camera> mainCamera, engine::Handle<UI::GameUi> gameUi) {
    _audioService = std::move(audioService);
    _mainCamera = std::move(mainCamera);
    _gameUi = std::move(gameUi);
}

void DraggableItem::Init() {
    _originalPosition.Take(Owner());
    _defaultSortingOrder = MainRenderer().GetSortingOrder();
}

engine::SpriteRenderer& DraggableItem::MainRenderer() const {
    auto* renderer = _spriteRenderer.Get();
    if (!renderer)
        throw engine::InvalidOperationException("DraggableItem '" + Owner().Path() +
                                                "' has no sprite renderer");
    return *renderer;
}

bool DraggableItem::InputBlocked() const {
    auto* ui = _gameUi.Get();
    // Without a UI input counts as free, so the prop still works in a scene that has none.
    return ui && ui->IsGameInputBlocked();
}

void DraggableItem::FollowPointer(glm::vec2 screenPosition) {
    // The prop is set straight onto the pointer's point, with no grab offset kept, so its pivot
    // jumps there at the press.
    Owner().SetPosition(PointerPoint(_mainCamera.get(), screenPosition));
}

// No flag records the press: while input is not blocked every drag and release is handled, so a
// release that came while a panel blocked input leaves the prop raised until the next free one.
void DraggableItem::OnPointerDown(const engine::PointerEventData& e) {
    if (InputBlocked()) return;
    FollowPointer(e.screenPosition);
    PlayClip(_audioService.Get(), _audioClipDown);
    RaiseWithOffsets(Owner(), MainRenderer());
    _dragStarted.Invoke(*this);
}

void DraggableItem::OnPointerDrag(const engine::PointerEventData& e) {
    if (InputBlocked()) return;
    FollowPointer(e.screenPosition);
}

void DraggableItem::OnPointerUp(const engine::PointerEventData&) {
    // A press made while input was blocked raised no start event, so listeners can receive an end
    // without a start.
    if (InputBlocked()) return;
    PlayClip(_audioService.Get(), _audioClipUp);
    _originalPosition.ReturnHome(Owner());
    RestoreWithOffsets(Owner(), MainRenderer(), _defaultSortingOrder);
    // Raised last, when the prop is home and its sorting order restored, so listeners see it at
    // rest.
    _dragEnded.Invoke(*this);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DraggableItem, "DraggableItem")
