/*
 * Drives a simulated pointer over small interface scenes and checks who receives each press, drag,
 * release and click. Two fixtures build on UiWorld: one lays an element over a physics collider,
 * the other puts a button inside a scrolling view. Recorders append entries such as "item.down" to
 * a shared journal, so a comparison checks both the receiver and the order of events, while
 * buttons count their clicks. Pointer positions are screen pixels and element sizes are canvas
 * units, at 2/3 pixel a unit on the 1280x720 screen.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/UiWorld.h"

namespace {

using engine::BoxCollider2D;
using engine::ui::Button;
using engine::ui::Image;
using testing_support::PointerRecorder;
using testing_support::UiWorld;

// A collider at the world origin (the screen centre) under an interface element at the same place.
struct OverlapWorld : UiWorld {
    // Shared by the recorders of a test, which are handed its address, so entries from different
    // objects land in one sequence.
    std::vector<std::string> journal;
    engine::Object& item = Create("Item");
    engine::ui::RectTransform& rect = Element("Element", {0, 0}, {200, 200});
    // The element starts with an image and no handler; each test adds the button or recorder it
    // needs.
    OverlapWorld() {
        item.AddComponent<BoxCollider2D>();
        item.AddComponent<PointerRecorder>(&journal, "item");
        rect.Owner().AddComponent<Image>();
    }
    // The element sits at the canvas origin, so this is the screen centre (640, 360), where the
    // collider is seen too.
    glm::vec2 Centre() const { return rect.ScreenCenter(); }
};

TEST(InterfacePointer, AnInteractableElementTakesThePressFromTheColliders) {
    OverlapWorld w;
    auto& button = w.rect.Owner().AddComponent<Button>();
    int clicks = 0;
    button.AddClickListener([&] { ++clicks; });
    w.TapAt(w.Centre());
    EXPECT_EQ(clicks, 1);
    // An empty journal shows that the click was not also delivered to the collider behind the
    // button.
    EXPECT_TRUE(w.journal.empty());

    // Not interactable: the press goes through to the collider.
    button.SetInteractable(false);
    w.TapAt(w.Centre());
    // Still the one click of the first tap: a button that is not interactable neither clicks nor
    // holds the press back.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"item.down", "item.up"}));
}

TEST(InterfacePointer, APlainImageDoesNotConsumeThePress) {
    OverlapWorld w;
    w.TapAt(w.Centre());
    EXPECT_EQ(w.journal, (std::vector<std::string>{"item.down", "item.up"}));
}

TEST(InterfacePointer, TheTopmostElementHidesTheOnesBelowIt) {
    OverlapWorld w;
    auto& button = w.rect.Owner().AddComponent<Button>();
    int clicks = 0;
    button.AddClickListener([&] { ++clicks; });
    auto& cover = w.Element("Cover", {0, 0}, {400, 400});  // a later sibling draws on top
    cover.Owner().AddComponent<Image>();
    w.TapAt(w.Centre());
    // The search does not go on to the button under the cover, although the cover itself handles
    // nothing.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w.journal.size(), 2u);  // the cover has no handler, so the collider got it

    // Without raycastTarget the cover drops out of the hit test, so the same tap now finds the
    // button below it.
    cover.Owner().GetComponent<Image>()->raycastTarget = false;
    w.TapAt(w.Centre());
    EXPECT_EQ(clicks, 1);
}

TEST(InterfacePointer, AHigherCanvasOrderWinsOverHierarchyOrder) {
    OverlapWorld w;
    // The second canvas is created later and keeps its default order, so only this value puts the
    // first one in front.
    w.canvas.sortingOrder = 5;
    auto& first = w.rect.Owner().AddComponent<PointerRecorder>(&w.journal, "first");
    auto& otherCanvas = w.Create("Other").AddComponent<engine::ui::Canvas>();
    auto& second = w.Element("Second", {0, 0}, {200, 200}, &otherCanvas.Owner());
    second.Owner().AddComponent<Image>();
    second.Owner().AddComponent<PointerRecorder>(&w.journal, "second");
    w.TapAt(w.Centre());
    // One receiver for the whole tap: neither the second element nor the collider behind both gets
    // an entry.
    EXPECT_EQ(w.journal, (std::vector<std::string>{"first.down", "first.up"}));
    (void)first;
}

TEST(InterfacePointer, PressBubblesUpToTheNearestHandlerAndHoldsUntilRelease) {
    UiWorld w;
    std::vector<std::string> journal;
    auto& holdButton = w.Element("Hold", {0, 0}, {300, 300});
    holdButton.Owner().AddComponent<PointerRecorder>(&journal, "hold");
    auto& icon = w.Element("Icon", {0, 0}, {100, 100}, &holdButton.Owner());
    icon.Owner().AddComponent<Image>();  // the hit is the icon; the handler is on its parent
    w.PressAt(icon.ScreenCenter());
    w.Frame();
    // The element covers 200 pixels around the screen centre, so the corner lies far outside it.
    // The drag and the release still go to it, the release marked "!over" because the pointer is
    // elsewhere.
    w.MoveTo({0, 0});
    w.ReleaseAt({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"hold.down", "hold.drag", "hold.drag", "hold.up!over"}));
}

// The hold button let go and the gear pressed between two frames: the hold ends, and the press goes to
// what lies under the finger now, with the finger's new place.
TEST(InterfacePointer, AReleaseAndPressInOneFrameGoToTheHeldElementAndThenToTheOneUnderTheFinger) {
    UiWorld w;
    std::vector<std::string> journal;
    auto& hold = w.Element("Hold", {-400, 0}, {200, 200});
    hold.Owner().AddComponent<Image>();
    auto& holdRecorder = hold.Owner().AddComponent<PointerRecorder>(&journal, "hold");
    auto& gear = w.Element("Gear", {400, 0}, {200, 200});
    gear.Owner().AddComponent<Image>();
    auto& gearRecorder = gear.Owner().AddComponent<PointerRecorder>(&journal, "gear");
    w.PressAt(hold.ScreenCenter());
    // These three calls go straight to the pointer with no frame between them, so the release, the
    // move and the new press are all handled by the one Frame below.
    w.pointer->SetButton(false);
    w.pointer->MoveTo(gear.ScreenCenter());
    w.pointer->SetButton(true);
    w.Frame();

    // The release carries no "!over": it happened before the move, while the pointer was still on
    // the held element.
    EXPECT_EQ(journal, (std::vector<std::string>{"hold.down", "hold.up", "gear.down"}));
    EXPECT_EQ(holdRecorder.screenPositions,
              (std::vector<glm::vec2>{hold.ScreenCenter(), hold.ScreenCenter()}))
        << "let go where it was held";
    EXPECT_EQ(gearRecorder.screenPositions, std::vector<glm::vec2>{gear.ScreenCenter()});
}

TEST(InterfacePointer, AHoldReleasesEvenWhenTheElementWasHiddenWhileHeld) {
    UiWorld w;
    std::vector<std::string> journal;
    auto& rect = w.Element("Hold", {0, 0}, {300, 300});
    rect.Owner().AddComponent<Image>();
    rect.Owner().AddComponent<PointerRecorder>(&journal, "hold");
    w.PressAt(rect.ScreenCenter());
    // Hidden after the press has been delivered, so the hold is already running when its element
    // disappears.
    rect.Owner().SetActive(false);
    w.Frame();
    w.ReleaseAt(rect.ScreenCenter());
    // The pointer is released at the element's own centre, yet the entry says "!over", since a
    // hidden element is not under the pointer. No drag is reported while it is hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"hold.down", "hold.up!over"}));
}

// Members are built in this order, and each element needs the one above it as its parent, so they
// cannot be rearranged freely.
struct ScrollWorld : UiWorld {
    engine::ui::RectTransform& view = Element("Scroll", {0, 0}, {300, 300});
    engine::ui::ScrollView& scroll = view.Owner().AddComponent<engine::ui::ScrollView>();
    engine::ui::RectTransform& content = Element("Content", {0, 0}, {300, 900}, &view.Owner());
    engine::ui::RectTransform& entry = Element("Entry", {0, 0}, {200, 100}, &content.Owner());
    Button& button = entry.Owner().AddComponent<Button>();
    int clicks = 0;
    ScrollWorld() {
        // The content has no image of its own; this one gives a press beside the entry something
        // to hit.
        view.Owner().AddComponent<Image>();
        scroll.horizontal = false;
        content.SetPivot({0.5f, 1.0f});  // hangs from the view's top
        content.SetAnchorMin({0.5f, 1.0f});
        content.SetAnchorMax({0.5f, 1.0f});
        entry.SetAnchorMin({0.5f, 1.0f});
        entry.SetAnchorMax({0.5f, 1.0f});
        entry.SetPivot({0.5f, 1.0f});
        entry.Owner().AddComponent<Image>();
        // The listener captures this, so the fixture has to stay where it was built.
        button.AddClickListener([&] { ++clicks; });
    }
};

TEST(ScrollView, DraggingMovesTheContentWithinItsLimits) {
    ScrollWorld w;
    // The view spans 260 to 460 pixels down the screen and the entry ends near 327, so this point,
    // at 420, is clear of the button.
    glm::vec2 start = w.view.ScreenCenter() + glm::vec2(0, 60);  // below the entry, on the content
    w.PressAt(start);
    w.MoveTo(start + glm::vec2(30, -100));  // up by 100 px = 150 units; x is locked
    EXPECT_NEAR(w.content.AnchoredPosition().y, 150.0f, 1e-3f);
    // Compared exactly, because the locked axis must not be touched at all by the 30 pixels of
    // sideways movement.
    EXPECT_EQ(w.content.AnchoredPosition().x, 0.0f);
    w.MoveTo(start + glm::vec2(0, -1000));  // far past the end: 900 - 300 = 600 units at most
    EXPECT_NEAR(w.content.AnchoredPosition().y, 600.0f, 1e-3f);
    w.MoveTo(start + glm::vec2(0, 1000));  // and back past the start
    EXPECT_NEAR(w.content.AnchoredPosition().y, 0.0f, 1e-3f);
    w.ReleaseAt(start);
}

TEST(ScrollView, ATapOnAButtonInsideClicksButADragScrollsInstead) {
    ScrollWorld w;
    glm::vec2 onEntry = w.entry.ScreenCenter();
    w.TapAt(onEntry);
    EXPECT_EQ(w.clicks, 1);

    w.PressAt(onEntry);
    w.MoveTo(onEntry + glm::vec2(0, -5));  // under the threshold: still the button's press
    EXPECT_TRUE(w.button.IsPressed());
    EXPECT_EQ(w.content.AnchoredPosition().y, 0.0f);
    // Past the threshold the scroll view takes the press over from the button. The content then
    // moves by 40 / (2/3) = 60 units, the first 5 pixels included.
    w.MoveTo(onEntry + glm::vec2(0, -40));
    EXPECT_FALSE(w.button.IsPressed());
    EXPECT_NEAR(w.content.AnchoredPosition().y, 60.0f, 1e-3f);  // the whole 40 px since the press
    w.ReleaseAt(onEntry + glm::vec2(0, -40));
    // The count is still the one from the tap: a press that turned into a scroll does not click on
    // release.
    EXPECT_EQ(w.clicks, 1);
}

TEST(ScrollView, ContentOutsideTheViewIsClippedAndCannotBePressed) {
    ScrollWorld w;
    // The entry now covers 500 to 600 units below the content's top, while the unscrolled view
    // shows 0 to 300.
    w.entry.SetAnchoredPosition({w.entry.AnchoredPosition().x, -500});  // below the visible 300 units
    glm::vec2 where = w.entry.ScreenCenter();
    ASSERT_FALSE(w.view.ContainsScreenPoint(where));
    w.TapAt(where);
    EXPECT_EQ(w.clicks, 0);

    engine::DrawList list;
    // Submitting directly shows that the image is still put in the list when it lies wholly
    // outside the view; the clip rectangle, equal to the view's screen bounds, is what hides it.
    w.entry.Owner().GetComponent<Image>()->Submit(list, {});
    ASSERT_EQ(list.Items().size(), 1u);
    const auto& item = list.Items()[0];
    ASSERT_TRUE(item.HasClip());
    auto bounds = w.view.ScreenBounds();
    EXPECT_EQ(item.clipMin, bounds.min);
    EXPECT_EQ(item.clipMax, bounds.max);

    // Moves the content up 450 units, within the limit of 600, which brings the entry to 50 to 150
    // units below the view's top.
    w.scroll.ScrollBy({0, 450});
    EXPECT_TRUE(w.view.ContainsScreenPoint(w.entry.ScreenCenter()));
    // The centre is asked for again because scrolling moved the entry; the point stored in where
    // is out of date.
    w.TapAt(w.entry.ScreenCenter());
    EXPECT_EQ(w.clicks, 1);
}

}  // namespace
