#pragma once
// The clock's display: time is unlimited, so it shows the infinity icon instead of the time.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"

namespace game::TimeLimit {

class LevelTimeLimit;

class LevelTimeLimitView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> _timeLeft;
    engine::Handle<engine::Object> _infinityIcon;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_timeLeft", &LevelTimeLimitView::_timeLeft),
                          engine::Field("_infinityIcon", &LevelTimeLimitView::_infinityIcon).Required()};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override { ShowUnlimitedTime(); }

private:
    void ShowUnlimitedTime();
    engine::Handle<LevelTimeLimit> _timeLimit;
};

}  // namespace game::TimeLimit
