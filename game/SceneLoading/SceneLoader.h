#pragma once
// The one service that changes scenes: the named scene replaces whatever is loaded, in the frame's
// scene-load phase (engine::ISceneLoading, the content folder). The caller is told nothing of the load;
// a broken scene file is logged and the current scene goes on.
#include <string>

#include "game/SceneLoading/ISceneLoader.h"

namespace engine {
class Container;
class ISceneLoading;
}  // namespace engine

namespace game::SceneLoading {

class SceneLoader : public ISceneLoader {
public:
    explicit SceneLoader(engine::ISceneLoading& scenes) : _scenes(scenes) {}
    // Resolves the project's engine::ISceneLoading.
    explicit SceneLoader(engine::Container& container);

    // A name the content folder has no scene for throws KeyNotFoundException at once.
    void LoadSceneAsync(const std::string& sceneName) override;

private:
    engine::ISceneLoading& _scenes;
};

}  // namespace game::SceneLoading
