#pragma once
// A reference to a scene file by its path in the content folder; only scene files are accepted.
#include <string>
#include <string_view>

#include "engine/scene/SceneCatalogue.h"

namespace game::Utilities::AssetTools {

class SceneAssetReference {
public:
    explicit SceneAssetReference(std::string guid) : _guid(std::move(guid)) {}

    const std::string& AssetGuid() const { return _guid; }

    // Case-sensitive: "Level1.SCENE.JSON" is not a scene file.
    static bool ValidateAsset(std::string_view path) {
        constexpr std::string_view extension = engine::SceneCatalogue::kExtension;
        return path.size() >= extension.size() && path.substr(path.size() - extension.size()) == extension;
    }

private:
    std::string _guid;
};

}  // namespace game::Utilities::AssetTools
