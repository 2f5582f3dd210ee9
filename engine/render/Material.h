#pragma once
// A material: which built-in shader draws a renderer, and the named float parameters it reads.
// Renderers share a material (it is an asset): a step that writes "_RevealAmount" on it changes every
// renderer that uses it.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"

namespace engine {

namespace Shaders {
// Draws the sprite as it is, tinted by the renderer's colour.
inline constexpr std::string_view Sprite = "Sprites/Default";
// Shows the left part of the sprite, "_RevealAmount" (0..1) of its width, like a wipe across it.
inline constexpr std::string_view Reveal = "Reveal";
inline constexpr std::string_view RevealAmount = "_RevealAmount";

bool IsBuiltIn(std::string_view shader);
}  // namespace Shaders

class Material {
public:
    Material() : _shader(Shaders::Sprite) {}
    explicit Material(std::string_view shader, std::string name = {})
        : _shader(shader), _name(std::move(name)) {}

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string_view shader) { _shader = shader; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    // A parameter never set reads as 0, as an untouched shader input would.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return _floats.count(std::string(name)) > 0; }
    const std::map<std::string, float>& Floats() const { return _floats; }

    // Material files: {"shader": "Reveal", "floats": {"_RevealAmount": 0}}.
    static constexpr auto Fields() {
        return std::tuple{Field("shader", &Material::_shader), Field("floats", &Material::_floats)};
    }

private:
    std::string _shader;
    std::string _name;
    std::map<std::string, float> _floats;
};

}  // namespace engine
