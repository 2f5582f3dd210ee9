/*
 * Passes scene changes straight to the engine; the container constructor only resolves the
 * engine's service and delegates to the other constructor.
 */
#include "game/SceneLoading/SceneLoader.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneLoading.h"

namespace game::SceneLoading {

SceneLoader::SceneLoader(engine::Container& container)
    : SceneLoader(container.Resolve<engine::ISceneLoading>()) {}

void SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    _scenes.LoadScene(sceneName);
}

}  // namespace game::SceneLoading
