#pragma once
// A free prop the player can move around that is not a step.
#include "engine/objects/Component.h"
#include "game/NewScripts/StepInterfaces.h"

namespace game::Audio {
class IAudioService;
}
namespace game::UI {
class GameUi;
}

namespace game::LevelActions::ActionTypes {

class DraggableItem : public engine::Component, public NewScripts::IDraggable {
public:
    using engine::Component::Construct;
    void Construct(engine::Handle<Audio::IAudioService> audioService, engine::Handle<UI::GameUi> gameUi) {
        _audioService = std::move(audioService);
        _gameUi = std::move(gameUi);
    }
    virtual void Init() {}

    engine::Event<NewScripts::IDraggable&>& DragStarted() override { return _dragStarted; }
    engine::Event<NewScripts::IDraggable&>& DragEnded() override { return _dragEnded; }

protected:
    engine::Handle<Audio::IAudioService> _audioService;
    engine::Handle<UI::GameUi> _gameUi;

private:
    engine::Event<NewScripts::IDraggable&> _dragStarted;
    engine::Event<NewScripts::IDraggable&> _dragEnded;
};

// Step items that complete one step together.
class DraggableGroup : public engine::Component {};

}  // namespace game::LevelActions::ActionTypes
