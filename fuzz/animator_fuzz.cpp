// Arbitrary bytes as an animator definition beside the game's content (its sprite keys may name the
// real sprites): the loader gives a controller or a ContentError. A controller that loads is played
// on an object with its parameters switched and odd frame times, which must neither crash nor leave
// the state machine outside its states.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FuzzAssets fuzz;
    const std::string id =
        fuzzsupport::Content().Write("Input.animator.json", {reinterpret_cast<const char*>(data), size});
    auto controller = fuzzsupport::LoadOrRefuse<engine::AnimatorController>(fuzz.assets, id);
    if (!controller) return 0;

    engine::Object& object = fuzz.world.ActiveScene().CreateObject("Animated");
    object.AddComponent<engine::SpriteRenderer>();
    engine::Object& child = fuzz.world.ActiveScene().CreateObject("Puff", &object);
    child.AddComponent<engine::SpriteRenderer>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    const float steps[] = {0.0f, 1.0f / 60, 0.5f, 1000.0f, std::numeric_limits<float>::max(), 1.0f / 60};
    for (size_t i = 0; i < controller->Parameters().size() + 1; ++i) {
        if (i < controller->Parameters().size())
            animator.SetBool(controller->Parameters()[i].name, i % 2 == 0);
        for (float step : steps) {
            animator.Advance(step);
            if (!animator.CurrentStateName().empty() &&
                controller->FindState(animator.CurrentStateName()) == engine::AnimatorController::npos)
                __builtin_trap();
        }
    }
    fuzz.world.RunFrames(2);
    return 0;
}
