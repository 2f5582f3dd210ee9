#pragma once
// The tutorials that guide one gesture: when one of their steps becomes current the dark overlay
// covers the play area, the guided items are lifted above it and alone take touches, and everything
// goes away at the kind's finish trigger (a first press, a painter chosen, the step done). The kinds
// differ only in their items, their trigger and a few switches (Style).
#include <functional>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "game/Tutorials/BaseTutorial.h"

namespace game::NewScripts {
class CookingGameController;
class StepItem;
}  // namespace game::NewScripts
namespace game::UI {
class DarkOverlayPanel;
}

namespace game::Tutorials {

class GuidedStepTutorial : public BaseTutorial {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> _toHighlight;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_toHighlight", &GuidedStepTutorial::_toHighlight)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

    bool IsShown() const { return _shown; }

protected:
    enum class FinishWatch {
        OnShow,      // subscribed when the tutorial shows
        OnStep,      // subscribed when a guided step becomes current, before any delay
        OnCreation,  // subscribed at creation: a press before the start completes it unseen
    };
    struct Style {
        bool tip = false;                // pulse the guided items while shown
        bool ignoreBlockedInput = true;  // let the guided items take touches through the overlay
        float delay = 0.0f;              // scaled seconds between the step and the showing
        FinishWatch watch = FinishWatch::OnShow;
    };
    using Watches = std::vector<engine::ScopedSubscription>;

    virtual Style GetStyle() const { return {}; }
    virtual std::vector<NewScripts::StepItem*> GuidedItems() const = 0;
    // Subscribes `finish` to the kind's trigger on every guided item.
    virtual Watches WatchFinish(const std::function<void()>& finish) = 0;
    // Marks shown with the overlay (a pointing hand); none by default.
    virtual engine::Object* Marks() const { return nullptr; }
    virtual void OnShown() {}

    Watches OnDragStarted(const std::function<void()>& finish) const;
    Watches OnCompleted(const std::function<void()>& finish) const;

    NewScripts::CookingGameController& Controller() const;

private:
    void OnStepChanged();
    engine::Task<> ShowLater(float delay);
    void StartTutorial();
    void FinishTutorial();
    void Watch();

    engine::Handle<UI::DarkOverlayPanel> _panel;
    engine::Handle<NewScripts::CookingGameController> _cookingGameController;
    engine::ScopedSubscription _stepChanged;
    Watches _finishWatches;
    bool _shown = false;
    bool _finished = false;
};

}  // namespace game::Tutorials
