/*
 * Tests two kinds of draggable step items: one that is dropped on any of several places, and a
 * carrier that picks up loose pieces and delivers them to targets. The fixtures build a small
 * level of items, targets and steps, which has to be complete and linked before Start, and then
 * press, move and release as a player would. A successful drop marks the target as used, completes
 * the item and moves the controller to the next step. Reactions attached to the targets follow
 * from that use or delivery. The tests read the item's state, the step index and the order of the
 * clips played.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GestureFixture.h"
#include "game/Composites/CompositeSprite.h"
#include "game/LevelActions/ActionReactions/ActionReactions.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliverObjectsToTarget.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliveryReactions.h"
#include "game/LevelActions/ActionTypes/DragToAnyTarget.h"
#include "game/LevelActions/DraggableReactions/DraggableCompositePiece.h"

namespace leveltest {
namespace {

using engine::HandleOf;
using game::LevelActions::ActionReactions::ActionTarget;
using game::LevelActions::ActionTypes::DragToAnyTarget;
using game::LevelActions::ActionTypes::Deliver::DeliverObjectsToTarget;
using game::LevelActions::ActionTypes::Deliver::DeliveryTarget;
using Strings = std::vector<std::string>;

// Lies more than 6 units from the origin, around which the places stand, so an item that went home
// cannot be mistaken for one that snapped to a place.
constexpr glm::vec3 kHome{-6.0f, -3.0f, 0.0f};

struct AnyTargetFixture : GestureFixture {
    ActionTarget& AddPlace(const std::string& name, glm::vec3 position) {
        return AddTarget(name, position).AddComponent<ActionTarget>();
    }
    // A step-0 item at kHome with the clips "down", "up" and "drop", testing the given points (offsets
    // from its pivot; none: the item's own position).
    DragToAnyTarget& AddPiece(const std::vector<glm::vec3>& dragPoints = {}) {
        auto& item = AddItem<DragToAnyTarget>(0, kHome);
        item._audioClipDown = Clip("down");
        item._audioClipUp = Clip("up");
        item.audioClipDrop = Clip("drop");
        // The points are children of the item, so they move with it, and their order in the list
        // is the order in which they are tried.
        for (size_t i = 0; i < dragPoints.size(); ++i) {
            auto& point = item.Owner().CreateChild("Point" + std::to_string(i));
            point.SetLocalPosition(dragPoints[i]);
            item._dragPoints.push_back(HandleOf(&point));
        }
        return item;
    }
    // Picks the item up and lets it go with its pivot exactly at `dropAt`.
    void DropAt(engine::Object& item, glm::vec3 dropAt) {
        // The press is made at the item's current place, so this works again after a miss or a
        // placement. The position is then set directly, without a drag in between, so that
        // distances at the release are exact.
        Press(item.Position());
        item.SetPosition(dropAt);
        Release();
    }
};

struct AnyTargetCase {
    const char* name;
    std::vector<glm::vec3> dragPoints{};  // offsets from the pivot
    // The lists below and `chosen` refer to these places by index.
    std::vector<glm::vec3> places{};
    std::vector<size_t> usedBefore{};
    // Places that are closed before the drop. Like the used ones they cannot be chosen, however
    // near they are.
    std::vector<size_t> disabled{};
    glm::vec3 dropAt{0.0f};
    bool returnToStartPosition = false;
    // Expected:
    std::optional<size_t> chosen{};  // none: a miss, the item at home
    Strings sounds{};
};

// Lets GoogleTest print the case by name in place of the struct's bytes. The cases are
// instantiated without a name generator, so this is what tells them apart.
std::ostream& operator<<(std::ostream& os, const AnyTargetCase& c) {
    return os << c.name;
}

class DragToAnyTargetRelease : public ::testing::TestWithParam<AnyTargetCase> {};

TEST_P(DragToAnyTargetRelease, UsesThePlaceTheRulesChoose) {
    const AnyTargetCase& c = GetParam();
    AnyTargetFixture f;
    auto& item = f.AddPiece(c.dragPoints);
    // Gives the controller a step to move on to, so a success shows as index 1 and a miss as index
    // 0.
    f.AddStep(1);
    item._returnToStartPosition = c.returnToStartPosition;
    std::vector<ActionTarget*> places;
    // Sized before the handlers are added, since they keep a reference to this vector and count by
    // index.
    std::vector<int> uses(c.places.size(), 0);
    for (size_t i = 0; i < c.places.size(); ++i) {
        places.push_back(&f.AddPlace("Place" + std::to_string(i), c.places[i]));
        item._targets.push_back(HandleOf(*places.back()));
        places.back()->Used.Add([&uses, i] { ++uses[i]; });
    }
    // Sets the flag only and does not raise Used, so a place used before still has to show a count
    // of 0 below.
    for (size_t i : c.usedBefore)
        places[i]->AlreadyUsed = true;
    for (size_t i : c.disabled)
        places[i]->Disable();
    f.Start();

    f.DropAt(item.Owner(), c.dropAt);

    EXPECT_EQ(item.IsCompleted(), c.chosen.has_value());
    EXPECT_EQ(f.controller->CurrentStepIndex, c.chosen ? 1 : 0);
    for (size_t i = 0; i < places.size(); ++i) {
        // An empty optional equals no index, so after a miss each place is expected to have a
        // count of 0.
        EXPECT_EQ(uses[i], c.chosen == i ? 1 : 0) << "place " << i;
        // A place is used afterwards if it was chosen now or used before; a drop must never free a
        // used place again.
        bool usedNow =
            c.chosen == i || std::find(c.usedBefore.begin(), c.usedBefore.end(), i) != c.usedBefore.end();
        EXPECT_EQ(places[i]->AlreadyUsed, usedNow) << "place " << i;
    }
    // Only a success that does not send the item back leaves it on its place. A miss always ends
    // at home, whatever the return setting.
    glm::vec3 expected = c.chosen && !c.returnToStartPosition ? c.places[*c.chosen] : kHome;
    EXPECT_EQ(item.Owner().Position(), expected);
    // The order counts as well: "drop" is heard at each release, and "up" follows it only after a
    // success.
    EXPECT_EQ(f.audio->clipsPlayed, c.sounds);
}

// Each case drops the item at the origin, so without drag points a place's distance is the length
// of its vector: 2.45 still snaps, 3 is out of reach. With the places (0, 1, 0) and (1, 0, 0) both
// are 1 away, and index 0 wins because it is listed first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragToAnyTargetRelease,
    ::testing::Values(
        // The first point is 3 units from its nearest place, the second 2 units from its own.
        AnyTargetCase{.name = "TheFirstDragPointInReachChooses",
                      .dragPoints = {{-1, 0, 0}, {1, 0, 0}},
                      .places = {{-4, 0, 0}, {3, 0, 0}},
                      .chosen = 1,
                      .sounds = {"down", "drop", "up"}},
        AnyTargetCase{.name = "AUsedPlaceIsSkippedForTheNextNearest",
                      .places = {{1, 0, 0}, {0, 2, 0}},
                      .usedBefore = {0},
                      .chosen = 1,
                      .sounds = {"down", "drop", "up"}},
        AnyTargetCase{.name = "ADisabledPlaceIsSkippedAndTheNextIsOutOfReach",
                      .places = {{1, 0, 0}, {0, 3, 0}},
                      .disabled = {0},
                      .sounds = {"down", "drop"}},
        AnyTargetCase{.name = "ExactlyTheSnapRadiusAwaySnaps",
                      .places = {{2.45f, 0, 0}},
                      .chosen = 0,
                      .sounds = {"down", "drop", "up"}},
        AnyTargetCase{.name = "EqualDistancesTakeTheFirstListed",
                      .places = {{0, 1, 0}, {1, 0, 0}},
                      .chosen = 0,
                      .sounds = {"down", "drop", "up"}},
        AnyTargetCase{.name = "EveryPlaceTakenIsAMiss",
                      .places = {{0.5f, 0, 0}, {0, 0.5f, 0}},
                      .usedBefore = {0},
                      .disabled = {1},
                      .sounds = {"down", "drop"}},
        AnyTargetCase{.name = "NoPlacesIsAMiss", .sounds = {"down", "drop"}},
        AnyTargetCase{.name = "ASuccessMayStillSendTheItemHome",
                      .places = {{1, 0, 0}},
                      .returnToStartPosition = true,
                      .chosen = 0,
                      .sounds = {"down", "drop", "up"}}));

TEST(DragToAnyTarget, HeldItemsDrawOnTopAndAGroupMemberLeavesTheStepToItsGroup) {
    AnyTargetFixture f;
    auto& item = f.AddPiece();
    auto& decoration = item.Owner().CreateChild("Icing").AddComponent<engine::SpriteRenderer>();
    // The piece itself rests at order 5, so the icing lies 2 above it. Held, the piece goes to 999
    // and the icing to 999 + 2 = 1001.
    decoration.SetSortingOrder(7);
    auto& place = f.AddPlace("Place", {1, 0, 0});
    item._targets = {HandleOf(place)};
    item.MarkAsGroupItem();
    f.AddStep(1);
    f.Start();

    f.Press(item.Owner().Position());
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 999);
    EXPECT_EQ(decoration.GetSortingOrder(), 1001) << "the icing keeps its distance above the piece";
    // The origin is 1 unit from the place, well within reach, so the release is a success.
    item.Owner().SetPosition({0, 0, 0});
    f.Release();

    // Both orders must return to their own values, not to a common one, or the icing would vanish
    // behind other sprites after the first drag.
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 5);
    EXPECT_EQ(decoration.GetSortingOrder(), 7);
    EXPECT_TRUE(place.AlreadyUsed);
    // The member itself counts as done; only the advance of the step is left out.
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 0) << "a group member does not advance the step";
}

TEST(DragToAnyTarget, WithoutOrderPlusOnlyTheMainSpriteIsLifted) {
    AnyTargetFixture f;
    auto& item = f.AddPiece();
    // With this off, child sprites keep their order while the piece is held, so the icing at 7
    // ends up below the piece at 999.
    item._spriteOrderPlus = false;
    auto& decoration = item.Owner().CreateChild("Icing").AddComponent<engine::SpriteRenderer>();
    decoration.SetSortingOrder(7);
    f.Start();

    f.Press(item.Owner().Position());
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 999);
    EXPECT_EQ(decoration.GetSortingOrder(), 7);
    // Released at home with no places to go to, so this also shows that a miss restores the order.
    f.Release();
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 5);
}

// Dough for the second cup: before its step comes a drop on a free cup is a miss; once placed, a later
// press and release (the piece is done) leave it in its cup.
TEST(DragToAnyTarget, OnlyItsOwnStepPlacesItAndAPlacedPieceStaysPut) {
    AnyTargetFixture f;
    auto& first = f.AddStep(0);
    auto& item = f.AddPiece();
    // AddPiece makes an item of step 0, so the step is changed here, before Start. The item then
    // sits between the plain steps 0 and 2.
    item.stepId = 1;
    f.AddStep(2);
    auto& cup = f.AddPlace("Cup", {1, 0, 0});
    item._targets = {HandleOf(cup)};
    Strings journal;
    // Both events write to one journal, so their order is checked along with their number.
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragStarted"); });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragEnded"); });
    f.Start();

    // The cup is free and exactly at the drop point, so only the step can be the reason for the
    // miss.
    f.DropAt(item.Owner(), {1, 0, 0});
    EXPECT_EQ(item.Owner().Position(), kHome) << "not its step yet";
    EXPECT_FALSE(cup.AlreadyUsed);
    EXPECT_FALSE(item.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "drop"}));

    // Moves the controller from step 0 to step 1, the item's own, and the same drop now succeeds.
    first.Finish();
    f.DropAt(item.Owner(), {1, 0, 0});
    ASSERT_TRUE(item.IsCompleted());
    EXPECT_TRUE(cup.AlreadyUsed);
    EXPECT_EQ(f.controller->CurrentStepIndex, 2);

    // The two drops above each wrote a start and an end. This press adds no start, but the release
    // adds an end, which makes five entries; a listener must therefore cope with an end that has
    // no start.
    f.Press(item.Owner().Position());
    f.MoveTo({-2, 2, 0});
    f.Release();
    EXPECT_EQ(item.Owner().Position(), glm::vec3(1, 0, 0)) << "the placed piece stays in its cup";
    EXPECT_EQ(f.controller->CurrentStepIndex, 2);
    EXPECT_EQ(journal, (Strings{"DragStarted", "DragEnded", "DragStarted", "DragEnded", "DragEnded"}))
        << "a done piece takes no press, and its release still ends a drag";
}

// A tray of three places: filling the middle one shows its dough, hides its free-place marker and
// closes its neighbour; a later reaction in the controller's list runs later.
TEST(ActionReactions, UsingAPlaceRunsItsReactionsInTheControllersOrder) {
    namespace reactions = game::LevelActions::ActionReactions;
    AnyTargetFixture f;
    auto& item = f.AddPiece();
    auto& left = f.AddPlace("Left", {-2, 0, 0});
    auto& middle = f.AddPlace("Middle", {0, 0, 0});
    auto& right = f.AddPlace("Right", {2, 0, 0});
    // Closed beforehand so that the reaction that opens it has something to change.
    right.Disable();
    item._targets = {HandleOf(left), HandleOf(middle), HandleOf(right)};
    auto& dough = middle.Owner().CreateChild("Dough");
    dough.SetActive(false);
    auto& marker = middle.Owner().CreateChild("Marker");
    auto& tray = f.root->CreateChild("Tray").AddComponent<engine::SpriteRenderer>(f.Sprite("tray").Shared());

    auto& reactionsObject = f.root->CreateChild("Reactions");
    auto& show = reactionsObject.AddComponent<reactions::ActivateObjectsAfterAction>();
    show._data = {HandleOf(&dough)};
    auto& hide = reactionsObject.AddComponent<reactions::DeactivateObjectsAfterAction>();
    hide._data = {HandleOf(&marker)};
    auto& close = reactionsObject.AddComponent<reactions::DisableActionTargetsAfterAction>();
    // The same place listed twice must still end up closed; a reaction that toggled the state
    // would open it again.
    close._targets = {HandleOf(left), HandleOf(left)};
    auto& open = reactionsObject.AddComponent<reactions::EnableActionTargetsAfterAction>();
    open._targets = {HandleOf(right)};
    auto& first = reactionsObject.AddComponent<reactions::ChangeSpritesAfterAction>();
    first._data = {{HandleOf(tray), f.Sprite("tray_first")}};
    auto& second = reactionsObject.AddComponent<reactions::ChangeSpritesAfterAction>();
    second._data = {{HandleOf(tray), f.Sprite("tray_second")}};
    // Points to the same place but is left out of the controller's list, so it must never run. Its
    // own picture name would give it away.
    auto& unlisted = reactionsObject.AddComponent<reactions::ChangeSpritesAfterAction>();
    unlisted._data = {{HandleOf(tray), f.Sprite("tray_unlisted")}};
    // A reaction without data must do nothing and must not stop the others in the list.
    auto& empty = reactionsObject.AddComponent<reactions::ActivateObjectsAfterAction>();
    // The list deliberately differs from the order in which the components were added: `second`
    // runs before `first`, so the picture set by `first` is the one that stays.
    for (reactions::ActionReaction* reaction : std::initializer_list<reactions::ActionReaction*>{
             &second, &show, &hide, &close, &open, &first, &empty}) {
        reaction->_actionTarget = HandleOf(middle);
        f.controller->_actionReactions.push_back(HandleOf(*reaction));
    }
    unlisted._actionTarget = HandleOf(middle);
    f.Start();

    // The drop is 0.2 from the middle and 2.2 from the left place, which is also in reach, so the
    // nearest is chosen. The closed right place does not count.
    f.DropAt(item.Owner(), {0.2f, 0, 0});

    EXPECT_TRUE(middle.AlreadyUsed);
    EXPECT_TRUE(dough.ActiveSelf());
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(left.Disabled);
    EXPECT_FALSE(right.Disabled);
    EXPECT_EQ(DragFixture::SpriteName(tray), "tray_first") << "the later reaction in the list wins";

    // Every use runs the reactions again; a disposed reaction no longer runs.
    tray.SetSprite(f.Sprite("tray").Shared());
    // With both still running, `first` would again have the last word; after its disposal the
    // picture set by `second` stays.
    first.Dispose();
    // Use is called on a place that is already used, and its reactions still run: the used flag
    // holds back drops, not this call.
    middle.Use();
    EXPECT_EQ(DragFixture::SpriteName(tray), "tray_second");
}

// A carrier at kHome with its pickup and drop point on its pivot, step 0, the clips "down", "taken",
// "up" and "delivered", and a jar (a 2x2 delivery target) per position given.
struct DeliveryFixture : GestureFixture {
    // Filled by AddCarrier, which must be called first, because AddLoosePiece and AddJar add to
    // the carrier's lists through this pointer.
    DeliverObjectsToTarget* carrier = nullptr;
    engine::Object* pickupPoint = nullptr;

    DeliverObjectsToTarget& AddCarrier() {
        carrier = &AddItem<DeliverObjectsToTarget>(0, kHome);
        pickupPoint = &carrier->Owner().CreateChild("Pickup");
        carrier->_pickupPoint = HandleOf(pickupPoint);
        // One point serves both purposes, so a carried piece is picked up and dropped exactly at
        // the carrier's own position.
        carrier->_dropPoints = {HandleOf(pickupPoint)};
        carrier->_audioClipDown = Clip("down");
        carrier->_objectTakenSound = Clip("taken");
        carrier->_audioClipUp = Clip("up");
        carrier->_deliverySound = Clip("delivered");
        return *carrier;
    }
    engine::SpriteRenderer& AddLoosePiece(const std::string& name, glm::vec3 position) {
        auto& piece = root->CreateChild(name);
        piece.SetPosition(position);
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>(Sprite(name).Shared());
        // The order of the calls matters: of several pieces in reach, the carrier takes the one
        // listed first.
        carrier->_objectsToPickUp.push_back(HandleOf(renderer));
        return renderer;
    }
    DeliveryTarget& AddJar(const std::string& name, glm::vec3 position, glm::vec2 size = glm::vec2(2.0f)) {
        auto& jar = AddTarget(name, position);
        // The collider is added here but not assigned to the target, which finds the one on its
        // own object by the time Start is done.
        jar.AddComponent<engine::BoxCollider2D>().size = size;
        auto& target = jar.AddComponent<DeliveryTarget>();
        carrier->_deliveryTargets.push_back(HandleOf(target));
        return target;
    }
    // Presses the carrier, carries it to each point in turn (one drag per point) and lets it go there.
    void Carry(const std::vector<glm::vec3>& points) {
        // Pressed wherever the carrier is now, so a second Carry works from home after a miss.
        // Pieces are taken during the moves, while a delivery is tried only at the release.
        Press(carrier->Owner().Position());
        for (glm::vec3 point : points)
            MoveTo(point);
        Release();
    }
};

TEST(DeliverObjectsToTarget, CarriesAPieceIntoTheJarAndTheJarPictureFollows) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    f.AddStep(1);
    auto& cookie = f.AddLoosePiece("cookie", {0, 0, 0});
    auto& jar = f.AddJar("Jar", {4, 0, 0});
    auto& picture = jar.Owner().AddComponent<engine::SpriteRenderer>(f.Sprite("jar").Shared());
    auto& composite = jar.Owner().AddComponent<game::Composites::CompositeSprite>();
    composite._deliveryTarget = HandleOf(jar);
    composite._spriteRenderer = HandleOf(picture);
    // Each entry pairs a set of pieces with a picture: no piece shows "jar", the cookie alone
    // shows "jar_one". The jar's picture must follow from the delivery without any call from the
    // test.
    composite._combinations = {{{}, f.Sprite("jar")}, {{HandleOf(cookie)}, f.Sprite("jar_one")}};
    std::vector<engine::SpriteRenderer*> delivered;
    jar.Delivered.Add([&](engine::SpriteRenderer& piece) { delivered.push_back(&piece); });
    f.Start();

    // The first point lies on the cookie and the second in the centre of the jar, so one press
    // covers picking up and delivering.
    f.Carry({{0, 0, 0}, {4, 0, 0}});

    EXPECT_EQ(delivered, std::vector<engine::SpriteRenderer*>{&cookie});
    // The delivered piece is hidden, not destroyed; the jar's picture stands for it from now on.
    EXPECT_FALSE(cookie.Owner().ActiveSelf());
    EXPECT_EQ(carrier.PickedUpPiece(), nullptr);
    EXPECT_TRUE(jar.AlreadyUsed);
    EXPECT_EQ(DragFixture::SpriteName(picture), "jar_one");
    EXPECT_TRUE(carrier.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(carrier.Owner().Position(), kHome);
    // The carrier's own "up" is heard before the delivery sound, so the release is handled before
    // the piece is handed over.
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "taken", "up", "delivered"}));
}

TEST(DeliverObjectsToTarget, AMissKeepsThePieceOnTheCarrierForTheNextTry) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    f.AddStep(1);
    auto& cookie = f.AddLoosePiece("cookie", {0, 0, 0});
    f.AddJar("Jar", {4, 0, 0});
    f.Start();

    // The jar's collider covers x from 3 to 5 and y from -1 to 1, so a release at (0, 3, 0) misses
    // it.
    f.Carry({{0, 0, 0}, {0, 3, 0}});
    EXPECT_EQ(carrier.PickedUpPiece(), &cookie);
    // The piece hangs on the pickup point and therefore travels home with the carrier.
    EXPECT_EQ(cookie.Owner().Parent(), f.pickupPoint);
    EXPECT_EQ(carrier.Owner().Position(), kHome);
    // The carrier rests at order 5. The piece's order has to come down with the carrier's when it
    // is released, and 5 + 1 gives 6.
    EXPECT_EQ(cookie.GetSortingOrder(), 6) << "one above the carrier at rest";
    EXPECT_FALSE(carrier.IsCompleted());

    // Goes straight to the jar: the cookie is still on the carrier, so "taken" is not heard a
    // second time.
    f.Carry({{4, 0, 0}});
    EXPECT_TRUE(carrier.IsCompleted());
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "taken", "up", "down", "up", "delivered"}));
}

TEST(DeliverObjectsToTarget, ReleasingEmptyHandedSendsTheCarrierHome) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    f.AddJar("Jar", {4, 0, 0});
    f.Start();

    // The carrier is let go right in the jar, so only the lack of a piece keeps the step from
    // being completed.
    f.Carry({{4, 0, 0}});

    EXPECT_FALSE(carrier.IsCompleted());
    EXPECT_EQ(carrier.Owner().Position(), kHome);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "up"}));
}

struct CarrierStepCase {
    const char* name;
    int carrierStep;      // the test steps are 0 and 2
    // 0 leaves step 0 as the current one, 1 makes the carrier's step current, and 2 finishes the
    // later step as well.
    int stepsDoneBefore;  // steps finished before the carry
    bool picksUp;
};

void PrintTo(const CarrierStepCase& c, std::ostream* os) {
    *os << c.name;
}

class DeliveryOnItsStep : public ::testing::TestWithParam<CarrierStepCase> {};

// A spatula passing over a cookie takes it only while the spatula's step is the current one.
TEST_P(DeliveryOnItsStep, TheCarrierPicksUpOnlyOnItsOwnStep) {
    const CarrierStepCase& c = GetParam();
    DeliveryFixture f;
    auto& earlier = f.AddStep(0);
    auto& carrier = f.AddCarrier();
    // Puts the carrier between the two plain steps; AddCarrier gives it step 0.
    carrier.stepId = c.carrierStep;
    auto& later = f.AddStep(2);
    auto& cookie = f.AddLoosePiece("cookie", {0, 0, 0});
    auto& jar = f.AddJar("Jar", {4, 0, 0});
    f.Start();
    if (c.stepsDoneBefore > 0) earlier.Finish();
    if (c.stepsDoneBefore > 1) later.Finish();
    // Read here and not assumed, because the steps are finished directly and the carrier's own
    // step is skipped in the last case. Only the change made by the carry is checked.
    const int stepBefore = f.controller->CurrentStepIndex;

    // The path is the same in each case and crosses both cookie and jar, so the step alone decides
    // the outcome.
    f.Carry({{0, 0, 0}, {4, 0, 0}});

    EXPECT_EQ(jar.AlreadyUsed, c.picksUp);
    EXPECT_EQ(cookie.Owner().ActiveSelf(), !c.picksUp);
    // Empty in each case, for two reasons: either nothing was taken, or the piece was delivered.
    EXPECT_EQ(carrier.PickedUpPiece(), nullptr);
    // A delivered piece stays a child of the pickup point, though hidden. A piece that was not
    // taken must still hang on the root.
    EXPECT_EQ(cookie.Owner().Parent(), c.picksUp ? f.pickupPoint : f.root);
    EXPECT_EQ(carrier.IsCompleted(), c.picksUp);
    EXPECT_EQ(f.controller->CurrentStepIndex, stepBefore + (c.picksUp ? 1 : 0));
    // Off its step the carrier can still be lifted and let go, which is heard as "down" and "up";
    // only the pick-up and the delivery are held back.
    EXPECT_EQ(f.audio->clipsPlayed,
              c.picksUp ? (Strings{"down", "taken", "up", "delivered"}) : (Strings{"down", "up"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeliveryOnItsStep,
    ::testing::Values(
        CarrierStepCase{.name = "BeforeItsStep", .carrierStep = 1, .stepsDoneBefore = 0, .picksUp = false},
        CarrierStepCase{.name = "OnItsStep", .carrierStep = 1, .stepsDoneBefore = 1, .picksUp = true},
        CarrierStepCase{.name = "AfterItsStep", .carrierStep = 1, .stepsDoneBefore = 2, .picksUp = false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PickUpCase {
    const char* name;
    // With the pickup point at the origin, this vector is also the distance that gets tested.
    glm::vec3 piece;  // the pickup point is at (0, 0, 0)
    bool active = true;
    bool picked = false;
};

std::ostream& operator<<(std::ostream& os, const PickUpCase& c) {
    return os << c.name;
}

class DeliveryPickUp : public ::testing::TestWithParam<PickUpCase> {};

TEST_P(DeliveryPickUp, ReachesASquaredDistanceOfOne) {
    const PickUpCase& c = GetParam();
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    auto& piece = f.AddLoosePiece("piece", c.piece);
    piece.Owner().SetActive(c.active);
    f.Start();
    // Moved after Start and apart from the carrier, which stays at home, so the reach must be
    // measured from the pickup point and not from the carrier.
    f.pickupPoint->SetPosition({0, 0, 0});

    // Called directly, without a press or a drag, so that only reach and visibility play a part.
    EXPECT_EQ(carrier.TryPickUp(piece), c.picked);
    EXPECT_EQ(carrier.PickedUpPiece(), c.picked ? &piece : nullptr);
}

// The limit itself is in reach: 1 * 1 = 1 is taken, while 1 * 1 + 0.1 * 0.1 = 1.01 is not. The
// second case differs only in z, so depth counts towards the distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeliveryPickUp,
    ::testing::Values(
        PickUpCase{.name = "SquaredDistanceOne", .piece = {1, 0, 0}, .picked = true},
        PickUpCase{.name = "SquaredDistanceOnePointZeroOne", .piece = {1, 0, 0.1f}, .picked = false},
        PickUpCase{
            .name = "AnInactivePieceIsNeverTaken", .piece = {0, 0, 0}, .active = false, .picked = false}));

TEST(DeliverObjectsToTarget, TheFirstListedPieceInReachIsTaken) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    // Both pieces are in reach, at 0.5 and 0.1. The farther one is listed first and wins, unlike
    // the choice of a place, where the nearest wins.
    auto& far = f.AddLoosePiece("far", {0.5f, 0, 0});
    f.AddLoosePiece("near", {0.1f, 0, 0});
    f.Start();

    f.Press(carrier.Owner().Position());
    f.MoveTo({0, 0, 0});

    EXPECT_EQ(carrier.PickedUpPiece(), &far);
}

// The drop point lies inside the big bowl's collider, but the small cup is nearer: only the nearest
// free target is tested, so nothing is delivered.
TEST(DeliverObjectsToTarget, OnlyTheNearestFreeTargetIsTested) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    // Lies at the carrier's home, and so on its pickup point, which lets TryPickUp succeed below
    // without any drag.
    auto& piece = f.AddLoosePiece("piece", kHome);
    // Covers x from -1 to 5, so it contains the drop at 3.5, but its centre is 1.5 away.
    auto& bowl = f.AddJar("Bowl", {2, 0, 0}, {6, 6});
    // Covers x from 4.25 to 4.75, so the drop at 3.5 is outside, but its centre is only 1.0 away.
    // That makes it the nearest target and the only one tested.
    auto& cup = f.AddJar("Cup", {4.5f, 0, 0}, {0.5f, 0.5f});
    f.Start();

    f.Press(carrier.Owner().Position());
    ASSERT_TRUE(carrier.TryPickUp(piece));
    carrier.Owner().SetPosition({3.5f, 0, 0});
    f.Release();

    EXPECT_FALSE(bowl.AlreadyUsed);
    EXPECT_FALSE(cup.AlreadyUsed);
    EXPECT_FALSE(carrier.IsCompleted());

    // Once the cup has had its one piece, the bowl is the nearest free target.
    cup.CanBeUsedOnce = true;
    // With both flags set the cup drops out of the search. The piece is still on the carrier from
    // the miss, so the same release now reaches the bowl without a new pick-up.
    cup.AlreadyUsed = true;
    f.Press(carrier.Owner().Position());
    carrier.Owner().SetPosition({3.5f, 0, 0});
    f.Release();
    EXPECT_TRUE(bowl.AlreadyUsed);
    EXPECT_TRUE(carrier.IsCompleted());
}

TEST(DeliverObjectsToTarget, ASwitchedOffColliderStillTakesPiecesAndStaysOff) {
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    auto& piece = f.AddLoosePiece("piece", {0, 0, 0});
    auto& jar = f.AddJar("Jar", {4, 0, 0});
    auto* collider = jar.Owner().GetComponent<engine::BoxCollider2D>();
    // Switched off before Start and never switched on by the test, so the delivery has to work
    // from a collider that is disabled.
    collider->SetEnabled(false);
    f.Start();
    ASSERT_EQ(jar.Collider.Get(), collider) << "an empty collider field takes the target's own";

    f.Carry({{0, 0, 0}, {4, 0, 0}});

    EXPECT_TRUE(jar.AlreadyUsed);
    EXPECT_FALSE(piece.Owner().ActiveSelf());
    // If the delivery test enables the collider for a moment, it must put it back; otherwise the
    // jar would begin to catch presses.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(carrier.IsCompleted());
}

// Cookies baked on a tray picture; lifting one with the spatula takes it out of the picture and stops
// its step's hint, and delivering it shows its twin in the jar.
TEST(DeliveryReactions, PickUpsLeaveTheTrayPictureAndDeliveriesShowTheirObjects) {
    namespace deliver = game::LevelActions::ActionTypes::Deliver;
    DeliveryFixture f;
    auto& carrier = f.AddCarrier();
    auto& later = f.AddStep(1);
    auto& a = f.AddLoosePiece("a", {0, 0, 0});
    // Two units from the other piece, a squared distance of 4, so the carry to the origin can take
    // only `a`.
    auto& b = f.AddLoosePiece("b", {0, 2, 0});
    auto& jar = f.AddJar("Jar", {4, 0, 0});
    auto& inJar = jar.Owner().CreateChild("CookieInJar");
    inJar.SetActive(false);
    auto& notThisOne = jar.Owner().CreateChild("OtherCookieInJar");
    notThisOne.SetActive(false);

    auto& tray = f.root->CreateChild("Tray");
    auto& trayPicture = tray.AddComponent<engine::SpriteRenderer>(f.Sprite("tray_full").Shared());
    auto& trayComposite = tray.AddComponent<game::Composites::CompositeSprite>();
    trayComposite._spriteRenderer = HandleOf(trayPicture);
    // There is an entry for both pieces and one for none, but none for a single piece. The test
    // passes through all three states.
    trayComposite._combinations = {{{HandleOf(a), HandleOf(b)}, f.Sprite("tray_full")},
                                   {{}, f.Sprite("tray_bare")}};
    // Links each piece to the tray's picture and to the step item whose hint is to stop once the
    // piece is lifted.
    for (engine::SpriteRenderer* piece : {&a, &b}) {
        auto& inPicture =
            piece->Owner().AddComponent<game::LevelActions::DraggableReactions::DraggableCompositePiece>();
        // The template argument is given because the handle is to the base type StepItem, not to
        // the type that AddStep returns.
        inPicture._draggableItem = HandleOf<game::NewScripts::StepItem>(&later);
        inPicture._compositePiece = HandleOf(*piece);
        inPicture._compositeSprite = HandleOf(trayComposite);
    }
    f.root->CreateChild("Take").AddComponent<deliver::TakePieceWhenDelivering>()._deliverObjectsToTarget =
        HandleOf(carrier);
    auto& reaction = jar.Owner().AddComponent<deliver::DeliveryReaction>();
    reaction._deliveryTarget = HandleOf(jar);
    // The entries try two mistakes at once: the first belongs to a piece that is not delivered,
    // and the third repeats `a` with another object. Only the middle one may take effect.
    reaction._toEnableMap = {{HandleOf(b), {HandleOf(&notThisOne)}},
                             {HandleOf(a), {HandleOf(&inJar)}},
                             {HandleOf(a), {HandleOf(&notThisOne)}}};
    auto& done =
        f.AddTarget("Done", {9, 9, 0}).AddComponent<game::LevelActions::ActionReactions::ActionTarget>();
    auto& use = jar.Owner().AddComponent<deliver::UseActionTargetAfterDelivery>();
    use._deliveryTarget = HandleOf(jar);
    use._actionTarget = HandleOf(done);
    f.Start();
    // The tray starts without pieces, so both are added by hand to give the full picture, and the
    // hint is started so that the pick-up has one to stop.
    trayComposite.AddPiece(a);
    trayComposite.AddPiece(b);
    later.StartTip();

    // Lifts `a` and lets it go away from the jar. The pick-up alone must change the tray and stop
    // the hint, before anything is delivered.
    f.Carry({{0, 0, 0}});
    EXPECT_EQ(DragFixture::SpriteName(trayPicture), "tray_full") << "{b} has no picture: the last one stays";
    EXPECT_FALSE(later.IsTipActive());
    EXPECT_FALSE(later.TipTarget);

    // Delivers the piece kept from the first carry; the reactions on the jar respond only now.
    f.Carry({{4, 0, 0}});
    EXPECT_TRUE(inJar.ActiveSelf());
    EXPECT_FALSE(notThisOne.ActiveSelf()) << "only the first entry for the piece counts";
    EXPECT_TRUE(done.AlreadyUsed);

    // With `a` already gone, this takes out the last piece and leaves the empty set, which has an
    // entry of its own and so changes the picture.
    trayComposite.RemovePiece(b);
    EXPECT_EQ(DragFixture::SpriteName(trayPicture), "tray_bare") << "the empty list matches the empty set";
}

}  // namespace
}  // namespace leveltest
