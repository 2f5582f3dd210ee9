/*
 * Matches built-in shader names exactly and looks up a material's floats without adding names that
 * are missing.
 */
#include "engine/render/Material.h"

namespace engine {

bool Shaders::IsBuiltIn(std::string_view shader) {
    return shader == Sprite || shader == Reveal;
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(std::string(name));
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace engine
