#pragma once
// A heads-up button view of a switched-off feature (the timer and hint buttons): it forwards clicks as
// ButtonClicked, then hides itself at creation, so no click ever reaches its handler.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/UI/UiPanel.h"

namespace game::UI {

class HiddenButtonView : public UiPanel {
public:
    engine::Handle<engine::ui::Button> _button;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_button", &HiddenButtonView::_button)};
    }

    engine::Event<> ButtonClicked;

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId _listener{};
};

// Holds a view taken from the menu's registry at injection and listens to its clicks.
template <class View>
class HiddenButtonHandler : public engine::Component {
public:
    void Construct(engine::Container& container) override;
    void OnCreate() override {
        if (_view) _subscription = _view->ButtonClicked.Add([this] { OnButtonClicked(); });
    }
    void OnDestroy() override {
        if (_view) _view->ButtonClicked.Remove(_subscription);
    }
    int Clicks() const { return _clicks; }

private:
    void OnButtonClicked() { ++_clicks; }
    engine::Handle<View> _view;
    engine::SubscriptionId _subscription{};
    int _clicks = 0;
};

}  // namespace game::UI
