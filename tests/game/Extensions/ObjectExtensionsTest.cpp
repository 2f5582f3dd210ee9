/*
 * Pins down that IsTemplate goes by the scene holding an object: the active and the persistent
 * scene give false, a scene made with NewScene gives true, and a component answers as its object
 * does.
 */
#include "game/Extensions/ObjectExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/World.h"

namespace {

struct Marker : engine::Component {};

TEST(ObjectExtensions, OnlyObjectsOfARunningSceneAreNotTemplates) {
    engine::World world;
    engine::Object& live = world.ActiveScene().CreateObject("Live");
    auto& component = live.AddComponent<Marker>();
    // The test owns this scene and declares it after the world, so it is destroyed first.
    std::unique_ptr<engine::Scene> templates = world.NewScene("Templates");
    engine::Object& original = templates->CreateObject("Coin");
    auto& templateComponent = original.AddComponent<Marker>();
    engine::Object& kept = world.PersistentScene().CreateObject("Kept");

    EXPECT_FALSE(game::Extensions::SceneObjectExtensions::IsTemplate(live));
    EXPECT_FALSE(game::Extensions::ComponentExtensions::IsTemplate(component));
    EXPECT_FALSE(game::Extensions::SceneObjectExtensions::IsTemplate(kept))
        << "the persistent scene runs too";
    EXPECT_TRUE(game::Extensions::SceneObjectExtensions::IsTemplate(original));
    EXPECT_TRUE(game::Extensions::ComponentExtensions::IsTemplate(templateComponent));
}

}  // namespace
