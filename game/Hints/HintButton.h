#pragma once
#include "game/UI/HiddenButtonView.h"

namespace game::Hints {

// The hint button of the heads-up display; hints are off in this build.
class HintButtonView : public UI::HiddenButtonView {};
class HintButtonHandler : public UI::HiddenButtonHandler<HintButtonView> {};

}  // namespace game::Hints
