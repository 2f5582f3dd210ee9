#pragma once
// The tutorials' panel holder in a level: its panels by exact type, with blocked and paused queries
// like the menu's.
#include "game/UI/PanelHolder.h"

namespace game::Tutorials::View {

class TutorialsView : public UI::PanelHolder {};

}  // namespace game::Tutorials::View
