// The asset loaders of the renderer: pictures as textures and sprites (SpriteSheet.h), sprite sheets
// and materials.
#include <cmath>
#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/PictureScale.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/LoaderHelpers.h"

namespace engine {
namespace {

bool IsPositive(float value) {
    return value > 0.0f && std::isfinite(value);
}

std::shared_ptr<Texture> LoadTextureAsset(AssetLoadContext& ctx) {
    RequireWholeFile(ctx, "picture");
    const std::string path = ctx.FullPath().string();
    if (const float scale = PictureScaleOfFile(path); scale != 1.0f) {
        try {
            return LoadTexture(path, scale);
        } catch (const ImageFileError&) {
            // A drawing whose size cannot be scaled (given in percent, say) is drawn at its own; one
            // that cannot be drawn at all says why below.
        }
    }
    try {
        return LoadTexture(path);
    } catch (const ImageFileError& e) {
        throw AssetError(e.what());
    }
}

std::shared_ptr<SpriteSheet> LoadSpriteSheet(AssetLoadContext& ctx) {
    RequireWholeFile(ctx, "sprite sheet");
    auto sheet = std::make_shared<SpriteSheet>();
    // A value that did not read keeps its default, so the checks below never report it twice.
    ReadAssetRecord(ctx, ctx.ReadJson(), *sheet);
    ProblemList& problems = ctx.Problems();
    if (!IsPositive(sheet->pixelsPerUnit)) problems.Add({}, {}, "pixelsPerUnit", "must be above 0");
    for (const auto& [name, region] : sheet->sprites) {
        const std::string field = "sprites." + name;
        if (name.empty() || name.find('#') != std::string::npos)
            problems.Add({}, {}, field, "a sprite's name is not empty and has no '#'");
        if (region.width <= 0 || region.height <= 0)
            problems.Add({}, {}, field, "width and height must be above 0");
        if (region.x < 0 || region.y < 0) problems.Add({}, {}, field, "x and y cannot be negative");
        if (region.pixelsPerUnit && !IsPositive(*region.pixelsPerUnit))
            problems.Add({}, {}, field + ".pixelsPerUnit", "must be above 0");
    }
    return sheet;
}

// The rectangles of a sheet must lie inside its picture, which only the sprite loader knows.
void CheckRegions(AssetLoadContext& ctx, const std::string& sidecar, const SpriteSheet& sheet,
                  const Texture& texture) {
    for (const auto& [name, r] : sheet.sprites) {
        if (static_cast<long long>(r.x) + r.width <= texture.Width() &&
            static_cast<long long>(r.y) + r.height <= texture.Height())
            continue;
        ctx.Problems().Append({{sidecar,
                                {},
                                {},
                                "sprites." + name,
                                "the rectangle runs outside the picture (" + std::to_string(texture.Width()) +
                                    "x" + std::to_string(texture.Height()) + " px)"}});
    }
}

std::shared_ptr<Sprite> LoadSpriteAsset(AssetLoadContext& ctx) {
    const std::string sidecar = ctx.File() + std::string(SpriteSheet::kSidecarSuffix);
    std::error_code ec;
    std::shared_ptr<SpriteSheet> sheet;
    if (std::filesystem::is_regular_file(ctx.GetAssets().FullPath(sidecar), ec))
        sheet = ctx.Load<SpriteSheet>(sidecar);
    std::shared_ptr<Texture> texture = ctx.Load<Texture>(ctx.File());
    const SpriteSheet defaults;
    const SpriteSheet& s = sheet ? *sheet : defaults;
    CheckRegions(ctx, sidecar, s, *texture);
    if (!ctx.Problems().Empty()) return nullptr;

    // A picture drawn smaller than its art keeps its size in the world. (A sheet's picture is drawn at
    // its own size: its rectangles count its own pixels.)
    if (ctx.SubName().empty())
        return std::make_shared<Sprite>(texture, PixelRect{0, 0, texture->Width(), texture->Height()},
                                        s.pivot, s.pixelsPerUnit * texture->ArtScale(), texture->Name());
    auto it = s.sprites.find(ctx.SubName());
    if (it == s.sprites.end())
        throw AssetError(sheet ? "no sprite '" + ctx.SubName() + "' in " + sidecar
                               : "no sprite '" + ctx.SubName() + "': there is no " + sidecar + " to name it");
    const SpriteRegion& r = it->second;
    // Sheets count rows from the top, textures from the bottom.
    PixelRect rect{r.x, texture->Height() - r.y - r.height, r.width, r.height};
    return std::make_shared<Sprite>(texture, rect, r.pivot.value_or(s.pivot),
                                    r.pixelsPerUnit.value_or(s.pixelsPerUnit), ctx.SubName());
}

std::shared_ptr<Material> LoadMaterialAsset(AssetLoadContext& ctx) {
    RequireWholeFile(ctx, "material");
    auto material = std::make_shared<Material>();
    ReadAssetRecord(ctx, ctx.ReadJson(), *material);
    if (!Shaders::IsBuiltIn(material->Shader()))
        ctx.Problems().Add({}, {}, "shader",
                           "unknown shader \"" + material->Shader() + "\" (built in: " +
                               std::string(Shaders::Sprite) + ", " + std::string(Shaders::Reveal) + ")");
    material->SetName(AssetFileStem(ctx.File(), ".material.json"));
    return material;
}

}  // namespace
}  // namespace engine

// Pictures are checked as sprites (which load their texture and sheet); textures are only loaded
// through them or by code.
ENGINE_REGISTER_ASSET_LOADER(engine::Texture, engine::LoadTextureAsset)
ENGINE_REGISTER_ASSET_LOADER(engine::Sprite, engine::LoadSpriteAsset, ".png", ".svg")
// Pictures are the bulk of memory: a level's go when no live scene shows them any more.
[[maybe_unused]] static const bool engineTexturesReleased =
    engine::AssetLoaders::ReleaseWhenUnused(typeid(engine::Texture)) &&
    engine::AssetLoaders::ReleaseWhenUnused(typeid(engine::Sprite));
ENGINE_REGISTER_ASSET_LOADER(engine::SpriteSheet, engine::LoadSpriteSheet, ".sprite.json")
ENGINE_REGISTER_ASSET_LOADER(engine::Material, engine::LoadMaterialAsset, ".material.json")
