/*
 * Turns the JSON of a scene file into live components and compares their fields: numbers, text,
 * enums, vectors, colours, lists, maps, and references to objects, components, interfaces, assets
 * and templates. Each test passes its JSON to the fixture's Build, gets a whole scene back and
 * looks objects up by path. Assets and templates that a scene names have to be written before
 * Build runs. The scene stays outside the world except in the test about destroyed targets, which
 * moves it in so that a frame can run.
 */
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/Content.h"

namespace scenetest {
namespace {

using engine::Object;

class FieldValues : public testing::Test {
protected:
    // Declared before the world, so the folder object outlives the world when the fixture is torn
    // down.
    TempContent content;
    engine::World world;

    // The loader is a local that is gone when Build returns, so the caller owns a scene that has
    // to stand without it. The text is stored under the stem Test, which is the name BuildScene
    // then asks for; a second call in one test would write to the same path.
    std::unique_ptr<engine::Scene> Build(const std::string& text) {
        content.Write("scenes/Test.scene.json", text);
        engine::Content loader(world, content.Dir());
        return loader.BuildScene("Test");
    }
};

TEST_F(FieldValues, EveryKindOfValueIsRead) {
    content.Write("config/Main.asset.json", R"({"type": "TestSettings", "fields": {"label": "main"}})");
    content.Write("templates/Piece.template.json", R"({"root": {"name": "Piece"}})");
    auto scene = Build(R"({"objects": [
        {"name": "Table", "children": [
            {"name": "Bowl", "components": [{"type": "TestItem", "fields": {"stepId": 3}}]},
            {"name": "Spoon", "components": [{"type": "TestHandle"}]}
        ]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {
            "count": -12, "speed": 0.25, "flag": true, "title": "Pancakes", "flavour": "Salty",
            "offset": [3, 4], "point": [1, 2, 3], "tint": "#ff000080",
            "numbers": [1, 2, 3], "weights": {"salt": 0.5}, "maybe": 9,
            "target": "Table/Spoon", "item": "Table/Bowl", "grabbable": "Table/Spoon",
            "grabbables": ["Table/Bowl", "Table/Spoon"],
            "settings": "config/Main.asset.json", "piece": "templates/Piece.template.json"
        }}]}
    ]})");

    auto* probe = scene->Find("Probe")->GetComponent<Everything>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, -12);
    EXPECT_FLOAT_EQ(probe->speed, 0.25f);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->title, "Pancakes");
    EXPECT_EQ(probe->flavour, Flavour::Salty);
    EXPECT_EQ(probe->offset, glm::vec2(3, 4));
    EXPECT_EQ(probe->point, glm::vec3(1, 2, 3));
    // The colour's hex pairs run red, green, blue, alpha: ff is 255 and 80 is 128, so #ff000080 is
    // a half transparent red.
    EXPECT_EQ(probe->tint, engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(probe->weights.at("salt"), 0.5f);
    EXPECT_EQ(probe->maybe, 9);

    Object* spoon = scene->Find("Table/Spoon");
    Object* bowl = scene->Find("Table/Bowl");
    // One path syntax serves every kind of reference, and the type of the field decides what is
    // taken from the object: the object itself for target, its Item for item, an implementation of
    // the interface for grabbable.
    EXPECT_EQ(probe->target.Get(), spoon);
    EXPECT_EQ(probe->item.Get(), bowl->GetComponent<Item>());
    EXPECT_EQ(probe->item->stepId, 3);
    // Through the interface: the component on the object that implements it.
    EXPECT_EQ(probe->grabbable.Get(), static_cast<IGrabbable*>(spoon->GetComponent<Handle2>()));
    ASSERT_EQ(probe->grabbables.size(), 2u);
    // An item reports its stepId as its grab order, 3 for Bowl, while the handle on Spoon reports
    // 100. The two numbers therefore show which component each entry was bound to, and that the
    // list keeps the order of the JSON.
    EXPECT_EQ(probe->grabbables[0]->GrabOrder(), 3);
    EXPECT_EQ(probe->grabbables[1]->GrabOrder(), 100);
    ASSERT_TRUE(probe->settings);
    EXPECT_EQ(probe->settings->label, "main");
    EXPECT_EQ(probe->settings.Id(), "config/Main.asset.json");
    // A template field gives access to the template's own root object through Original, without a
    // copy being placed in the scene first.
    ASSERT_NE(probe->piece.Original(), nullptr);
    EXPECT_EQ(probe->piece.Original()->Name(), "Piece");
}

TEST_F(FieldValues, FieldsLeftOutKeepTheirInitialisers) {
    // Two components of the same type sit on one object, one with a single field given and one
    // with no fields entry at all. Both forms have to leave the remaining fields at their initial
    // values.
    auto scene = Build(R"({"objects": [{"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"count": 1}}, {"type": "TestEverything"}]}]})");
    auto probes = scene->Find("Probe")->GetComponents<Everything>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->count, 1);
    for (Everything* p : probes) {
        EXPECT_FLOAT_EQ(p->speed, 1.5f);
        EXPECT_EQ(p->title, "untitled");
        EXPECT_EQ(p->flavour, Flavour::Sweet);
        EXPECT_EQ(p->offset, glm::vec2(1, 2));
        EXPECT_FALSE(p->maybe.has_value());
        EXPECT_FALSE(p->target);
        EXPECT_FALSE(p->settings);
        EXPECT_FALSE(p->piece.IsSet());
    }
    // The initial count is 7, so the 1 read for the first component has not leaked into the
    // second.
    EXPECT_EQ(probes[1]->count, 7);
}

TEST_F(FieldValues, RecordsInListsHoldTheirOwnReferenceLists) {
    // Each group is a plain record inside a list, and its Items are references by path. B appears
    // in two groups, so one component may be referred to from several records.
    auto scene = Build(R"({"objects": [
        {"name": "A", "components": [{"type": "TestItem"}]},
        {"name": "B", "components": [{"type": "TestItem"}]},
        {"name": "Controller", "components": [{"type": "TestEverything", "fields": {"groups": [
            {"Items": ["A", "B"]},
            {"UseCustomTargetAmount": true, "CustomTargetAmount": 1, "Items": ["B"]},
            {}
        ]}}]}
    ]})");
    auto& groups = scene->Find("Controller")->GetComponent<Everything>()->groups;
    ASSERT_EQ(groups.size(), 3u);
    Item* a = scene->Find("A")->GetComponent<Item>();
    Item* b = scene->Find("B")->GetComponent<Item>();
    ASSERT_EQ(groups[0].Items.size(), 2u);
    EXPECT_EQ(groups[0].Items[0].Get(), a);
    EXPECT_EQ(groups[0].Items[1].Get(), b);
    EXPECT_FALSE(groups[0].UseCustomTargetAmount);
    EXPECT_TRUE(groups[1].UseCustomTargetAmount);
    EXPECT_EQ(groups[1].CustomTargetAmount, 1);
    EXPECT_EQ(groups[1].Items[0].Get(), b);
    // The empty record still makes an entry, with the record's initial values: a target amount of
    // -1 and no items.
    EXPECT_EQ(groups[2].CustomTargetAmount, -1);
    EXPECT_TRUE(groups[2].Items.empty());
}

TEST_F(FieldValues, ReferencesPointForwardsBackwardsAndAtTheirOwnObject) {
    // First names Last, which comes later in the file, and Last names an object deeper down that
    // comes later still. References can therefore be resolved only once the objects they name
    // exist, not while the file is read from top to bottom.
    auto scene = Build(R"({"objects": [
        {"name": "First", "components": [{"type": "TestItem", "fields": {"partner": "Last", "home": "First"}}]},
        {"name": "Last", "components": [{"type": "TestItem", "fields": {"partner": "First", "home": "Deep/Er"}}]},
        {"name": "Deep", "children": [{"name": "Er"}]}
    ]})");
    Item* first = scene->Find("First")->GetComponent<Item>();
    Item* last = scene->Find("Last")->GetComponent<Item>();
    EXPECT_EQ(first->partner.Get(), last);
    EXPECT_EQ(last->partner.Get(), first);
    EXPECT_EQ(first->home.Get(), scene->Find("First"));
    EXPECT_EQ(last->home.Get(), scene->Find("Deep/Er"));
}

TEST_F(FieldValues, ComponentReferencesByTypeNameAndIndex) {
    auto scene = Build(R"({"objects": [
        {"name": "Rack", "components": [{"type": "TestHandle"}, {"type": "TestItem", "fields": {"stepId": 1}},
                                        {"type": "TestItem", "fields": {"stepId": 2}}]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {
            "item": {"object": "Rack", "component": "TestItem", "index": 1},
            "grabbable": {"object": "Rack", "component": "TestItem"},
            "grabbables": [{"object": "Rack", "index": 2}, "Rack", {"object": "Rack", "component": "TestHandle"}]
        }}]}
    ]})");
    auto* probe = scene->Find("Probe")->GetComponent<Everything>();
    // The index counts from zero among the components of the named type. Index 1 of TestItem skips
    // the handle and the item with stepId 1, and gives the item with stepId 2.
    EXPECT_EQ(probe->item->stepId, 2);
    // Without an index the first component of the named type is taken, here the item with stepId
    // 1, even though the handle before it is grabbable too.
    EXPECT_EQ(probe->grabbable->GrabOrder(), 1);
    ASSERT_EQ(probe->grabbables.size(), 3u);
    EXPECT_EQ(probe->grabbables[0]->GrabOrder(), 2);    // the third grabbable on Rack
    EXPECT_EQ(probe->grabbables[1]->GrabOrder(), 100);  // a bare path: the first grabbable
    EXPECT_EQ(probe->grabbables[2]->GrabOrder(), 100);
}

TEST_F(FieldValues, ObjectsKeepTheirTransformActiveAndEnabledFlags) {
    auto scene = Build(R"({"objects": [
        {"name": "Lid", "active": false, "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2],
         "components": [{"type": "TestItem", "enabled": false}],
         "children": [{"name": "Knob", "position": [0.5, 0]}]}
    ]})");
    // Find reaches an object that is inactive, and reaches its children as well.
    Object* lid = scene->Find("Lid");
    EXPECT_FALSE(lid->ActiveSelf());
    EXPECT_EQ(lid->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(lid->LocalEulerAngles(), glm::vec3(0, 0, 90));
    EXPECT_EQ(lid->LocalScale(), glm::vec3(2, 2, 1));  // z keeps its default when only x and y are given
    EXPECT_FALSE(lid->GetComponent<Item>()->Enabled());
    EXPECT_EQ(scene->Find("Lid/Knob")->LocalPosition(), glm::vec3(0.5f, 0, 0));
}

TEST_F(FieldValues, NullClearsAReference) {
    auto scene = Build(R"({"objects": [{"name": "Probe", "components": [{"type": "TestEverything",
        "fields": {"target": null, "settings": null, "piece": null, "maybe": null}}]}]})");
    auto* probe = scene->Find("Probe")->GetComponent<Everything>();
    EXPECT_FALSE(probe->target);
    EXPECT_FALSE(probe->settings);
    EXPECT_FALSE(probe->piece.IsSet());
}

TEST_F(FieldValues, HandlesReadAsNullOnceTheirTargetIsDestroyed) {
    auto scene = Build(R"({"objects": [
        {"name": "Bowl", "components": [{"type": "TestItem"}]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {"item": "Bowl", "target": "Bowl"}}]}
    ]})");
    // The scene pointer is empty after this move, so later lookups go through the world's active
    // scene.
    world.ReplaceScene(std::move(scene));
    auto* probe = world.ActiveScene().Find("Probe")->GetComponent<Everything>();
    world.ActiveScene().Find("Bowl")->Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(probe->item);
    EXPECT_FALSE(probe->target);
    // A dead handle tests as false, but following it throws instead of giving a null pointer to
    // read through.
    EXPECT_THROW(probe->item->stepId, engine::DeadHandleError);
}

}  // namespace
}  // namespace scenetest
