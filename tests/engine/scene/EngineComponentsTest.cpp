// Every component of the engine can be written in a scene file with every one of its fields, and what
// the file says is what the component holds: read, written back through the same declarations and read
// again, nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Backdrop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

// One row of the table the round-trip test works from. It hides the concrete component type behind
// a type index, a writer and a JSON value, so that one loop can handle components of different
// classes.
struct ComponentKind {
    std::type_index type;
    // Takes the base class but casts to the concrete one without a check, so the component passed
    // in must really be of the class named by `type`. The round-trip test compares typeid before
    // it calls this.
    std::function<Json(const engine::Component&)> write;
    // What a newly constructed component writes. Its keys also serve as the list of fields the
    // scene text has to set, so a field added to a component's ToJson is demanded of kScene
    // without a change here.
    Json defaults;
};

template <class T>
ComponentKind Kind() {
    // Needs a default constructor that works without an object or a world, and a ToJson that can
    // write such a detached component. The instance lives only for this call; its JSON is what
    // stays.
    T fresh;
    return {typeid(T), [](const engine::Component& c) { return engine::ToJson(static_cast<const T&>(c)); },
            engine::ToJson(fresh)};
}

// The keys have to match both the "type" strings in kScene and the names in ComponentRegistry,
// since each is looked up by the other's spelling. The map is built on the first call and shared
// by the tests after that. A type added here also needs an entry in kScene, or the count at the
// end of the round trip fails.
const std::map<std::string, ComponentKind>& EngineComponents() {
    static const std::map<std::string, ComponentKind> kinds{
        {"SpriteRenderer", Kind<engine::SpriteRenderer>()},
        {"Backdrop", Kind<engine::Backdrop>()},
        {"BoxCollider2D", Kind<engine::BoxCollider2D>()},
        {"CircleCollider2D", Kind<engine::CircleCollider2D>()},
        {"PolygonCollider2D", Kind<engine::PolygonCollider2D>()},
        {"Animator", Kind<engine::Animator>()},
        {"AudioSource", Kind<engine::AudioSource>()},
        {"Canvas", Kind<engine::ui::Canvas>()},
        {"RectTransform", Kind<engine::ui::RectTransform>()},
        {"Image", Kind<engine::ui::Image>()},
        {"Text", Kind<engine::ui::Text>()},
        {"Button", Kind<engine::ui::Button>()},
        {"ScrollView", Kind<engine::ui::ScrollView>()},
    };
    return kinds;
}

// A kitchen level in small: a sprite with colliders, an animator, a sound and a backdrop, and a canvas with a
// panel button, a label and a scroll list. Every field differs from its default.
const char* kScene = R"({"objects": [
  {"name": "Kitchen", "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "sprites/two.svg#red", "color": "#ff8000",
      "sortingLayer": "Highlight", "sortingOrder": -3, "flipX": true, "flipY": true,
      "material": "materials/Reveal.material.json"}},
    {"type": "BoxCollider2D", "fields": {"offset": [0.5, -0.5], "size": [2, 3]}},
    {"type": "CircleCollider2D", "fields": {"offset": [1, 0], "radius": 0.75}},
    {"type": "PolygonCollider2D", "fields": {"offset": [0, 1], "points": [[0, 0], [1, 0], [0, 1]]}},
    {"type": "Animator", "fields": {"controller": "anim/Blink.animator.json", "speed": 2}},
    {"type": "AudioSource", "fields": {"clip": "sounds/pop.wav", "loop": true, "volume": 0.5, "music": true}},
    {"type": "Backdrop", "fields": {"repeatTop": 12, "repeatBottom": 30, "repeatLeft": 4.5, "repeatRight": 8,
      "tint": "#c0c0c0"}}
  ]},
  {"name": "Canvas", "components": [
    {"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "sortingLayer": "Highlight", "sortingOrder": 4}}
  ], "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0, 1],
        "anchoredPosition": [10, -20], "sizeDelta": [-40, 120]}},
      {"type": "Image", "fields": {"color": "#102030", "raycastTarget": false, "sprite": "sprites/two.svg",
        "type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 1, "fillClockwise": false, "fillAmount": 0.25,
        "veilsSurround": true}},
      {"type": "Button", "fields": {"interactable": false, "transition": "SpriteSwap", "normalColor": "#eeeeee",
        "pressedColor": "#777777", "disabledColor": "#33333380", "pressedSprite": "sprites/two.svg#red"}}
    ]},
    {"name": "Label", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0],
        "anchoredPosition": [5, 5], "sizeDelta": [300, 60]}},
      {"type": "Text", "fields": {"color": "#00ff00", "raycastTarget": true, "text": "Clicks: {0}", "fontSize": 48,
        "alignment": "UpperRight", "wrap": false}}
    ]},
    {"name": "List", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.1, 0.1], "anchorMax": [0.9, 0.9], "pivot": [1, 1],
        "anchoredPosition": [1, 2], "sizeDelta": [3, 4]}},
      {"type": "ScrollView", "fields": {"content": "Canvas/List/Content", "horizontal": false, "vertical": false}}
    ], "children": [
      {"name": "Content", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, -8], "sizeDelta": [0, 900]}}
      ]}
    ]}
  ]}
]})";

// Builds a small content folder on disk for each test and a Content that reads from it. The folder
// and the world are declared before the content because Content is constructed from both.
class EngineComponentFields : public testing::Test {
protected:
    testsupport::TempFolder folder;
    engine::World world;
    std::unique_ptr<engine::Content> content;

    void SetUp() override {
        // copy_file does not create missing parent folders and would throw, so these two have to
        // exist before the copies below.
        std::filesystem::create_directories(folder.Path() / "sprites");
        std::filesystem::create_directories(folder.Path() / "sounds");
        std::filesystem::copy_file(COOKING_TEST_DATA_DIR "/render/two_colours.svg",
                                   folder.Path() / "sprites/two.svg");
        std::filesystem::copy_file(COOKING_DEFAULT_CONTENT_DIR "/sounds/pop.wav",
                                   folder.Path() / "sounds/pop.wav");
        // Defines the part that "sprites/two.svg#red" refers to. It is the only named part, which
        // is why "#lid" can stand for a missing one in the broken-field test.
        folder.Write("sprites/two.svg.sprite.json",
                     R"({"sprites": {"red": {"x": 0, "y": 0, "width": 20, "height": 20}}})");
        folder.Write("materials/Reveal.material.json", R"({"shader": "Reveal"})");
        // Two keys on a looping clip of one second: the red part at 0 and the whole picture at
        // 0.5. The animator test depends on these times and on the two sprites being different.
        folder.Write("anim/Blink.animator.json",
                     R"({"states": [{"name": "Blink", "clip": {"loop": true, "length": 1, "tracks": [
            {"sprite": [{"time": 0, "sprite": "sprites/two.svg#red"}, {"time": 0.5, "sprite": "sprites/two.svg"}]}]}}]})");
        content = std::make_unique<engine::Content>(world, folder.Path());
    }
    // Lets go of the content while the world and the folder it was made from still exist.
    void TearDown() override { content.reset(); }

    // The scene is returned to the caller and is not made the world's active one. The path is only
    // a label for the text passed in, and it is what error messages begin with.
    std::unique_ptr<engine::Scene> Build(const Json& scene) {
        return content->BuildSceneFromText("Kitchen", scene.dump(), "scenes/Kitchen.scene.json");
    }
};

// Calls visit(entry, object) for every component entry of the file with the object it landed on.
void ForEachComponentEntry(Json& objects, engine::Scene& scene, const std::string& parentPath,
                           const std::function<void(Json& entry, engine::Component&)>& visit) {
    // Pairs the i-th entry of the file with the i-th component of the built object, so it relies
    // on components being kept in file order. Objects are found by path: "Canvas", then
    // "Canvas/List", then "Canvas/List/Content". A failed ASSERT leaves only the current call, so
    // the callers further up go on with their remaining objects.
    for (Json& object : objects) {
        const std::string path = parentPath.empty() ? object["name"].get<std::string>()
                                                    : parentPath + "/" + object["name"].get<std::string>();
        engine::Object* built = scene.Find(path);
        ASSERT_NE(built, nullptr) << path;
        if (object.contains("components"))
            for (size_t i = 0; i < object["components"].size(); ++i)
                visit(object["components"][i], *built->Components().at(i));
        if (object.contains("children")) ForEachComponentEntry(object["children"], scene, path, visit);
    }
}

TEST_F(EngineComponentFields, EveryFieldOfEveryEngineComponentRoundTrips) {
    Json file = Json::parse(kScene);
    std::unique_ptr<engine::Scene> scene = Build(file);
    std::set<std::string> seen;
    Json written = file;
    ForEachComponentEntry(written["objects"], *scene, "", [&](Json& entry, engine::Component& component) {
        const std::string type = entry["type"];
        const ComponentKind& kind = EngineComponents().at(type);
        // Must come before kind.write, whose cast is unchecked. A failure here ends the visit of
        // this entry only, and the type is then missing from `seen` as well.
        ASSERT_EQ(std::type_index(typeid(component)), kind.type) << type;
        const engine::ComponentType* registered = engine::ComponentRegistry::Find(type);
        ASSERT_NE(registered, nullptr) << type;
        EXPECT_EQ(registered->type, kind.type) << type;
        seen.insert(type);
        Json now = kind.write(component);
        // Walks the fields the component writes, not those the file lists, so a field forgotten in
        // kScene is found. Requiring a value other than the default shows that reading had an
        // effect: a speed of 2 that was ignored would still write the default.
        for (auto it = kind.defaults.begin(); it != kind.defaults.end(); ++it) {
            EXPECT_TRUE(entry["fields"].contains(it.key()))
                << type << " field " << it.key() << " is not in the file";
            EXPECT_NE(now[it.key()], it.value())
                << type << " field " << it.key() << " still holds its default";
        }
        // Replaces the hand-written fields with what the component wrote, so the second build
        // reads the output of ToJson and not the original text.
        entry["fields"] = now;
    });
    // Catches a type that is in the table but has no entry in the scene text. The opposite case,
    // an entry with an unknown type, makes at() throw above.
    EXPECT_EQ(seen.size(), EngineComponents().size());

    // What was written reads back to the same values.
    std::unique_ptr<engine::Scene> again = Build(written);
    ForEachComponentEntry(written["objects"], *again, "", [&](Json& entry, engine::Component& component) {
        EXPECT_EQ(EngineComponents().at(entry["type"]).write(component), entry["fields"]) << entry["type"];
    });
}

TEST_F(EngineComponentFields, AssetFieldsHoldTheCataloguesAssets) {
    std::unique_ptr<engine::Scene> scene = Build(Json::parse(kScene));
    engine::Assets& assets = content->GetAssets();
    engine::Object& kitchen = *scene->Find("Kitchen");
    auto& renderer = *kitchen.GetComponent<engine::SpriteRenderer>();
    // Compares pointers, not contents: loading the same id again has to give the sprite the
    // renderer already holds.
    EXPECT_EQ(renderer.GetSprite(), assets.Load<engine::Sprite>("sprites/two.svg#red"));
    EXPECT_EQ(renderer.SpriteAsset().Id(), "sprites/two.svg#red");
    EXPECT_EQ(renderer.GetMaterial()->Shader(), engine::Shaders::Reveal);
    EXPECT_EQ(kitchen.GetComponent<engine::Animator>()->controller,
              assets.Load<engine::AnimatorController>("anim/Blink.animator.json"));
    EXPECT_GT(kitchen.GetComponent<engine::AudioSource>()->clip->Length(), 0.0);
    auto* button = scene->Find("Canvas/Panel")->GetComponent<engine::ui::Button>();
    EXPECT_EQ(button->pressedSprite, renderer.GetSprite());
    auto* list = scene->Find("Canvas/List")->GetComponent<engine::ui::ScrollView>();
    // The file gives an object path, here to a child that comes later in the file than the list
    // itself. The component has to end up with that child's RectTransform.
    EXPECT_EQ(list->Content(), scene->Find("Canvas/List/Content")->GetComponent<engine::ui::RectTransform>());

    // Code still sets sprites directly; the renderer drives like any sprite target.
    auto other = assets.Load<engine::Sprite>("sprites/two.svg");
    engine::ISpriteTarget& target = renderer;
    target.SetSprite(other);
    EXPECT_EQ(renderer.GetSprite(), other);
    // The id is empty although this sprite came from an asset too. It records what was set by id,
    // not which picture is shown, so a sprite set by code must not leave the former id behind.
    EXPECT_EQ(renderer.SpriteAsset().Id(), "");
}

TEST_F(EngineComponentFields, AnAnimatorFromAFileDrivesTheSpriteRendererOfItsObject) {
    // The scene has to be the active one, because RunFrames advances the world and Build alone
    // leaves the scene outside it.
    world.ReplaceScene(Build(Json::parse(kScene)));
    engine::Assets& assets = content->GetAssets();
    auto& renderer = *world.ActiveScene().Find("Kitchen")->GetComponent<engine::SpriteRenderer>();
    // The file gives the renderer the same red sprite as the clip's first key. Without clearing
    // it, the next check would pass even if the animator did nothing.
    renderer.SetSprite(nullptr);
    world.RunFrames(1);  // entering the state sets its first pose
    EXPECT_EQ(renderer.GetSprite(), assets.Load<engine::Sprite>("sprites/two.svg#red"));
    // With frames of 1/60 s, 16 of them last about 0.267 s, or 0.533 s of the clip, just past the
    // key. The count cannot grow freely: after 0.5 s the clip starts over and shows red again.
    world.RunFrames(16);  // speed 2: the second key, at 0.5 s of the clip, is due after 0.25 s
    EXPECT_EQ(renderer.GetSprite(), assets.Load<engine::Sprite>("sprites/two.svg"));
}

TEST_F(EngineComponentFields, ABrokenAssetFieldNamesTheObjectComponentAndField) {
    Json file = Json::parse(kScene);
    // The indices follow the order in kScene: the first component of Kitchen, and below, the third
    // component of Panel, its Button. Reordering the scene text would move the errors to other
    // fields.
    file["objects"][0]["components"][0]["fields"]["sprite"] = "sprites/two.svg#lid";
    file["objects"][1]["children"][0]["components"][2]["fields"]["transition"] = "Wobble";
    try {
        Build(file);
        FAIL() << "the scene should not load";
    } catch (const engine::ContentError& e) {
        std::string text = e.what();
        // Both mistakes are looked for in the text of one exception, so loading must gather the
        // problems of the whole scene and not stop at the first.
        EXPECT_NE(
            text.find(
                "scenes/Kitchen.scene.json: object 'Kitchen', component 'SpriteRenderer', field 'sprite': "
                "cannot load asset 'sprites/two.svg#lid'"),
            std::string::npos)
            << text;
        EXPECT_NE(
            text.find(
                "object 'Canvas/Panel', component 'Button', field 'transition': unknown value \"Wobble\""),
            std::string::npos)
            << text;
    }
}

}  // namespace
