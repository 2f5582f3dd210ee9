/*
 * Fills the project container in two passes, first from the installer components of an
 * instantiated template, then from the configuration assets.
 */
#include "game/ProjectContext.h"

#include "engine/objects/World.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/scene/SceneInstaller.h"

namespace game {

void ProjectContext::Install(engine::World& world) const {
    engine::Container& container = world.ProjectContainer();
    // An unset template skips only the first pass; the configuration installers still run.
    if (_context.IsSet()) {
        engine::Object& context = _context.Instantiate(world.PersistentScene());
        for (engine::SceneInstaller* installer : context.GetComponents<engine::SceneInstaller>())
            installer->InstallBindings(container);
    }
    for (const auto& installer : _dataInstallers)
        installer->InstallBindings(container);
}

}  // namespace game

ENGINE_REGISTER_CONFIG_ASSET(game::ProjectContext, "ProjectContext")
