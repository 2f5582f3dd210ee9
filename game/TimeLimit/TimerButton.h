#pragma once
#include "game/UI/HiddenButtonView.h"

namespace game::TimeLimit {

// The timer button of the heads-up display; hidden while time is unlimited.
class TimerButtonView : public UI::HiddenButtonView {};
class TimerButtonHandler : public UI::HiddenButtonHandler<TimerButtonView> {};

}  // namespace game::TimeLimit
