#pragma once
// The one service that changes scenes: the named scene file of the content folder replaces whatever
// is loaded, in the frame's scene-load phase. The caller is told nothing of the load; a broken scene
// file is logged and the current scene goes on.
#include <string>

#include "game/SceneLoading/ISceneLoader.h"

namespace engine {
class Container;
class Content;
}  // namespace engine

namespace game::SceneLoading {

class SceneLoader : public ISceneLoader {
public:
    explicit SceneLoader(engine::Content& content) : _content(content) {}
    // Resolves the project's engine::Content.
    explicit SceneLoader(engine::Container& container);

    // A name the content folder has no scene for throws KeyNotFoundException at once.
    void LoadSceneAsync(const std::string& sceneName) override;

private:
    engine::Content& _content;
};

}  // namespace game::SceneLoading
