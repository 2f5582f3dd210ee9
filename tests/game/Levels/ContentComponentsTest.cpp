// Every component type the game registers is placed in some scene or template of content/, so playing
// the levels runs it wired into a real scene. The few that no scene should hold are listed here, each
// with the reason; a type on the list that content starts to use must leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string>& NotContent() {
    static const std::map<std::string, std::string> list = {
        // Markers for authoring tools to preview a level's step order; the game never reads them.
        {"ItemsOrderPreview", "an authoring preview"},
        {"DependenciesItemsOrderPreview", "an authoring preview"},
        // A service: code starts routines on it, and no component of the game does.
        {"RoutineRunner", "a routine service for code"},
        // Scene files keep an object through scene loads with "persistent": true.
        {"DontDestroy", "the scene files' own persistent flag does its job"},
        // Turns its object to face the way the camera looks; every scene is flat and seen straight on,
        // so it would change nothing on the screen.
        {"LookAtCamera", "no visible effect in a flat scene"},
    };
    return list;
}

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto components = node.find("components"); components != node.end() && components->is_array())
            for (const auto& component : *components)
                if (component.is_object() && component.contains("type") && component["type"].is_string())
                    types.insert(component["type"].get<std::string>());
        for (const auto& [key, value] : node.items())
            CollectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectTypes(value, types);
    }
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The component types named by the scenes and templates of the content folder.
std::set<std::string> TypesInContent() {
    std::set<std::string> types;
    for (const auto& entry : fs::recursive_directory_iterator(COOKING_DEFAULT_CONTENT_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !(EndsWith(name, ".scene.json") || EndsWith(name, ".template.json")))
            continue;
        std::ifstream file(entry.path());
        CollectTypes(nlohmann::json::parse(file), types);
    }
    return types;
}

TEST(ContentComponents, EveryComponentTypeOfTheGameIsPlacedInSomeSceneOrTemplate) {
    const std::set<std::string> used = TypesInContent();
    ASSERT_TRUE(used.count("CookingGameController")) << "the levels were not read";
    size_t checked = 0;
    for (const engine::ComponentType* type : engine::ComponentRegistry::All()) {
        if (type->cppName.rfind("game::", 0) != 0) continue;  // the engine's own and the demo's
        ++checked;
        if (NotContent().count(type->name))
            EXPECT_FALSE(used.count(type->name))
                << type->name << " is placed in content now: take it off the list of those that are not";
        else
            EXPECT_TRUE(used.count(type->name))
                << type->name << " (" << type->cppName << ") is in no scene or template of content/";
    }
    EXPECT_GT(checked, 100u) << "the game's registrations were not found";
}

TEST(ContentComponents, TheListOfThoseThatAreNotContentNamesRegisteredTypes) {
    for (const auto& [name, reason] : NotContent()) {
        const engine::ComponentType* type = engine::ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name << " is registered no more: drop it from the list";
        EXPECT_EQ(type->cppName.rfind("game::", 0), 0u) << name;
    }
}

}  // namespace
