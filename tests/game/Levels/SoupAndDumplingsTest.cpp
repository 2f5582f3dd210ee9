// The pumpkin soup and the dumplings, played to the end: what each step is wired to do shows in the
// scene. The soup branches on its garnish, and either branch makes the whole dish; the dumplings go
// through the pot, whose picture follows the pieces that are in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputScript.h"
#include "engine/objects/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelProgress/LevelProgressTracker.h"
#include "game/NewScripts/MultipleManager.h"
#include "game/Painting/Painter.h"

namespace leveltest {
namespace {

std::string SolutionText(const std::string& scene) {
    std::ifstream file(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + scene + ".solution");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// By its path in the scene file; the finale moves the finished dish under its stand, so what was under
// the dish's own path is looked for there as well.
engine::Object& Find(LevelSceneFixture& f, const std::string& path) {
    const engine::Scene& scene = f.world.ActiveScene();
    if (engine::Object* object = scene.Find(path)) return *object;
    for (const char* dish : {"Tier2/Tray", "Tier2/Plate"}) {
        const std::string prefix = dish;
        if (path.rfind(prefix, 0) != 0) continue;
        const std::string moved = "Finale/Stand/" + path.substr(std::string("Tier2/").size());
        if (engine::Object* object = scene.Find(moved)) return *object;
    }
    throw std::runtime_error("no object " + path);
}

std::string SpriteOf(LevelSceneFixture& f, const std::string& path) {
    const auto* renderer = Find(f, path).GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->Name() : "<none>";
}

void ExpectEveryStageFull(const game::NewScripts::CookingGameController& controller) {
    for (const auto& [tier, progress] : controller._levelProgressTracker->TiersProgresses())
        EXPECT_EQ(progress.CompletedSteps, progress.TotalSteps) << "stage " << tier;
}

// ---------- The soup ----------

struct Garnish {
    const char* name;
    const char* chosenPath;
    const char* otherPath;
    std::vector<std::string> onTheBowls;
    std::vector<std::string> notOnTheBowls;
    const char* sideDish;
    const char* otherSideDish;
    int skippedStep;  // the other branch's step, which the counter jumps over
};

std::ostream& operator<<(std::ostream& os, const Garnish& g) {
    return os << g.name;
}

// The solution chooses croutons; the seeds take the same three lines with the other garnish.
std::string ScriptFor(const Garnish& garnish) {
    std::string text = SolutionText("Level9");
    if (std::string(garnish.name) == "Croutons") return text;
    const std::string croutons =
        "drag Tier2/Garnish/CroutonsPath/Jar Tier2/Tray 0.5\n"
        "wait-active Tier2/Garnish/CroutonsPath/Chives 3\n"
        "drag Tier2/Garnish/CroutonsPath/Chives Tier2/Tray 0.5\n";
    const std::string seeds =
        "drag Tier2/Garnish/SeedsPath/Bag Tier2/Tray 0.5\n"
        "wait-active Tier2/Garnish/SeedsPath/Oil 3\n"
        "drag Tier2/Garnish/SeedsPath/Oil Tier2/Tray 0.5\n";
    const size_t at = text.find(croutons);
    if (at == std::string::npos) throw std::runtime_error("the soup's solution no longer adds croutons");
    return text.replace(at, croutons.size(), seeds);
}

class SoupLevel : public ::testing::TestWithParam<Garnish> {};

TEST_P(SoupLevel, EitherGarnishMakesTheWholeDish) {
    const Garnish& g = GetParam();
    LevelSceneFixture f;
    f.Load("Level9");
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    std::set<int> stepsSeen;
    controller->StepIndexChanged.Add([&] { stepsSeen.insert(controller->CurrentStepIndex); });

    std::set<float> swirlAngles;
    bool saltHeldWithItsShadow = false, saltHeldWithoutItsShadow = false, stageOneLooked = false;
    auto look = [&] {
        engine::Object& swirl = Find(f, "Tier1/Pot/SwirlPlane/Swirl");
        if (swirl.ActiveInHierarchy()) swirlAngles.insert(swirl.LocalEulerAngles().z);
        auto* salt = Find(f, "Tier1/Salt").GetComponent<game::NewScripts::StepItem>();
        if (salt->PickedUp()) {
            (Find(f, "Tier1/SaltShadow").ActiveSelf() ? saltHeldWithItsShadow : saltHeldWithoutItsShadow) =
                true;
        }
        if (stageOneLooked || controller->ActiveTierNumber() != 2) return;
        stageOneLooked = true;
        // The stirring thickened the soup and left the spoon's widest marks; the steam turned the heat
        // down and stopped the swirl; the poured carton was used up.
        EXPECT_EQ(SpriteOf(f, "Tier1/Pot/Soup"), "soup_thick");
        EXPECT_TRUE(Find(f, "Tier1/Pot/Trail3").ActiveSelf());
        EXPECT_FALSE(Find(f, "Tier1/Pot/Trail1").ActiveSelf());
        EXPECT_TRUE(Find(f, "Tier1/Hob/FlameLow").ActiveSelf());
        EXPECT_FALSE(Find(f, "Tier1/Hob/FlameHigh").ActiveSelf());
        EXPECT_FALSE(Find(f, "Tier1/Pot/SwirlPlane").ActiveSelf());
        EXPECT_FALSE(Find(f, "Tier1/Broth").GetComponent<engine::SpriteRenderer>()->Enabled());
        EXPECT_FALSE(Find(f, "Tier1/Veg").ActiveSelf()) << "the vegetables are in the pot's picture now";
    };
    auto runner = engine::InputScriptRunner::Start(f.world, engine::InputScript::Parse(ScriptFor(g), g.name));
    f.RunUntilEnd(*runner, 90, look);

    ASSERT_FALSE(runner->Failed()) << runner->ErrorText();
    ASSERT_TRUE(controller->LevelEnded());
    EXPECT_TRUE(stageOneLooked);
    EXPECT_GT(swirlAngles.size(), 10u) << "the swirl turned while the soup simmered";
    EXPECT_TRUE(saltHeldWithoutItsShadow);
    EXPECT_FALSE(saltHeldWithItsShadow) << "a lifted shaker leaves no shadow on the table";
    // The branch: the counter jumped over the other garnish's step, and both made a full dish.
    EXPECT_FALSE(stepsSeen.count(g.skippedStep));
    EXPECT_TRUE(stepsSeen.count(controller->lastStep - 1));
    ExpectEveryStageFull(*controller);
    EXPECT_FALSE(Find(f, std::string("Tier2/Garnish/") + g.otherPath).ActiveSelf());
    EXPECT_TRUE(Find(f, std::string("Tier2/Garnish/") + g.chosenPath).ActiveSelf());
    EXPECT_TRUE(Find(f, "Tier2/Ladle").GetComponent<game::NewScripts::MultipleManager>()->StepCompleted());
    for (const char* bowl : {"Bowl1", "Bowl2"}) {
        SCOPED_TRACE(bowl);
        const std::string path = std::string("Tier2/Tray/") + bowl;
        EXPECT_EQ(SpriteOf(f, path), "bowl_soup");
        EXPECT_LT(glm::distance(Find(f, path).Position(),
                                Find(f, std::string("Tier2/Tray/Seat") + bowl[4]).Position()),
                  1e-3f)
            << "filled, it went onto the tray";
        EXPECT_TRUE(Find(f, path + "/Swirl").GetComponent<game::Painting::Painter>()->IsFinished())
            << "one line of cream over both bowls finished both";
        for (const auto& topping : g.onTheBowls)
            EXPECT_TRUE(Find(f, path + "/" + topping).ActiveSelf()) << topping;
        for (const auto& topping : g.notOnTheBowls)
            EXPECT_FALSE(Find(f, path + "/" + topping).ActiveSelf()) << topping;
    }
    // The dish is laid out, with the garnish chosen on the side.
    EXPECT_EQ(Find(f, "Tier2/Tray").Parent(), &Find(f, "Finale/Stand"));
    EXPECT_TRUE(Find(f, g.sideDish).ActiveSelf());
    EXPECT_FALSE(Find(f, g.otherSideDish).ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Garnishes, SoupLevel,
                         ::testing::Values(Garnish{"Croutons",
                                                   "CroutonsPath",
                                                   "SeedsPath",
                                                   {"Croutons", "Chives"},
                                                   {"Seeds", "Oil"},
                                                   "Tier2/Tray/SideCroutons",
                                                   "Tier2/Tray/SideSeeds",
                                                   9},
                                           Garnish{"Seeds",
                                                   "SeedsPath",
                                                   "CroutonsPath",
                                                   {"Seeds", "Oil"},
                                                   {"Croutons", "Chives"},
                                                   "Tier2/Tray/SideSeeds",
                                                   "Tier2/Tray/SideCroutons",
                                                   8}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------- The dumplings ----------

TEST(DumplingsLevel, ThePotShowsWhatIsInItAndThePlateWhatWasServed) {
    LevelSceneFixture f;
    f.Load("Level10");
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> potPictures;
    std::set<std::string> splashesSeen;
    bool boiledEarly = false, clocheHidOnlyTheDish = false;
    int framesInThePot = 0;
    auto look = [&] {
        if (controller->ActiveTierNumber() != 2) return;
        const std::string picture = SpriteOf(f, "Tier2/Pot/Broth");
        if (potPictures.empty() || potPictures.back() != picture) potPictures.push_back(picture);
        for (const char* splash : {"Splash1", "Splash2", "Splash3"})
            if (auto* o = f.world.ActiveScene().Find(std::string("Tier2/Pot/") + splash);
                o && o->ActiveSelf())
                splashesSeen.insert(splash);
        // The helper switches the bubbles off at the stage's first frame, until all three are in.
        const bool allIn =
            Find(f, "Tier2/SpoonIn3").GetComponent<game::NewScripts::StepItem>()->IsCompleted();
        auto* bubbles = Find(f, "Tier2/Pot/Bubbles").GetComponent<engine::Animator>();
        if (++framesInThePot > 2 && !allIn && bubbles->Enabled()) boiledEarly = true;
        if (auto* cloche = f.world.ActiveScene().Find("Finale/Cloche"); cloche && cloche->ActiveInHierarchy())
            clocheHidOnlyTheDish |=
                Find(f, "Tier2/Plate").GetComponent<engine::SpriteRenderer>()->GetColor().a == 0.0f;
    };
    auto runner = f.Play(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/Level10.solution");
    f.RunUntilEnd(*runner, 90, look);
    ASSERT_FALSE(runner->Failed()) << runner->ErrorText();
    ASSERT_TRUE(controller->LevelEnded());
    ExpectEveryStageFull(*controller);

    // Stage one: floured, rolled, cut, filled and folded.
    EXPECT_TRUE(Find(f, "Tier1/Flour3").ActiveSelf());
    EXPECT_FALSE(Find(f, "Tier1/Flour1").ActiveSelf());
    EXPECT_EQ(SpriteOf(f, "Tier1/DoughBall"), "dough_scraps");
    for (const char* circle : {"Tier1/Circle1", "Tier1/Circle2", "Tier1/Circle3"}) {
        SCOPED_TRACE(circle);
        EXPECT_EQ(SpriteOf(f, std::string(circle) + "/Flat"), "circle_filled");
        EXPECT_TRUE(Find(f, std::string(circle) + "/Folded").ActiveSelf());
        EXPECT_FALSE(Find(f, std::string(circle) + "/Flat").ActiveSelf());
    }
    // Stage two: each dumpling showed in the pot as it went in, and left the pot's picture as the
    // spoon lifted it out (the nearest first: the third, the second, the first).
    EXPECT_EQ(potPictures, (std::vector<std::string>{"broth_000", "broth_100", "broth_110", "broth_111",
                                                     "broth_110", "broth_100", "broth_000"}));
    EXPECT_EQ(splashesSeen, (std::set<std::string>{"Splash1", "Splash2", "Splash3"}));
    for (const char* splash : {"Tier2/Pot/Splash1", "Tier2/Pot/Splash2", "Tier2/Pot/Splash3"})
        EXPECT_EQ(f.world.ActiveScene().Find(splash), nullptr) << splash << " outlived its splash";
    EXPECT_EQ(std::count(f.audio->clipsStarted.begin(), f.audio->clipsStarted.end(), "splash"), 3)
        << "each splash sounds as it comes";
    EXPECT_FALSE(boiledEarly) << "the water boiled before all three dumplings were in";
    EXPECT_TRUE(Find(f, "Tier2/Pot/Bubbles").GetComponent<engine::Animator>()->Enabled());
    EXPECT_TRUE(Find(f, "Tier2/Pot/Steam").ActiveSelf());
    // The plate holds the three, with the sprinkle above every one of them; the cloche lifted off it.
    int highest = Find(f, "Tier2/Plate").GetComponent<engine::SpriteRenderer>()->GetSortingOrder();
    for (const char* spot : {"Spot1", "Spot2", "Spot3"}) {
        engine::Object& dumpling = Find(f, std::string("Tier2/Plate/") + spot + "/Dumpling");
        EXPECT_TRUE(dumpling.ActiveSelf()) << spot;
        highest = std::max(highest, dumpling.GetComponent<engine::SpriteRenderer>()->GetSortingOrder());
    }
    engine::Object& sprinkle = Find(f, "Tier2/Plate/Sprinkle");
    EXPECT_TRUE(sprinkle.ActiveSelf());
    EXPECT_EQ(sprinkle.GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), highest + 1);
    EXPECT_TRUE(clocheHidOnlyTheDish);
    EXPECT_FALSE(Find(f, "Finale/Cloche").ActiveSelf());
    EXPECT_EQ(Find(f, "Tier2/Plate").GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace leveltest
