#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace scenetest {
namespace {

// Objects every broken scene shares, so the cases can refer to them.
const char* kTable = R"({"name": "Table", "children": [
    {"name": "Bowl", "components": [{"type": "TestItem"}]},
    {"name": "Plate"},
    {"name": "Spoon", "components": [{"type": "TestHandle"}]}
]})";

struct BrokenCase {
    const char* label;
    const char* probe;  // one more root entry, or its "components" list when it starts with '['
    const char* object;
    const char* component;
    const char* field;
    const char* problem;
};

const BrokenCase kCases[] = {
    {"unknown component type", R"([{"type": "NoSuchThing"}])", "Probe", "NoSuchThing", "",
     "unknown component type"},
    {"unknown field", R"([{"type": "TestItem", "fields": {"stepid": 3}}])", "Probe", "TestItem", "stepid",
     "unknown field"},
    {"wrong kind of value", R"([{"type": "TestItem", "fields": {"stepId": "three"}}])", "Probe", "TestItem",
     "stepId", "expected a whole number, got a text"},
    {"number out of range", R"([{"type": "TestItem", "fields": {"stepId": 99999999999}}])", "Probe",
     "TestItem", "stepId", "out of range"},
    {"unknown enum name", R"([{"type": "TestEverything", "fields": {"flavour": "Bitter"}}])", "Probe",
     "TestEverything", "flavour", "unknown value \"Bitter\""},
    {"missing object", R"([{"type": "TestItem", "fields": {"home": "Table/Nope"}}])", "Probe", "TestItem",
     "home", "no object 'Table/Nope' in the scene"},
    {"missing component", R"([{"type": "TestItem", "fields": {"partner": "Table/Plate"}}])", "Probe",
     "TestItem", "partner", "'Table/Plate' has no component of type Item"},
    {"interface not implemented", R"([{"type": "TestEverything", "fields": {"grabbable": "Table/Plate"}}])",
     "Probe", "TestEverything", "grabbable", "has no component of type IGrabbable"},
    {"named component of another type",
     R"([{"type": "TestEverything", "fields": {"item": {"object": "Table/Spoon", "component": "TestHandle"}}}])",
     "Probe", "TestEverything", "item", "component 'TestHandle' on 'Table/Spoon' is not of type Item"},
    {"component index past the end",
     R"([{"type": "TestEverything", "fields": {"item": {"object": "Table/Bowl", "index": 1}}}])", "Probe",
     "TestEverything", "item", "index 1 is past the end"},
    {"reference inside a record in a list",
     R"([{"type": "TestEverything", "fields": {"groups": [{}, {"Items": ["Table/Bowl", "Table/Cup"]}]}}])",
     "Probe", "TestEverything", "groups[1].Items[1]", "no object 'Table/Cup'"},
    {"missing asset", R"([{"type": "TestEverything", "fields": {"settings": "config/Nope.asset.json"}}])",
     "Probe", "TestEverything", "settings", "no such file"},
    {"asset outside the content folder",
     R"([{"type": "TestEverything", "fields": {"settings": "../secret.asset.json"}}])", "Probe",
     "TestEverything", "settings", "stay inside the content folder"},
    {"template without the named component",
     R"([{"type": "TestEverything", "fields": {"itemTemplate": {"object": "Table/Plate"}}}])", "Probe",
     "TestEverything", "itemTemplate", "has no component of type Item on its root object"},
    {"unknown object key", R"({"name": "Probe", "colour": "red"})", "Probe", "", "colour", "unknown key"},
    {"unknown component key", R"([{"type": "TestItem", "feilds": {}}])", "Probe", "TestItem", "feilds",
     "unknown key"},
    {"object without a name", R"({"components": []})", "[1]", "", "name", "an object needs a name"},
    {"persistent child", R"({"name": "Probe", "children": [{"name": "Kid", "persistent": true}]})",
     "Probe/Kid", "", "persistent", "only root objects"},
    {"ambiguous path",
     R"({"name": "Probe", "children": [{"name": "Twin"}, {"name": "Twin"}],
         "components": [{"type": "TestItem", "fields": {"home": "Probe/Twin"}}]})",
     "Probe", "TestItem", "home", "names more than one object"},
    {"failing scene installer", R"([{"type": "TestInstaller"}, {"type": "TestInstaller"}])", "Probe",
     "TestInstaller", "", "the scene installer failed"},
};

std::string SceneWith(const char* probe) {
    std::string entry =
        probe[0] == '[' ? std::string(R"({"name": "Probe", "components": )") + probe + "}" : probe;
    return std::string(R"({"objects": [)") + kTable + ", " + entry + "]}";
}

class ContentErrors : public testing::TestWithParam<BrokenCase> {
protected:
    TempContent content;
    engine::World world;
};

TEST_P(ContentErrors, NameFileObjectAndFieldAndLeaveTheRunningSceneAlone) {
    const BrokenCase& c = GetParam();
    content.Write("scenes/Good.scene.json",
                  R"({"objects": [{"name": "Cook", "components": [{"type": "TestRecorder"}]}]})");
    content.Write("scenes/Broken.scene.json", SceneWith(c.probe));
    engine::Content loader(world, content.Dir());
    loader.LoadScene("Good");
    world.RunFrames(2);
    auto* cook = world.ActiveScene().Find("Cook")->GetComponent<Recorder>();
    ASSERT_NE(cook, nullptr);

    try {
        loader.BuildScene("Broken");
        FAIL() << c.label << ": the broken scene loaded";
    } catch (const engine::ContentError& e) {
        ASSERT_EQ(e.Problems().size(), 1u) << e.what();
        const engine::ContentProblem& p = e.Problems()[0];
        EXPECT_EQ(p.file, "scenes/Broken.scene.json");
        EXPECT_EQ(p.object, c.object) << e.what();
        EXPECT_EQ(p.component, c.component) << e.what();
        EXPECT_EQ(p.field, c.field) << e.what();
        EXPECT_NE(p.problem.find(c.problem), std::string::npos) << e.what();
        EXPECT_NE(
            std::string(e.what()).find("scenes/Broken.scene.json: object '" + std::string(c.object) + "'"),
            std::string::npos)
            << e.what();
    }

    engine::LogCapture log;
    loader.LoadScene("Broken");
    int before = cook->updates;
    world.RunFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load scene 'Broken'"));
    EXPECT_TRUE(log.Contains(c.problem));
    EXPECT_EQ(world.ActiveScene().Name(), "Good");
    EXPECT_EQ(cook->updates, before + 2);  // still running
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentErrors, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(ContentErrorsAll, EveryProblemOfAFileIsReportedInOneGo) {
    TempContent content;
    engine::World world;
    content.Write("scenes/Many.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "TestItem", "fields": {"stepId": true, "home": "Nowhere"}}]},
        {"name": "B", "components": [{"type": "Missing"}]},
        {"name": "C", "position": "here"}
    ]})");
    engine::Content loader(world, content.Dir());
    try {
        loader.BuildScene("Many");
        FAIL();
    } catch (const engine::ContentError& e) {
        std::string text = e.what();
        EXPECT_EQ(e.Problems().size(), 4u) << text;
        EXPECT_NE(text.find("object 'A', component 'TestItem', field 'stepId'"), std::string::npos) << text;
        EXPECT_NE(text.find("object 'A', component 'TestItem', field 'home'"), std::string::npos) << text;
        EXPECT_NE(text.find("object 'B', component 'Missing'"), std::string::npos) << text;
        EXPECT_NE(text.find("object 'C', field 'position'"), std::string::npos) << text;
    }
}

TEST(ContentErrorsAll, BadFilesAsAWhole) {
    TempContent content;
    engine::World world;
    const std::pair<const char*, const char*> cases[] = {
        {"{\"objects\": [", "invalid JSON"},
        {"{\"objects\": [54E555555555]}", "invalid JSON"},
        {"[]", "a scene file is an object with an \"objects\" list"},
        {R"({"objects": {}})", "expected a list of objects"},
        {R"({"objects": [], "extra": 1})", "unknown key"},
        {R"({"objects": [7]})", "expected an object entry"},
    };
    for (auto [text, problem] : cases) {
        content.Write("scenes/Bad.scene.json", text);
        engine::Content loader(world, content.Dir());
        try {
            loader.BuildScene("Bad");
            ADD_FAILURE() << text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("scenes/Bad.scene.json:"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

TEST(ContentErrorsAll, NestingDeeperThanAnyLevelIsRefused) {
    TempContent content;
    engine::World world;
    std::string deep = R"({"name": "Leaf"})";
    for (int i = 0; i < 100; ++i)
        deep = R"({"name": "N", "children": [)" + deep + "]}";
    content.Write("scenes/Deep.scene.json", R"({"objects": [)" + deep + "]}");
    engine::Content loader(world, content.Dir());
    EXPECT_THROW(
        {
            try {
                loader.BuildScene("Deep");
            } catch (const engine::ContentError& e) {
                EXPECT_NE(std::string(e.what()).find("nested more than"), std::string::npos);
                throw;
            }
        },
        engine::ContentError);
}

TEST(ContentErrorsAll, AnUnknownSceneNameThrowsAtOnce) {
    TempContent content;
    engine::World world;
    engine::Content loader(world, content.Dir());
    EXPECT_THROW(loader.LoadScene("Nowhere"), engine::KeyNotFoundException);
    EXPECT_FALSE(world.IsSceneLoadPending());
}

}  // namespace
}  // namespace scenetest
