#pragma once
// Configuration assets: plain records with Fields(), one per file, such as a level's configuration or
// the level catalogue. A file "config/Levels.asset.json" holds
//
//   {"type": "LevelsData", "fields": {"_levelsInOrder": ["Level1", "Level2"]}}
//
// The type registers once, in its .cpp:
//
//   ENGINE_REGISTER_CONFIG_ASSET(game::Levels::LevelsData, "LevelsData")
//
// and a field engine::AssetRef<LevelsData> then names the file by path. Fields the file leaves out
// keep their member initialisers; the fields may hold asset and template references, not references
// to scene objects.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/FieldReading.h"
#include "engine/scene/UniqueName.h"

namespace engine {

using ConfigFieldReader = std::function<void(const Json& fields, JsonReadContext&, const FieldProblemSink&)>;

class ConfigAssets {
public:
    template <class T>
    static bool Register(std::string_view name) {
        static_assert(HasFields<T>, "a configuration asset declares Fields()");
        static_assert(std::is_default_constructible_v<T>,
                      "a configuration asset needs a default constructor");
        std::string typeName(name);
        if (!AddName(typeName, typeid(T))) return false;
        return AssetLoaders::Register<T>(
            [typeName](AssetLoadContext& ctx) -> std::shared_ptr<T> {
                auto value = std::make_shared<T>();
                ReadFile(ctx, typeName,
                         [&](const Json& fields, JsonReadContext& rc, const FieldProblemSink& report) {
                             ReadDeclaredFields(*value, fields, rc, report);
                         });
                return value;
            },
            {});
    }

    static std::optional<std::type_index> Find(std::string_view name);
    // A name claimed by two types keeps the first; the validator reports each such conflict.
    static const std::vector<std::string>& Conflicts();
    // The registered type a configuration file declares. Throws ContentError.
    static std::type_index TypeOfFile(const Assets& assets, const std::string& file);

    static constexpr std::string_view kExtension = ".asset.json";

private:
    static bool AddName(const std::string& name, std::type_index type);
    static void ReadFile(AssetLoadContext& ctx, const std::string& typeName,
                         const ConfigFieldReader& readFields);
};

}  // namespace engine

#define ENGINE_REGISTER_CONFIG_ASSET(Type, Name)                                 \
    [[maybe_unused]] static const bool ENGINE_SCENE_UNIQUE(engineConfigAsset_) = \
        ::engine::ConfigAssets::Register<Type>(Name);
