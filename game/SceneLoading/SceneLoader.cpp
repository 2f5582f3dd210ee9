#include "game/SceneLoading/SceneLoader.h"

#include "engine/di/Container.h"
#include "engine/scene/Content.h"

namespace game::SceneLoading {

SceneLoader::SceneLoader(engine::Container& container) : SceneLoader(container.Resolve<engine::Content>()) {}

void SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    _content.LoadScene(sceneName);
}

}  // namespace game::SceneLoading
