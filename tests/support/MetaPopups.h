#pragma once
// The popups that open by themselves on some levels (rate us, invite friends) block the level's input
// until the player closes them. The solution scripts play the dish alone; a test that plays them closes
// these popups the way a player would, by their close buttons, as soon as one is up.
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"

namespace testsupport {

// True when it closed one.
inline bool CloseSelfOpeningPopups(engine::World& world) {
    bool closed = false;
    for (const char* path : {"UI/RateUs/Root/Window/Close", "UI/InviteFriends/Root/Window/Close"}) {
        engine::Object* close = world.ActiveScene().Find(path);
        if (!close || !close->ActiveInHierarchy()) continue;
        if (auto* button = close->GetComponent<engine::ui::Button>()) {
            button->Click();
            closed = true;
        }
    }
    return closed;
}

}  // namespace testsupport
