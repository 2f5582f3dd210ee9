#pragma once
// Watches a running level, frame by frame, for tutorials on screen and counts how many times each kind
// came up. A kind shows while its object is on (its marks, its overlay), the step-by-step drag kind
// while one of its marks is, and the close-recipe kind while its panel is.
#include <map>
#include <set>
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "game/Tutorials/BaseTutorial.h"
#include "game/Tutorials/CloseRecipe/CloseRecipeTutorial.h"
#include "game/Tutorials/Drag/DragTutorial.h"

namespace testsupport {

class TutorialWatch {
public:
    using TutorialType = game::Tutorials::TutorialType;

    void Look(engine::World& world) {
        engine::Scene& scene = world.ActiveScene();
        for (auto* tutorial : scene.FindAll<game::Tutorials::BaseTutorial>(true)) {
            const TutorialType type = tutorial->Type();
            _placed.insert(type);
            const bool showing = Showing(scene, *tutorial);
            if (showing && !_showing[type]) ++_shows[type];
            _showing[type] = showing;
        }
    }
    const std::map<TutorialType, int>& Shows() const { return _shows; }
    // The kinds a scene holds.
    static std::set<TutorialType> In(engine::Scene& scene) {
        std::set<TutorialType> kinds;
        for (auto* tutorial : scene.FindAll<game::Tutorials::BaseTutorial>(true))
            kinds.insert(tutorial->Type());
        return kinds;
    }
    // Every kind met in the levels looked at, shown or not.
    const std::set<TutorialType>& Placed() const { return _placed; }
    int Shows(TutorialType type) const {
        auto found = _shows.find(type);
        return found == _shows.end() ? 0 : found->second;
    }

private:
    static bool Showing(engine::Scene& scene, game::Tutorials::BaseTutorial& tutorial) {
        if (!tutorial.Owner().ActiveInHierarchy()) return false;
        if (auto* drag = dynamic_cast<game::Tutorials::DragTutorial*>(&tutorial)) {
            for (const auto& mark : drag->TutorialElements)
                if (mark && mark->Enabled()) return true;
            return false;
        }
        if (dynamic_cast<game::Tutorials::CloseRecipeTutorial*>(&tutorial)) {
            const engine::Object* panel = scene.Find("UI/Tutorials/CloseRecipe");
            return panel && panel->ActiveInHierarchy();
        }
        return true;
    }

    std::map<TutorialType, int> _shows;
    std::map<TutorialType, bool> _showing;
    std::set<TutorialType> _placed;
};

}  // namespace testsupport
