#pragma once
// Plays a burst of pooled resource items (coins) flying from one point to another: each bursts out to
// a random point nearby while it spins, pauses, then curves into the target along a random blend of
// two curves, and goes back into the pool. A component on a template object that the container copies
// once; its items are its children and live in screen space (pixels, y down) under its canvas.
//
//   _flyingResources->Play(rewardButton, coinIcon, 60, 1.0f, true);  // returns at once
//
// Everything counts scaled game time: at time scale 0 the items stand still.
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <tuple>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Tasks.h"
#include "game/WalletService/FlyingResourceView.h"
#include "game/WalletService/ResourcesConfig.h"

namespace engine {
class Camera;
}

namespace game::WalletService {

class FlyingResourcesManager : public engine::Component {
public:
    using ItemPool = engine::ObjectPool<engine::Handle<FlyingResourceView>>;

    static constexpr float BurstRadius = 200.0f;
    static constexpr float DurationSpread = 0.1f;
    static constexpr float MaxSpinDegrees = 720.0f;

    void Construct(engine::Container& container) override;
    void OnCreate() override;

    // Starts amount flights of about duration seconds and returns before any item has moved. The two
    // points are read now (a target that moves later is not followed): an interface element gives its
    // screen position; another object gives its world position converted to a screen point by the main
    // camera when isWorldTransforms, or its x and y as they are otherwise. A manager whose set-up
    // failed (no flying item configured for its resource) throws, naming the resource and the reason.
    void Play(const engine::Object& from, const engine::Object& to, int amount, float duration,
              bool isWorldTransforms);

    const ItemPool& Pool() const { return *_pool; }

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("_resourceType", &FlyingResourcesManager::_resourceType),
            engine::Field("_resourcesConfig", &FlyingResourcesManager::_resourcesConfig).Required(),
            engine::Field("_firstCurve", &FlyingResourcesManager::_firstCurve),
            engine::Field("_secondCurve", &FlyingResourcesManager::_secondCurve),
            engine::Field("_poolWarmupAmount", &FlyingResourcesManager::_poolWarmupAmount)};
    }

private:
    void SetUp();
    glm::vec2 FlightPoint(const engine::Object& object, bool isWorldTransform) const;
    engine::Task<> Fly(engine::Handle<FlyingResourceView> item, glm::vec2 from, glm::vec2 to, float duration);

    ResourceType _resourceType = ResourceType::Coin;
    engine::AssetRef<ResourcesConfig> _resourcesConfig;
    // Slow start, quick end; and quick start, slow end.
    engine::AnimationCurve _firstCurve{{{0, 0, 0, 0}, {1, 1, 2, 0}}};
    engine::AnimationCurve _secondCurve{{{0, 0, 0, 2}, {1, 1, 0, 0}}};
    int32_t _poolWarmupAmount = 30;

    engine::MinMaxCurve _minMaxCurve;
    engine::TemplateRef<FlyingResourceView> _template;
    std::unique_ptr<ItemPool> _pool;
    std::shared_ptr<engine::Camera> _camera;
    std::string _setUpProblem;
};

}  // namespace game::WalletService
