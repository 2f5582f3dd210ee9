#pragma once
// The project's services installer, a component on the root of the project context
// (content/templates/ProjectContext.template.json). Every binding is one shared instance, made at the
// first injection unless said otherwise:
//   IAdService -> AdService, InterstitialController; ISaveLoadService -> the service assembled here for
//   the device or the editor; SaveDataHolder -> a holder made here with every record at its defaults;
//   IAudioService and FlyingResourcesManager -> components of copies of the two templates, which then
//   live in the persistent scene; ISceneLoader -> SceneLoader; IJsonSerializer -> JsonObjectSerializer;
//   IWallet -> Wallet; then the game's side of the outside services: RemoteConfigManager, SocialSdkInit
//   and the ad analytics.
// Needs engine::World, engine::IApplicationInfo (the data folder and the editor flag) and, at the
// first injections, the outside SDKs and engine::Content in the container.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/SceneInstaller.h"
#include "game/Audio/AudioService.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"
#include "game/WalletService/FlyingResourcesManager.h"

namespace engine {
class IApplicationInfo;
}

namespace game {

class ServicesInstaller : public engine::SceneInstaller {
public:
    engine::TemplateRef<Audio::AudioService> _audioServiceTemplate;
    engine::TemplateRef<WalletService::FlyingResourcesManager> _flyingResourcesManagerTemplate;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_audioServiceTemplate", &ServicesInstaller::_audioServiceTemplate),
                          engine::Field("_flyingResourcesManagerTemplate",
                                        &ServicesInstaller::_flyingResourcesManagerTemplate)};
    }

    void InstallBindings(engine::Container& container) override;

    // Where the saves go: on the device the binary form in the data folder, in the editor the JSON
    // form in its "Saves" folder.
    static SaveLoad::SaveEnvironment SaveEnvironmentOf(const engine::IApplicationInfo& application);
};

}  // namespace game
