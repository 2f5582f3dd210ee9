// Arbitrary bytes as a material file: a material with a built-in shader, or a ContentError.
#include <cstdint>
#include <string_view>

#include "engine/render/Material.h"
#include "support/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FuzzAssets fuzz;
    const std::string id =
        fuzzsupport::Content().Write("Input.material.json", {reinterpret_cast<const char*>(data), size});
    auto material = fuzzsupport::LoadOrRefuse<engine::Material>(fuzz.assets, id);
    if (material && !engine::Shaders::IsBuiltIn(material->Shader())) __builtin_trap();
    return 0;
}
