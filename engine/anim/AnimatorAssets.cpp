// Animator controllers as content assets: "animations/Smoke.animator.json" holds the state machine of
// AnimatorData.h. Its sprite keys name sprite assets by id ("sprites/effects/smoke_1.svg", or
// "sprites/effects/smoke.svg#puff" from a sheet), loaded through the catalogue with the controller.
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/LoaderHelpers.h"

namespace engine {
namespace {

std::shared_ptr<AnimatorController> LoadAnimatorAsset(AssetLoadContext& ctx) {
    RequireWholeFile(ctx, "state machine");
    AnimatorControllerData data;
    if (!ReadAssetRecord(ctx, ctx.ReadJson(), data)) return nullptr;
    // Why a sprite could not be loaded, told with the key that names it.
    std::string spriteProblem;
    SpriteLookup sprites = [&](const std::string& id) -> std::shared_ptr<Sprite> {
        try {
            return ctx.Load<Sprite>(id);
        } catch (const std::exception& e) {
            spriteProblem = detail::AssetLoadProblem(id, e);
            return nullptr;
        }
    };
    try {
        return AnimatorController::Build(data, sprites);
    } catch (const FieldError& e) {
        throw FieldError(e.Path(), spriteProblem.empty() ? e.Problem() : e.Problem() + ": " + spriteProblem);
    }
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER_ASSET_LOADER(engine::AnimatorController, engine::LoadAnimatorAsset, ".animator.json")
