#pragma once
// The project-wide context, declared in content/config/project.asset.json: the object whose installer
// components bind the services, and the configuration installers. Installed once, into the project
// container, before the first scene; what it binds lives for the whole run.
//
//   {"type": "ProjectContext", "fields": {
//     "_context": "templates/ProjectContext.template.json",
//     "_dataInstallers": ["config/data-installer.asset.json"]}}
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/DataInstaller.h"

namespace engine {
class World;
}

namespace game {

inline constexpr const char* ProjectContextAsset = "config/project.asset.json";

class ProjectContext {
public:
    engine::TemplateRef<> _context;
    std::vector<engine::AssetRef<DataInstaller>> _dataInstallers;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_context", &ProjectContext::_context),
                          engine::Field("_dataInstallers", &ProjectContext::_dataInstallers)};
    }

    // Copies the context object to the persistent scene (where it stays for the run), runs its
    // installer components in their order, then the configuration installers.
    void Install(engine::World& world) const;
};

}  // namespace game
