#pragma once
// Base of every step the player works with a gesture. It filters pointer input through the level's
// input block, says whether it may act now, marks itself completed and raises the drag and completion
// events that tips, tutorials, the clock, the progress bar and reactions follow.
#include <glm/vec3.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/NewScripts/StepItemGroup.h"

namespace engine {
class Camera;
class Container;
class Object;
}  // namespace engine

namespace game::Audio {
class IAudioService;
}
namespace game::UI {
class GameUi;
}

namespace game::NewScripts {

class CookingGameController;

class StepItem : public engine::Component,
                 public IDraggable,
                 public ICompletable,
                 public engine::IPointerHandler {
public:
    // Editor fields.
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::Object> TipTarget;
    std::vector<StepItemGroup> _dependencies;
    int stepId = -1;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("spriteRenderer", &StepItem::spriteRenderer),
                          engine::Field("TipTarget", &StepItem::TipTarget),
                          engine::Field("_dependencies", &StepItem::_dependencies),
                          engine::Field("stepId", &StepItem::stepId)};
    }

    void Construct(engine::Container& container) override;

    // Called once by the level controller before step 0 is announced.
    virtual void Init();
    virtual void StartTip() { _isTipActive = true; }
    virtual void RemoveTip() { _isTipActive = false; }
    virtual void SimulateCompletion() {}

    bool CanBeStarted() const;
    void MarkAsCompleted();
    void InvokeDragStarted() { _dragStarted.Invoke(*this); }
    void InvokeDragEnded() { _dragEnded.Invoke(*this); }
    void MarkAsGroupItem() { IsInGroup = true; }
    void SetIgnoreBlockedInput(bool value) { _ignoreBlockedInput = value; }
    void RemoveTipTarget();
    void IncreaseStepId(int value);

    bool IsCompleted() const { return _isCompleted; }
    bool IsTipActive() const { return _isTipActive; }
    bool InGroup() const { return IsInGroup; }
    bool PickedUp() const { return _pickedUp; }
    const std::vector<StepItemGroup>& Dependencies() const { return _dependencies; }

    engine::Event<IDraggable&>& DragStarted() override { return _dragStarted; }
    engine::Event<IDraggable&>& DragEnded() override { return _dragEnded; }
    engine::Event<>& Completed() override { return _completed; }

    // Pointer notifications from the item's collider, filtered by the input block.
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

protected:
    virtual void MouseDown() {}
    virtual void MouseDrag() {}
    virtual void MouseUp() {}

    bool InputAllowed() const;
    NewScripts::CookingGameController& Controller() const;

    // Where the pointer is, in world space with z = 0.
    glm::vec3 PointerPoint() const;

    engine::Camera* MainCamera = nullptr;
    engine::Handle<Audio::IAudioService> AudioService;
    engine::Handle<NewScripts::CookingGameController> _controller;
    engine::Handle<UI::GameUi> _gameUi;
    glm::vec3 StartScale{1.0f};
    int DefaultSortingOrder = 0;
    bool IsInGroup = false;
    glm::vec2 _lastPointerScreen{0.0f};

private:
    bool _ignoreBlockedInput = false;
    bool _pickedUp = false;
    bool _isCompleted = false;
    bool _isTipActive = false;
    engine::Event<IDraggable&> _dragStarted;
    engine::Event<IDraggable&> _dragEnded;
    engine::Event<> _completed;
};

}  // namespace game::NewScripts
