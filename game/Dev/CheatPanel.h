#pragma once
// The developer cheat panel a level scene may carry: buttons that clear the saves, finish the level and
// finish the current step. In this build it removes itself at its creation, in every case, so none of
// its shortcuts is ever reachable and a scene that carries it plays as one without it. Run with --editor,
// it first drops its background unless _showInEditor keeps it.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"

namespace engine {
class IApplicationInfo;
}

namespace game::Dev {

class CheatPanel : public engine::Component {
public:
    bool _showInEditor = false;
    engine::Handle<engine::Object> _background;
    engine::Handle<engine::ui::Button> _clearPrefsButton;
    engine::Handle<engine::ui::Button> _completeLevelButton;
    engine::Handle<engine::ui::Button> _completeStepButton;

    static constexpr auto Fields() {
        using P = CheatPanel;
        return std::tuple{engine::Field("_showInEditor", &P::_showInEditor),
                          engine::Field("_background", &P::_background),
                          engine::Field("_clearPrefsButton", &P::_clearPrefsButton),
                          engine::Field("_completeLevelButton", &P::_completeLevelButton),
                          engine::Field("_completeStepButton", &P::_completeStepButton)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Listen(const engine::Handle<engine::ui::Button>& button, void (CheatPanel::*shortcut)());
    void ClearPrefs();
    void CompleteLevel();
    void CompleteStep();

    std::shared_ptr<engine::IApplicationInfo> _application;
    std::vector<std::pair<engine::Handle<engine::ui::Button>, engine::SubscriptionId>> _listeners;
};

}  // namespace game::Dev
