#pragma once
#include <string>

namespace game::SceneLoading {

// Replaces whatever is loaded by the named scene; returns at once, the load completes later.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void LoadSceneAsync(const std::string& sceneName) = 0;
};

}  // namespace game::SceneLoading
