/*
 * Drives one button and checks who was told of a click and what its image shows. A click comes
 * from a direct Click() or from the pointer, through PressAt, MoveTo and ReleaseAt in screen
 * pixels. Listeners append a word to the world's calls vector, so its contents give both the order
 * and the number of runs. Where a test goes on after a check, it clears the vector or counts on
 * from the size it had.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;

// Members are initialised in the order they stand: the element comes first because the image and
// the button are added to its owner.
struct ButtonWorld : testing_support::UiWorld {
    engine::ui::RectTransform& rect = Element("Play", {0, 0}, {300, 120});
    Image& image = rect.Owner().AddComponent<Image>();
    Button& button = rect.Owner().AddComponent<Button>();
    std::vector<std::string> calls;
    glm::vec2 Centre() const { return rect.ScreenCenter(); }
};

TEST(Button, ListenersRunInOrderAddedOnEachClick) {
    ButtonWorld w;
    w.button.AddClickListener([&] { w.calls.push_back("a"); });
    w.button.AddClickListener([&] { w.calls.push_back("b"); });
    w.button.Click();
    w.button.Click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST(Button, RemovalDuringAClickTakesEffectAtOnce) {
    ButtonWorld w;
    engine::SubscriptionId first, second, third;
    // The ids are captured by reference because they are assigned after this lambda is made;
    // copies would hold indeterminate values.
    first = w.button.AddClickListener([&] {
        w.calls.push_back("first");
        w.button.RemoveClickListener(first);  // itself
        w.button.RemoveClickListener(third);  // one that has not run yet in this click
        w.button.AddClickListener([&] { w.calls.push_back("late"); });
    });
    second = w.button.AddClickListener([&] { w.calls.push_back("second"); });
    third = w.button.AddClickListener([&] { w.calls.push_back("third"); });
    w.button.Click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"first", "second"}));
    w.calls.clear();
    // The listener added during the first click had to wait for this one, and it runs after
    // "second", which was there before it.
    w.button.Click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"second", "late"}));
    w.button.RemoveClickListener(first);  // already gone: nothing happens
    w.button.RemoveAllClickListeners();
    w.calls.clear();
    w.button.Click();
    EXPECT_TRUE(w.calls.empty());
}

TEST(Button, AThrowingListenerIsLoggedAndTheOthersRun) {
    ButtonWorld w;
    engine::LogCapture log;
    w.button.AddClickListener([] { throw std::runtime_error("boom"); });
    w.button.AddClickListener([&] { w.calls.push_back("after"); });
    w.button.Click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

// One condition at a time is switched off and then restored, so no other can be what blocks the
// click. The last click shows that the listener stayed registered throughout.
TEST(Button, ClickNeedsAnActiveInteractableButton) {
    ButtonWorld w;
    w.button.AddClickListener([&] { w.calls.push_back("click"); });
    w.button.SetInteractable(false);
    w.button.Click();
    w.TapAt(w.Centre());
    w.button.SetInteractable(true);
    w.rect.Owner().SetActive(false);
    w.button.Click();
    w.rect.Owner().SetActive(true);
    w.button.SetEnabled(false);
    w.button.Click();
    EXPECT_TRUE(w.calls.empty());
    w.button.SetEnabled(true);
    w.button.Click();
    EXPECT_EQ(w.calls.size(), 1u);
}

TEST(Button, PointerClicksOnReleaseOverTheButtonOnly) {
    ButtonWorld w;
    w.button.AddClickListener([&] { w.calls.push_back("click"); });
    w.PressAt(w.Centre());
    EXPECT_TRUE(w.calls.empty());  // not on press
    w.Frame();
    // The button is 300x120 units at 2/3 px each, so 200x80 px; 20 px right of the centre is still
    // well inside its 100 px half width.
    w.ReleaseAt(w.Centre() + glm::vec2(20, 0));
    EXPECT_EQ(w.calls.size(), 1u);

    w.PressAt(w.Centre());
    w.MoveTo({5, 5});
    w.ReleaseAt({5, 5});  // slid off before letting go
    EXPECT_EQ(w.calls.size(), 1u);

    w.PressAt({5, 5});
    w.ReleaseAt(w.Centre());  // a release alone is not a click
    EXPECT_EQ(w.calls.size(), 1u);
}

TEST(Button, ShowsThePressedTintOrSpriteWhileHeld) {
    ButtonWorld w;
    w.PressAt(w.Centre());
    EXPECT_TRUE(w.button.IsPressed());
    EXPECT_EQ(w.image.Tint(), w.button.pressedColor);
    w.ReleaseAt(w.Centre());
    EXPECT_EQ(w.image.Tint(), w.button.normalColor);
    w.button.SetInteractable(false);
    EXPECT_EQ(w.image.Tint(), w.button.disabledColor);

    w.button.SetInteractable(true);
    w.button.transition = engine::ui::ButtonTransition::SpriteSwap;
    auto texture = std::make_shared<engine::Texture>(4, 4);
    w.image.sprite = std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 4, 4});
    w.button.pressedSprite = std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 2, 2});
    w.PressAt(w.Centre());
    // Shared pointers compare by identity, so two sprites cut from one texture still count as
    // different.
    EXPECT_EQ(w.image.ShownSprite(), w.button.pressedSprite);
    EXPECT_NE(w.image.sprite, w.button.pressedSprite);  // the image's own sprite is untouched
    w.ReleaseAt(w.Centre());
    EXPECT_EQ(w.image.ShownSprite(), w.image.sprite);
}

}  // namespace
