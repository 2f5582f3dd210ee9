#pragma once
// A place a step uses up: a free cup of a tray, a free spot on a pizza. Drops choose among the places
// that are neither disabled nor used; using one tells its reactions, which may open or close others.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"

namespace game::LevelActions::ActionReactions {

class ActionTarget : public engine::Component {
public:
    // Editor field: a disabled target is never chosen until something enables it.
    bool Disabled = false;
    // Nothing clears it: a used place stays taken for the rest of the level.
    bool AlreadyUsed = false;
    engine::Event<> Used;

    static constexpr auto Fields() { return std::tuple{engine::Field("Disabled", &ActionTarget::Disabled)}; }

    bool IsFree() const { return !Disabled && !AlreadyUsed; }
    // Marks the target used first, so the reactions see it taken.
    void Use() {
        AlreadyUsed = true;
        Used.Invoke();
    }
    void Enable() { Disabled = false; }
    void Disable() { Disabled = true; }
};

}  // namespace game::LevelActions::ActionReactions
