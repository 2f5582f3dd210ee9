/*
 * Exercises the asset catalogue on files that each case writes to its own content folder: loading
 * once and sharing, parts taken from one file, path checks, typed configuration files, circular
 * references and broken templates. Two small asset types registered here keep the first cases
 * simple; one reads a text file, the other loads that list through the catalogue and picks a word
 * from it. Failures are compared by their text, because the file, field and chain of references
 * named there are what a content author has to go by.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SceneTestKit.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"

namespace scenetest {
namespace {

// A tiny asset type of the tests' own: a file of words, one per line, and single words taken from
// such a file by index ("kitchen.words.txt#2"), the way sprites come several to a picture.
struct WordList {
    std::vector<std::string> words;
};
// Holds its own copy of the text, so it does not need the list to stay alive.
struct Word {
    std::string text;
};

// Counts real reads. It is global because the loaders are free functions, so SetUp resets it for
// each case.
int g_wordListLoads = 0;

// Shows both ways to fail: an empty line is noted and reading goes on, so one load reports them
// all, while a file without lines throws at once.
std::shared_ptr<WordList> LoadWordList(engine::AssetLoadContext& ctx) {
    ++g_wordListLoads;
    auto list = std::make_shared<WordList>();
    std::istringstream lines(ctx.ReadText());
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty()) ctx.Problems().Add("line " + std::to_string(number) + " is empty");
        list->words.push_back(line);
    }
    if (list->words.empty()) throw engine::AssetError("the file has no words");
    return list;
}

std::shared_ptr<Word> LoadWord(engine::AssetLoadContext& ctx) {
    // Loading the list through the catalogue, not by reading the file here, is what lets many
    // words share one read.
    auto list = ctx.Load<WordList>(ctx.File());
    size_t index = 0;
    try {
        // std::stoul throws when the text does not start with a number or the number is too large;
        // both become an AssetError that quotes the text.
        index = std::stoul(ctx.SubName());
    } catch (const std::exception&) {
        throw engine::AssetError("'" + ctx.SubName() + "' is not a word number");
    }
    // The index counts from zero, so an index equal to the size is already outside.
    if (index >= list->words.size()) throw engine::AssetError("there is no word " + ctx.SubName());
    return std::make_shared<Word>(Word{list->words[index]});
}

// The requested type picks the loader: one file gives a WordList by its path alone and a Word with
// an index after '#'.
ENGINE_REGISTER_ASSET_LOADER(scenetest::WordList, LoadWordList, ".words.txt")
ENGINE_REGISTER_ASSET_LOADER(scenetest::Word, LoadWord)

struct NoLoader {};

class AssetCatalogue : public testing::Test {
protected:
    TempContent content;
    engine::World world;
    engine::Assets assets{world, content.Dir()};

    void SetUp() override { g_wordListLoads = 0; }

    // Gives the error text of a load, or a fixed text if nothing was thrown, so that a comparison
    // fails readably. Exceptions other than ContentError pass through and fail the test.
    std::string ProblemsOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "(no problem)";
    }
};

TEST_F(AssetCatalogue, AnAssetIsLoadedOnceAndShared) {
    content.Write("words/kitchen.words.txt", "pan\nlid\nspoon");
    auto first = assets.Load<WordList>("words/kitchen.words.txt");
    // The "./" must be removed before the lookup, or the same file would be loaded a second time
    // under another id.
    auto second = assets.Load<WordList>("words/./kitchen.words.txt");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->words, (std::vector<std::string>{"pan", "lid", "spoon"}));
    EXPECT_EQ(g_wordListLoads, 1);
}

TEST_F(AssetCatalogue, SeveralAssetsFromOneFileReadItOnce) {
    content.Write("words/kitchen.words.txt", "pan\nlid\nspoon");
    EXPECT_EQ(assets.Load<Word>("words/kitchen.words.txt#0")->text, "pan");
    EXPECT_EQ(assets.Load<Word>("words/kitchen.words.txt#2")->text, "spoon");
    EXPECT_EQ(assets.Load<Word>("words/kitchen.words.txt#2"), assets.Load<Word>("words/kitchen.words.txt#2"));
    // The list was read once although different words were requested, and each word is shared in
    // turn.
    EXPECT_EQ(g_wordListLoads, 1);
    EXPECT_NE(ProblemsOf([&] {
                  assets.Load<Word>("words/kitchen.words.txt#7");
              }).find("words/kitchen.words.txt: there is no word 7"),
              std::string::npos);
}

TEST_F(AssetCatalogue, ALoaderReportsEveryProblemWithTheFileName) {
    // The final newline does not start another line for std::getline, so this file has four lines,
    // of which the second and fourth are empty.
    content.Write("words/gappy.words.txt", "pan\n\nlid\n\n");
    content.Write("words/empty.words.txt", "");
    std::string gappy = ProblemsOf([&] { assets.Load<WordList>("words/gappy.words.txt"); });
    EXPECT_NE(gappy.find("words/gappy.words.txt: line 2 is empty"), std::string::npos) << gappy;
    EXPECT_NE(gappy.find("words/gappy.words.txt: line 4 is empty"), std::string::npos) << gappy;
    EXPECT_EQ(ProblemsOf([&] { assets.Load<WordList>("words/empty.words.txt"); }),
              "words/empty.words.txt: the file has no words");
    // A failure is remembered, not read again.
    int loads = g_wordListLoads;
    EXPECT_THROW(assets.Load<WordList>("words/empty.words.txt"), engine::ContentError);
    // The second request throws again, yet the loader was not called.
    EXPECT_EQ(g_wordListLoads, loads);
}

TEST_F(AssetCatalogue, PathsCannotLeaveTheContentFolder) {
    content.Write("words/kitchen.words.txt", "pan");
    // Each pair is an asset id and a part of the message it must cause. "words/../../" goes down
    // one folder and up two, so it ends outside. The last id names a folder, which does not count
    // as a file.
    const std::pair<const char*, const char*> cases[] = {
        {"", "cannot be empty"},
        {"/etc/passwd", "relative to the content folder"},
        {"../outside.words.txt", "stay inside the content folder"},
        {"words/../../outside.words.txt", "stay inside the content folder"},
        {"words\\kitchen.words.txt", "use '/'"},
        {"words/none.words.txt", "no such file"},
        {"words", "no such file"},
    };
    for (auto [id, problem] : cases) {
        std::string text = ProblemsOf([&] { assets.Load<WordList>(id); });
        EXPECT_NE(text.find(problem), std::string::npos) << id << ": " << text;
    }
}

TEST_F(AssetCatalogue, ATypeWithoutALoaderIsAProblemNotACrash) {
    // The file exists, so the problem can only come from the type.
    content.Write("thing.bin", "x");
    EXPECT_NE(ProblemsOf([&] { assets.Load<NoLoader>("thing.bin"); }).find("no loader is registered"),
              std::string::npos);
}

TEST_F(AssetCatalogue, ConfigurationAssetsReadTheirFieldsAndKeepDefaults) {
    content.Write(
        "config/Main.asset.json",
        R"({"type": "TestSettings", "fields": {"levels": ["A", "B"], "next": "config/Second.asset.json"}})");
    content.Write("config/Second.asset.json", R"({"type": "TestSettings", "fields": {"label": "second"}})");
    auto main = assets.Load<Settings>("config/Main.asset.json");
    EXPECT_EQ(main->levels, (std::vector<std::string>{"A", "B"}));
    // The fields that the file leaves out keep the defaults of the settings type.
    EXPECT_EQ(main->label, "none");
    EXPECT_FLOAT_EQ(main->limit, 300.0f);
    ASSERT_TRUE(main->next);
    EXPECT_EQ(main->next->label, "second");
    // The nested reference and a direct load must give the same object.
    EXPECT_EQ(main->next.Shared(), assets.Load<Settings>("config/Second.asset.json"));
}

TEST_F(AssetCatalogue, BrokenConfigurationFiles) {
    // Each pair is a file's text and the problem expected for it. An unknown name is refused both
    // inside "fields" and beside it, so a misspelt setting is not silently ignored. List positions
    // in messages count from zero: the 2 in the levels list is at [1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Other", "fields": {}})", "field 'type': this file holds a Other, not a TestSettings"},
        {R"({"fields": {}})", "field 'type': a configuration file names its type"},
        {R"({"type": "TestSettings", "fields": {"limit": "long"}})", "field 'limit': expected a number"},
        {R"({"type": "TestSettings", "fields": {"lable": "x"}})", "field 'lable': unknown field"},
        {R"({"type": "TestSettings", "colour": 1})", "field 'colour': unknown key"},
        {R"({"type": "TestSettings", "fields": {"levels": ["A", 2]}})", "field 'levels[1]': expected a text"},
        {"{", "invalid JSON"},
    };
    int n = 0;
    for (auto [text, problem] : cases) {
        // Each case gets a file name of its own, because the catalogue remembers a failed load and
        // would repeat the first message.
        std::string file = "config/Bad" + std::to_string(n++) + ".asset.json";
        content.Write(file, text);
        std::string problems = ProblemsOf([&] { assets.Load<Settings>(file); });
        EXPECT_NE(problems.find(file + ": " + problem), std::string::npos) << problems;
    }
}

TEST_F(AssetCatalogue, AssetsThatReferToEachOtherInACircleAreRefused) {
    content.Write("config/A.asset.json",
                  R"({"type": "TestSettings", "fields": {"next": "config/B.asset.json"}})");
    content.Write("config/B.asset.json",
                  R"({"type": "TestSettings", "fields": {"next": "config/A.asset.json"}})");
    std::string problems = ProblemsOf([&] { assets.Load<Settings>("config/A.asset.json"); });
    // The problem is reported at the field in the file first asked for, with the inner failure
    // attached to it.
    EXPECT_NE(problems.find("config/A.asset.json: field 'next': cannot load asset 'config/B.asset.json'"),
              std::string::npos)
        << problems;
    // The chain names each file in the order of loading and ends with the one it began with.
    EXPECT_NE(problems.find("refers back to itself: config/A.asset.json -> config/B.asset.json -> "
                            "config/A.asset.json"),
              std::string::npos)
        << problems;
}

TEST_F(AssetCatalogue, ABrokenTemplateIsReportedWhereItIsUsed) {
    // The field refers to a child "None" that the template does not contain.
    content.Write(
        "templates/Bad.template.json",
        R"({"root": {"name": "Bad", "components": [{"type": "TestItem", "fields": {"home": "Bad/None"}}]}})");
    content.Write("scenes/Uses.scene.json", R"({"objects": [{"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"piece": "templates/Bad.template.json"}}]}]})");
    engine::Content loader(world, content.Dir());
    // The scene is given by its bare name; the messages show the full path.
    std::string problems = ProblemsOf([&] { loader.BuildScene("Uses"); });
    // The message reads from the outside in: first the scene, object, component and field that use
    // the template, then in brackets the template's own problem with its place.
    EXPECT_NE(
        problems.find("scenes/Uses.scene.json: object 'Probe', component 'TestEverything', field 'piece': "
                      "cannot load asset 'templates/Bad.template.json' (templates/Bad.template.json: object "
                      "'Bad', component 'TestItem', field 'home': no object 'Bad/None' in the template)"),
        std::string::npos)
        << problems;
}

TEST(AssetReferences, MeanNothingOutsideContentFiles) {
    engine::Handle<engine::Object> handle;
    engine::AssetRef<Settings> settings;
    // No read context is passed here, so there is no scene or catalogue in which to look up the
    // name; this must be an error, not an empty reference.
    EXPECT_THROW(engine::FromJson(engine::Json("Table"), handle), engine::FieldError);
    EXPECT_THROW(engine::FromJson(engine::Json("config/A.asset.json"), settings), engine::FieldError);
}

}  // namespace
}  // namespace scenetest
