/*
 * Runs the content validator over prepared data folders and checks both its return value and the
 * text it writes to the stream. The result is 1 when there are problems or the folder does not
 * exist, and 0 when the content is in order.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/Validate.h"

namespace {

std::string Data(const std::string& folder) {
    return std::string(COOKING_TEST_DATA_DIR) + "/scenes/" + folder;
}

TEST(ValidateContent, ReportsEveryProblemOfABrokenFolderWithFileObjectAndField) {
    std::ostringstream report;
    EXPECT_EQ(engine::ValidateContent(Data("broken"), report), 1);
    const std::string text = report.str();
    // Each entry is searched for separately, so the order of the report does not matter. The first
    // eleven are the problems that the summary line counts. A broken asset can count twice:
    // Levels.asset.json is listed for its own field and again for the 'settings' field that refers
    // to it.
    const char* expected[] = {
        "config/Levels.asset.json: field 'levels': expected a list, got a text",
        "config/Unknown.asset.json: field 'type': unknown configuration type 'NoSuchConfig'",
        "scenes/Kitchen.scene.json: object 'Table/Bowl', component 'TestItem', field 'stepid': unknown field",
        "scenes/Kitchen.scene.json: object 'Controller', component 'TestEverything', field 'grabbables[1]': "
        "no "
        "object 'Table/Cup' in the scene",
        "scenes/Kitchen.scene.json: object 'Controller', component 'TestEverything', field "
        "'groups[1].Items[0]': "
        "'Table/Plate' has no component of type Item",
        "scenes/Kitchen.scene.json: object 'Controller', component 'TestEverything', field 'settings': "
        "cannot load "
        "asset 'config/Levels.asset.json'",
        "scenes/Kitchen.scene.json: object 'Controller', component 'TestEverything', field 'piece': cannot "
        "load "
        "asset 'templates/Coin.template.json'",
        "scenes/Kitchen.scene.json: object 'Controller', component 'TestOven': unknown component type",
        "scenes/Syntax.scene.json: invalid JSON",
        "templates/Coin.template.json: object 'Coin', component 'TestItem', field 'home': no object "
        "'Coin/Shine' "
        "in the template",
        "words/kitchen.words.txt: line 2 is empty",
        "checked 3 scene(s) and 4 asset file(s): 11 problem(s)",
    };
    for (const char* line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
    // A file that is not content must not show up in the report at all.
    EXPECT_EQ(text.find("notes.md"), std::string::npos);
    EXPECT_EQ(text.find("Start.scene.json"), std::string::npos) << "the clean scene has no problem";
}

TEST(ValidateContent, ACleanFolderPasses) {
    std::ostringstream report;
    EXPECT_EQ(engine::ValidateContent(Data("clean"), report), 0) << report.str();
    // The whole report is compared here, so even one additional line would fail the test.
    EXPECT_EQ(report.str(), "checked 1 scene(s) and 3 asset file(s): no problems\n");
}

TEST(ValidateContent, AMissingFolderFails) {
    std::ostringstream report;
    EXPECT_EQ(engine::ValidateContent(Data("no-such-folder"), report), 1);
    EXPECT_NE(report.str().find("no such content folder"), std::string::npos);
}

}  // namespace
