// Arbitrary bytes as a template file beside the game's content: the loader reads every registered
// component type's fields, so any text must give either a template or a ContentError. A template that
// loads is also copied, the way spawning copies it, into a scene that is not live.
#include <cstdint>
#include <string_view>

#include "engine/scene/Template.h"
#include "support/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FuzzAssets fuzz;
    const std::string id =
        fuzzsupport::Content().Write("Input.template.json", {reinterpret_cast<const char*>(data), size});
    auto loaded = fuzzsupport::LoadOrRefuse<engine::Template>(fuzz.assets, id);
    if (!loaded) return 0;
    auto scene = fuzz.world.NewScene("Copies");
    engine::Object& copy = engine::Instantiate(loaded->Root(), *scene, nullptr, {1, 2, 0}, {0, 0, 30});
    if (copy.Name() != loaded->Root().Name()) __builtin_trap();
    return 0;
}
