#pragma once
#include "engine/di/Container.h"
#include "game/Settings/MenuController.h"
#include "game/UI/GameUi.h"
#include "game/UI/HiddenButtonView.h"

namespace game::UI {

template <class View>
void HiddenButtonHandler<View>::Construct(engine::Container& container) {
    auto& menu = *container.Resolve<GameUi>().MenuController();
    _view = engine::HandleOf(menu.template GetPanel<View>());
}

}  // namespace game::UI
