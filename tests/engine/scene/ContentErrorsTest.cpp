/*
 * Checks that faulty scene files are refused with messages that lead to the fault, and that a
 * refused scene does not disturb the one running. Scenes are written to a temporary content folder
 * and read by an engine::Content: BuildScene throws a ContentError holding a list of problems,
 * while LoadScene logs the failure of a broken scene. A table of single faults goes through both
 * ways; the other tests cover several faults in one file, files that are wrong as a whole, too
 * deep nesting, unknown scene names and the suggestions for misspelt fields.
 */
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

// One scene with a single fault, and where the report has to place it. The expected object,
// component and field must match exactly, with an empty string where the fault belongs to no
// component or field; the problem need only occur within the reported text.
struct BrokenCase {
    const char* label;
    const char* probe;  // one more root entry, or its "components" list when it starts with '['
    // The path from the root, such as "Probe/Kid", or the position in the list, such as "[1]",
    // when the object has no name to report.
    const char* object;
    const char* component;
    // Leads into lists and records: "steps[1].at" is the field "at" of the second entry of
    // "steps".
    const char* field;
    const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.label;
}

// A probe may hold one fault only, because the test asks for exactly one problem. That is why the
// TestNeedy probes fill in the fields that are not under test: "isClick": true lifts the need for
// "targets", and "home" points to the shared Table. The nameless object is reported as "[1]"
// because Table takes position 0 among the roots.
const BrokenCase kCases[] = {
    {"unknown component type", R"([{"type": "NoSuchThing"}])", "Probe", "NoSuchThing", "",
     "unknown component type"},
    {"unknown field", R"([{"type": "TestItem", "fields": {"stepid": 3}}])", "Probe", "TestItem", "stepid",
     "unknown field; did you mean 'stepId'?"},
    {"misspelt field",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "shrae": 0.2}}])", "Probe",
     "TestNeedy", "shrae", "unknown field; did you mean 'share'?"},
    {"required field not given", R"([{"type": "TestNeedy", "fields": {"targets": ["Table"]}}])", "Probe",
     "TestNeedy", "home", "required, but not given"},
    {"required field null", R"([{"type": "TestNeedy", "fields": {"home": null, "targets": ["Table"]}}])",
     "Probe", "TestNeedy", "home", "required, but null"},
    {"required list empty", R"([{"type": "TestNeedy", "fields": {"home": "Table", "targets": []}}])", "Probe",
     "TestNeedy", "targets", "required unless 'isClick' is true, but empty"},
    {"required unless, not waived",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": false}}])", "Probe", "TestNeedy",
     "targets", "required unless 'isClick' is true, but not given"},
    {"value above its range",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "share": 1.5}}])", "Probe",
     "TestNeedy", "share", "1.5 is outside the range 0..1"},
    {"value below its range",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "share": -0.25}}])", "Probe",
     "TestNeedy", "share", "-0.25 is outside the range 0..1"},
    {"required field of a record in a list",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "steps": [{"at": "Table"}, {"order": 2}]}}])",
     "Probe", "TestNeedy", "steps[1].at", "required, but not given"},
    {"ranged field of a record in a list",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "steps": [{"at": "Table", "order": 11}]}}])",
     "Probe", "TestNeedy", "steps[0].order", "11 is outside the range 0..10"},
    {"misspelt field of a record in a list",
     R"([{"type": "TestNeedy", "fields": {"home": "Table", "isClick": true, "steps": [{"at": "Table", "ordre": 1}]}}])",
     "Probe", "TestNeedy", "steps[0].ordre", "unknown field; did you mean 'order'?"},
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

// Builds the whole scene text with Table first and the probe second. A probe starting with '[' is
// a component list and gets wrapped in an object named "Probe"; another one is taken as a complete
// root entry. The probe must not be empty, since its first character decides.
std::string SceneWith(const char* probe) {
    std::string entry =
        probe[0] == '[' ? std::string(R"({"name": "Probe", "components": )") + probe + "}" : probe;
    return std::string(R"({"objects": [)") + kTable + ", " + entry + "]}";
}

class ContentErrors : public testing::TestWithParam<BrokenCase> {
protected:
    // Declared before the world, so the folder outlives the world that was loaded from it.
    TempContent content;
    engine::World world;
};

TEST_P(ContentErrors, NameFileObjectAndFieldAndLeaveTheRunningSceneAlone) {
    const BrokenCase& c = GetParam();
    // The healthy scene holds a recorder whose update count later tells whether the scene is still
    // running.
    content.Write("scenes/Good.scene.json",
                  R"({"objects": [{"name": "Cook", "components": [{"type": "TestRecorder"}]}]})");
    content.Write("scenes/Broken.scene.json", SceneWith(c.probe));
    engine::Content loader(world, content.Dir());
    loader.LoadScene("Good");
    // A requested scene is not there at once; frames have to run before its objects can be found.
    world.RunFrames(2);
    // The pointer is used again at the end of the test, which relies on the Good scene never being
    // replaced.
    auto* cook = world.ActiveScene().Find("Cook")->GetComponent<Recorder>();
    ASSERT_NE(cook, nullptr);

    try {
        // Called directly, building throws, so the problems can be examined one by one instead of
        // searched for in the log.
        loader.BuildScene("Broken");
        FAIL() << c.label << ": the broken scene loaded";
    } catch (const engine::ContentError& e) {
        // Exactly one problem, so one mistake does not bring on others; it also has to stop the
        // test before the first entry is read from an empty list.
        ASSERT_EQ(e.Problems().size(), 1u) << e.what();
        const engine::ContentProblem& p = e.Problems()[0];
        EXPECT_EQ(p.file, "scenes/Broken.scene.json");
        EXPECT_EQ(p.object, c.object) << e.what();
        EXPECT_EQ(p.component, c.component) << e.what();
        EXPECT_EQ(p.field, c.field) << e.what();
        EXPECT_NE(p.problem.find(c.problem), std::string::npos) << e.what();
        // The full message has to name file and object too, as it is what a person reads, not the
        // separate fields.
        EXPECT_NE(
            std::string(e.what()).find("scenes/Broken.scene.json: object '" + std::string(c.object) + "'"),
            std::string::npos)
            << e.what();
    }

    // Set up only now, so that it captures what the second attempt logs.
    engine::LogCapture log;
    // The same scene through the usual way in: here the error must not escape to the caller but
    // end up in the log, with the old scene still active.
    loader.LoadScene("Broken");
    // Taken right before the two frames, so the check below does not depend on how many updates
    // came earlier.
    int before = cook->updates;
    world.RunFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load scene 'Broken'"));
    EXPECT_TRUE(log.Contains(c.problem));
    EXPECT_EQ(world.ActiveScene().Name(), "Good");
    EXPECT_EQ(cook->updates, before + 2);  // still running
}

// GoogleTest allows only letters, digits and underscores in a test's name, so other characters of
// the label become underscores: "required unless, not waived" turns into
// "required_unless__not_waived". Two labels must not end up the same, since names within a suite
// have to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ContentErrors, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.label;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(ContentErrorsAll, EveryProblemOfAFileIsReportedInOneGo) {
    TempContent content;
    engine::World world;
    // Four faults in three objects: a wrong kind of value and a missing object in A, an unknown
    // type in B and a malformed position in C. Reading has to go on after each of them to find the
    // next.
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
        // No component is named here, since the position belongs to the object itself.
        EXPECT_NE(text.find("object 'C', field 'position'"), std::string::npos) << text;
    }
}

// Cook has no "fields" entry at all and must still hear about both requirements. Clicker and
// Dragger are valid neighbours that must add nothing: one waives its targets through "isClick",
// the other uses the upper ends of its ranges, share 1 of 0..1 and order 10 of 0..10.
TEST(ContentErrorsAll, AComponentWithoutFieldsIsToldEveryRequiredOne) {
    TempContent content;
    engine::World world;
    content.Write("scenes/Bare.scene.json",
                  R"({"objects": [{"name": "Cook", "components": [{"type": "TestNeedy"}]},
        {"name": "Clicker", "components": [{"type": "TestNeedy", "fields": {"home": "Cook", "isClick": true}}]},
        {"name": "Dragger", "components": [{"type": "TestNeedy", "fields": {"home": "Cook", "targets": ["Cook"],
                                                                            "share": 1, "steps": [{"at": "Cook", "order": 10}]}}]}]})");
    engine::Content loader(world, content.Dir());
    try {
        loader.BuildScene("Bare");
        FAIL() << "a component without its required fields loaded";
    } catch (const engine::ContentError& e) {
        std::vector<std::string> found;
        // Joined into one text each, so a single comparison checks the number, order and wording
        // of the problems.
        for (const engine::ContentProblem& p : e.Problems())
            found.push_back(p.object + " " + p.field + ": " + p.problem);
        EXPECT_EQ(found, (std::vector<std::string>{
                             "Cook home: required, but not given",
                             "Cook targets: required unless 'isClick' is true, but not given"}))
            << "a click needs no targets; values on the ends of their ranges are within them";
    }
}

// A suggestion helps only when it is likely to be meant, so distant keys must yield none.
TEST(FieldNames, TheNearestDeclaredNameIsOfferedOnlyWhenItIsNear) {
    const std::vector<std::string_view> controller{"_config", "customLastStep", "lastStep", "_levelsData",
                                                   "_levelFinal"};
    struct Case {
        const char* key;
        const char* nearest;  // empty: nothing is near
    };
    // The near ones differ by an extra letter, a missing underscore, two swapped letters, or
    // letter case alone. "LevelConfig" is matched through its ending and "_levels" through its
    // beginning, though both are several letters away from the declared name. "smoke" and "x"
    // resemble nothing in the list.
    for (const Case& c : {Case{"_levelFinall", "_levelFinal"}, Case{"LevelFinal", "_levelFinal"},
                          Case{"LevelConfig", "_config"}, Case{"lastStpe", "lastStep"},
                          Case{"customlaststep", "customLastStep"}, Case{"smoke", ""}, Case{"x", ""},
                          Case{"_levels", "_levelsData"}}) {
        auto nearest = engine::detail::NearestName(c.key, controller);
        // No match comes back as an empty optional, which is turned into an empty string to
        // compare with the table.
        EXPECT_EQ(nearest ? std::string(*nearest) : std::string(), c.nearest) << c.key;
    }
    // Without a near name the message ends early, with no "did you mean" part.
    EXPECT_EQ(engine::detail::UnknownFieldProblem("smoke", controller), "unknown field");
}

TEST(ContentErrorsAll, BadFilesAsAWhole) {
    TempContent content;
    engine::World world;
    // The first two do not parse: one breaks off in the middle, the other holds a number whose
    // exponent is far beyond what a double can store. The rest are valid JSON of the wrong shape,
    // so they have to be caught by the scene reader's own checks.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"objects\": [", "invalid JSON"},
        {"{\"objects\": [54E555555555]}", "invalid JSON"},
        {"[]", "a scene file is an object with an \"objects\" list"},
        {R"({"objects": {}})", "expected a list of objects"},
        {R"({"objects": [], "extra": 1})", "unknown key"},
        {R"({"objects": [7]})", "expected an object entry"},
    };
    for (auto [text, problem] : cases) {
        // Each round overwrites the same file and reads it with a new loader, so nothing read in
        // an earlier round can carry over.
        content.Write("scenes/Bad.scene.json", text);
        engine::Content loader(world, content.Dir());
        try {
            loader.BuildScene("Bad");
            // Records the failure and goes on to the next text, where FAIL would leave the test
            // and skip the remaining cases.
            ADD_FAILURE() << text;
        } catch (const engine::ContentError& e) {
            // These faults concern the file rather than one object, yet the message still has to
            // begin its report with the file's name.
            EXPECT_NE(std::string(e.what()).find("scenes/Bad.scene.json:"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

TEST(ContentErrorsAll, NestingDeeperThanAnyLevelIsRefused) {
    TempContent content;
    engine::World world;
    std::string deep = R"({"name": "Leaf"})";
    // Wraps the leaf from the inside out, one parent per turn, so it ends up below 100 ancestors.
    // The text is valid JSON; depth is the only thing wrong with it.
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
                // Thrown on after the message has been checked, because the EXPECT_THROW around it
                // sees only what leaves the block.
                throw;
            }
        },
        engine::ContentError);
}

// Unlike a scene file with faults, which LoadScene reports through the log, a name without any
// file is an error for the caller itself.
TEST(ContentErrorsAll, AnUnknownSceneNameThrowsAtOnce) {
    TempContent content;
    engine::World world;
    engine::Content loader(world, content.Dir());
    EXPECT_THROW(loader.LoadScene("Nowhere"), engine::KeyNotFoundException);
    // The refused request must leave nothing behind that a later frame would try to load.
    EXPECT_FALSE(world.IsSceneLoadPending());
}

}  // namespace
}  // namespace scenetest
