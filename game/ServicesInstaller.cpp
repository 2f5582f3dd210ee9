#include "game/ServicesInstaller.h"

#include "engine/device/ApplicationInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateBinding.h"
#include "engine/sdk/SocialSdk.h"
#include "game/Ads/AdService.h"
#include "game/Ads/InterstitialController.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SaveLoad/Decoration/SaveFailureGuard.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/VirelSDK/Analytics/Analytics.h"
#include "game/VirelSDK/Integrations/SocialSdkInit.h"
#include "game/WalletService/Wallet.h"

namespace game {
namespace {

// Checked at installation: a template left out of the file would otherwise fail at its first use.
template <class C>
const engine::TemplateRef<C>& Required(const engine::TemplateRef<C>& source, const char* field) {
    if (!source.IsSet())
        throw engine::InvalidOperationException(std::string("ServicesInstaller: ") + field + " is not set");
    return source;
}

}  // namespace

SaveLoad::SaveEnvironment ServicesInstaller::SaveEnvironmentOf(const engine::IApplicationInfo& application) {
    // A desktop build has no project folder of its own: the editor's saves sit beside the device's,
    // in the "Saves" folder of the same data folder.
    const std::filesystem::path dataFolder = application.PersistentDataPath();
    return {application.IsEditor(), dataFolder, dataFolder};
}

void ServicesInstaller::InstallBindings(engine::Container& container) {
    engine::World& world = container.Resolve<engine::World>();

    container.BindSingle<Ads::IAdService, Ads::AdService>();
    container.BindSingle<Ads::InterstitialController>();
    // A save the disk refuses is logged and the game goes on (SaveFailureGuard.h).
    container.BindInstance<SaveLoad::Contracts::ISaveLoadService>(
        std::make_shared<SaveLoad::Decoration::SaveFailureGuard>(SaveLoad::AssembleSaveLoadService(
            SaveEnvironmentOf(container.Resolve<engine::IApplicationInfo>()))));
    container.BindInstance(std::make_shared<SaveLoad::Data::SaveDataHolder>());
    engine::BindFromTemplate<Audio::IAudioService>(container, world,
                                                   Required(_audioServiceTemplate, "_audioServiceTemplate"));
    engine::BindFromTemplate<WalletService::FlyingResourcesManager>(
        container, world, Required(_flyingResourcesManagerTemplate, "_flyingResourcesManagerTemplate"));
    container.BindSingle<SceneLoading::ISceneLoader, SceneLoading::SceneLoader>();
    container.BindSingle<SaveLoad::Contracts::IJsonSerializer, SaveLoad::JsonObjectSerializer>();
    container.BindSingle<WalletService::IWallet, WalletService::Wallet>();

    container.BindSingle<Analytics::AbTesting::RemoteConfigManager>();
    container.BindFactory<VirelSDK::Integrations::SocialSdkInit>([&world](engine::Container& c) {
        return std::make_shared<VirelSDK::Integrations::SocialSdkInit>(
            c.ResolveShared<engine::sdk::ISocialSdk>(), world.GetTime());
    });
    container.BindSingle<VirelSDK::Analytics::Analytics>();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ServicesInstaller, "ServicesInstaller")
