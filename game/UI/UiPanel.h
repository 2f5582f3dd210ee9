#pragma once
// Base of every panel. A shown panel raises these flags to stop game input or pause the level;
// the level's interface root combines them. Nothing here shows or hides anything.
#include "engine/objects/Component.h"

namespace game::UI {

class UiPanel : public engine::Component {
public:
    bool IsGameInputBlocked() const { return _isGameInputBlocked; }
    bool IsGamePaused() const { return _isGamePaused; }

protected:
    void SetGameInputBlocked(bool value) { _isGameInputBlocked = value; }
    void SetGamePaused(bool value) { _isGamePaused = value; }

private:
    bool _isGameInputBlocked = false;
    bool _isGamePaused = false;
};

}  // namespace game::UI
