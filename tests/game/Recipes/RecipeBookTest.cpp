/*
 * Builds a small two-stage level with a recipe book, its button and a view of pages, then runs it
 * frame by frame to check when a page opens and what that does to the game. A test constructs the
 * fixture, makes its last changes, calls Start and only then advances frames, clicks or changes
 * stage. Results are read from the pages' active flags, the blocked input, the time scale and the
 * counts of sounds played. The level number against the count of hinted levels decides whether the
 * book opens by itself or waits for a click.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/Recipes/RecipeBook.h"
#include "game/Recipes/RecipesView.h"

namespace leveltest {
namespace {

using game::Recipes::RecipePage;

// The rectangle covers the whole texture, so the sprite has exactly the requested page size, on
// which the cross placement test depends.
std::shared_ptr<engine::Sprite> PageSprite(int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    return std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, width, height});
}

// A level of two stages with a recipe page each, the book's button and the view in its interface.
struct RecipeFixture : LevelFixture {
    // These pointers own nothing: the components belong to the scene's objects, so a pointer must
    // not be used once its object is destroyed.
    game::Recipes::RecipesView* view = nullptr;
    game::Recipes::RecipeBook* book = nullptr;
    engine::ui::Button* bookButton = nullptr;
    std::shared_ptr<game::Recipes::RecipeBookConfig> bookConfig =
        std::make_shared<game::Recipes::RecipeBookConfig>();
    // In stage order: steps[0] must be finished before the level is moved on to the second stage.
    std::vector<TestStep*> steps;

    explicit RecipeFixture(int level, int autoHintLevels,
                           std::vector<glm::ivec2> pages = {{1600, 900}, {600, 900}}) {
        holder->ProgressData->Level = level;
        bookConfig->AutoHintLevelsCount = autoHintLevels;
        for (glm::ivec2 size : pages)
            config->_recipePages.emplace_back(PageSprite(size.x, size.y));
        // There are two stages however many pages are given, so passing one page yields a second
        // stage without a recipe.
        for (int tier = 0; tier < 2; ++tier)
            steps.push_back(&AddStep(tier, &AddTier()));

        auto& canvas = *root->Find("UI/Canvas");
        auto& viewObject = canvas.CreateChild("Recipes");
        view = &viewObject.AddComponent<game::Recipes::RecipesView>();
        gameUi->RecipesView = engine::HandleOf(*view);
        auto& pageObject = root->CreateChild("PageTemplate");
        // The template hangs inactive under the root, outside the view, and is not one of the
        // pages that PagesShown reads.
        pageObject.SetActive(false);
        pageObject.AddComponent<engine::ui::RectTransform>();
        auto& page = pageObject.AddComponent<RecipePage>();
        page._openedPage = engine::HandleOf(pageObject.AddComponent<engine::ui::Image>());
        page._button = engine::HandleOf(pageObject.AddComponent<engine::ui::Button>());
        auto& cross = pageObject.CreateChild("Cross").AddComponent<engine::ui::RectTransform>();
        page._cross = engine::HandleOf(cross);
        view->_recipePageTemplate =
            engine::TemplateRef<RecipePage>(engine::TemplateSource::FromObject(pageObject));

        auto& bookObject = canvas.CreateChild("Book");
        bookObject.AddComponent<engine::ui::RectTransform>().SetSizeDelta({100, 100});
        bookObject.AddComponent<engine::ui::Image>();
        bookButton = &bookObject.AddComponent<engine::ui::Button>();
        book = &bookObject.AddComponent<game::Recipes::RecipeBook>();
        book->_button = engine::HandleOf(*bookButton);
        book->_config = engine::AssetRef<game::Recipes::RecipeBookConfig>("book", bookConfig);
    }

    // One flag per page in index order, so comparing the result with a list checks the number of
    // pages too. ActiveSelf is the page object's own flag, whatever its parents' state.
    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < view->PagesCount(); ++i)
            shown.push_back(view->Page(i)->Owner().ActiveSelf());
        return shown;
    }
};

TEST(RecipeBook, TheButtonOpensThePageOfTheStageInPlayAndATapClosesIt) {
    // Level 5 lies past the two hinted levels, so only the button can open a page here.
    RecipeFixture f(5, 2);
    f.Start();
    f.world.RunFrames(1);
    ASSERT_EQ(f.view->PagesCount(), 2);
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{false, false}));

    f.bookButton->Click();
    f.world.RunFrames(1);
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(f.audio->Count("Play:OpenBook"), 1u);

    f.bookButton->Click();  // blocked like all game input while the page is open
    EXPECT_EQ(f.audio->Count("Play:OpenBook"), 1u);

    // The page's own button must still work while game input is blocked, or an open page could
    // never be closed.
    f.view->Page(0)->_button->Click();
    f.world.RunFrames(1);
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(f.audio->Count("Play:CloseBook"), 1u);

    f.steps[0]->Finish();
    f.controller->ChangeTier(0.0f, *f.smoke);
    // At 60 frames a second this is about 1.17 s, enough for the change of stage to finish before
    // the click.
    f.world.RunFrames(70);
    f.bookButton->Click();
    // No frame runs after the click: the page must already be active when Click returns.
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{false, true}));
}

TEST(RecipeBook, OpensByItselfATenthOfASecondAfterTheStartOfTheFirstLevels) {
    struct Case {
        const char* name;
        int level;
        bool blockInput, ignoreBlock, opens;
    };
    // Levels count from 0, so a count of 2 covers levels 0 and 1, and level 2 is the first without
    // the hint.
    const Case cases[] = {
        {"first level", 0, false, false, true},
        {"last level with the hint", 1, false, false, true},
        {"past the hinted levels", 2, false, false, false},
        {"input blocked", 0, true, false, false},
        {"input blocked, block ignored", 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeFixture f(c.level, 2);
        auto& blocker = f.AddPanel("Blocker");
        blocker.Set(c.blockInput, false);
        f.book->SetIgnoreBlockedInput(c.ignoreBlock);
        f.Start();
        // The two checks bracket the tenth of a second. Six frames would land on 0.1 s itself,
        // where rounding could decide the result.
        f.world.RunFrames(5);  // 0.083 s
        EXPECT_FALSE(f.view->Page(0)->Owner().ActiveSelf());
        f.world.RunFrames(2);  // 0.117 s
        EXPECT_EQ(f.view->Page(0)->Owner().ActiveSelf(), c.opens);
        EXPECT_EQ(f.view->IsGamePaused(), c.opens);
    }
}

// A screen that records what is sent to it ahead of its first draw.
struct RecordingScreen : engine::Screen {
    // Addresses are kept only to tell which texture was sent and how often.
    std::vector<const engine::Texture*> sent;
    void Draw(const engine::DrawList&, engine::Color) override {}
    void Upload(engine::Texture& texture) override { sent.push_back(&texture); }
};

// A page waits in the picture cache until first shown (in a window): the book that opens by itself
// sends the page it will open to the screen a few frames before, not in the frame that opens it.
TEST(RecipeBook, TheBookThatOpensByItselfSendsItsPageToTheScreenBeforeOpening) {
    struct Case {
        const char* name;
        int level;
        bool sends;
    };
    const Case cases[] = {{"first level", 0, true}, {"past the hinted levels", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeFixture f(c.level, 2);
        auto screen = std::make_shared<RecordingScreen>();
        // Bound before Start, so that whatever asks for a screen while the level starts gets this
        // one.
        f.world.ProjectContainer().BindInstance<engine::Screen>(screen);
        f.Start();
        f.world.RunFrames(4);  // 0.067 s
        EXPECT_FALSE(f.view->Page(0)->Owner().ActiveSelf());
        const std::vector<const engine::Texture*> page0{f.config->GetRecipe(0)->GetTexture().get()};
        // Comparing whole lists checks both that the first stage's page was sent and that nothing
        // else was.
        EXPECT_EQ(screen->sent, c.sends ? page0 : std::vector<const engine::Texture*>{});
        f.world.RunFrames(3);
        EXPECT_EQ(f.view->Page(0)->Owner().ActiveSelf(), c.sends);
        EXPECT_EQ(screen->sent.size(), c.sends ? 1u : 0u) << "sent once";
    }
}

TEST(RecipeBook, ALandscapePagePutsTheCrossTopLeftAndOthersTopRight) {
    // The square page settles the tie: 1600 > 900 is landscape, but 800 > 800 is not, so it is
    // placed like the tall one.
    RecipeFixture f(5, 0, {{1600, 900}, {600, 900}, {800, 800}});
    f.Start();
    ASSERT_EQ(f.view->PagesCount(), 3);
    EXPECT_EQ(f.view->Page(0)->_cross->AnchoredPosition(), glm::vec2(25, 25));
    EXPECT_EQ(f.view->Page(1)->_cross->AnchoredPosition(), glm::vec2(-250, 25));
    EXPECT_EQ(f.view->Page(2)->_cross->AnchoredPosition(), glm::vec2(-250, 25));
}

// A stage without a page: nothing opens, so nothing may pause a game with nothing to close.
TEST(RecipeBook, APageTheLevelDoesNotHaveLeavesTheGameRunning) {
    // One index below the range, the first one past the two pages, and one far beyond.
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        RecipeFixture f(5, 0);
        f.Start();
        f.view->ShowPage(index);
        f.world.RunFrames(2);
        EXPECT_FALSE(f.view->IsGamePaused());
        EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
        EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
        EXPECT_EQ(f.PagesShown(), (std::vector<bool>{false, false}));
    }
    // The empty braces pass an empty list, not the default two pages. Level 0 is hinted, and ten
    // frames (0.167 s) go past the moment the book would open by itself.
    RecipeFixture noPages(0, 2, {});
    noPages.Start();
    noPages.world.RunFrames(10);
    EXPECT_FALSE(noPages.view->IsGamePaused()) << "the first level opens nothing without a page";
    EXPECT_EQ(noPages.world.GetTime().TimeScale(), 1.0f);
}

// The book of a level with a page for its first stage only: in the second stage a tap on it is silent and
// announces nothing, or the book's tutorials would wait for a close that cannot come.
TEST(RecipeBook, TheBookStaysShutInAStageWithoutAPage) {
    RecipeFixture f(5, 0, {{1600, 900}});
    int opened = 0;
    f.book->Opened.Add([&] { ++opened; });
    f.Start();
    f.steps[0]->Finish();
    f.controller->ChangeTier(0.0f, *f.smoke);
    f.world.RunFrames(70);
    // Stage numbers count from 1. Without this check the test could pass while still in the first
    // stage, for the wrong reason.
    ASSERT_EQ(f.controller->ActiveTierNumber(), 2);
    f.bookButton->Click();
    f.world.RunFrames(2);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(f.audio->Count("Play:OpenBook"), 0u);
    EXPECT_FALSE(f.view->IsGamePaused());
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(f.view->Page(0)->Owner().ActiveSelf());
}

// The book goes (a level's book replaced while its button stays): the button no longer calls it.
TEST(RecipeBook, ABookDestroyedLeavesItsButtonWithoutItsListener) {
    RecipeFixture f(5, 0);
    f.Start();
    f.world.RunFrames(1);
    const size_t withTheBook = f.bookButton->ClickListenerCount();
    // The count is unsigned, so subtracting one from zero below would wrap round to a huge number.
    ASSERT_GE(withTheBook, 1u);
    f.book->Destroy();
    f.world.RunFrames(1);
    // An assertion rather than an expectation, because the click that follows must not run with
    // the old listener still attached.
    ASSERT_EQ(f.bookButton->ClickListenerCount(), withTheBook - 1) << "a click would call the destroyed book";
    f.bookButton->Click();
    f.world.RunFrames(1);
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(f.audio->Count("Play:OpenBook"), 0u);
}

TEST(RecipeBook, OpensAndClosesQuietlyOnceTheAudioServiceIsGone) {
    RecipeFixture f(5, 2);
    f.Start();
    f.world.RunFrames(1);
    // The service goes after the start, so the book has already been set up with it when the click
    // comes.
    f.audio->Vanish();
    f.bookButton->Click();
    f.world.RunFrames(1);
    EXPECT_EQ(f.PagesShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(f.audio->Count("Play:OpenBook"), 0u) << "the book called a destroyed audio service";
}

}  // namespace
}  // namespace leveltest
