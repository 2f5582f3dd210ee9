/*
 * Puts the binary and the JSON serializer through the same checks, to show that they agree on what
 * a record becomes and on how bad input fails. Tests loop over the forms, turn a record into text
 * and back, and compare fields. Where the stored shape matters, the text is decoded independently,
 * so a mistake made alike in writing and reading cannot hide. Other tests feed hand-made values
 * through SerializeValue to reach input that saving a record would not produce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordExpectations.h"
#include "engine/core/Base64.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SaveLoad/SaveDataKeysProvider.h"

namespace {

using namespace saveload_test;
using engine::Json;
using game::SaveLoad::BinaryObjectSerializer;
using game::SaveLoad::JsonObjectSerializer;
using game::SaveLoad::Contracts::ISerializer;

struct Form {
    // Goes into the failure messages, since the same checks run for both forms and a line number
    // alone would not tell them apart.
    const char* name;
    std::shared_ptr<ISerializer> serializer;
    // The stored value inside a text of this form, read without the serializer under test.
    Json (*valueOf)(const std::string& text);
};

// Makes new serializers at each call, so no state passes from one test to another through them.
// The two lambdas undo the encodings: Base64 around CBOR for the binary form, plain JSON text for
// the other. They capture nothing, which is what lets them convert to the plain function pointer
// in Form.
std::vector<Form> Forms() {
    return {{"binary", std::make_shared<BinaryObjectSerializer>(),
             [](const std::string& text) { return Json::from_cbor(engine::Base64Decode(text)); }},
            {"json", std::make_shared<JsonObjectSerializer>(),
             [](const std::string& text) { return Json::parse(text); }}};
}

template <class TData>
std::shared_ptr<TData> RoundTrip(ISerializer& serializer, const TData& record) {
    // The record type has to be named here, because the text passed in does not tell the compiler
    // which type to return.
    auto back = serializer.Deserialize<TData>(serializer.Serialize(record));
    EXPECT_NE(back.get(), nullptr);
    EXPECT_NE(back.get(), &record) << "a load makes a fresh record";
    return back;
}

TEST(Serializers, RoundTripProgressWithAndWithoutACalendarDay) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto record = SampleProgress();
        ExpectSameProgress(*RoundTrip(*form.serializer, *record), *record);

        // An absent day must come back as absent, not as some default date.
        record->LastDailyRewardDay.reset();
        auto back = RoundTrip(*form.serializer, *record);
        EXPECT_FALSE(back->LastDailyRewardDay.has_value());
        ExpectSameProgress(*back, *record);
    }
}

TEST(Serializers, RoundTripTutorialsKeyedByTheirType) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto record = SampleTutorials();
        EXPECT_EQ(RoundTrip(*form.serializer, *record)->TutorialsCompleted, record->TutorialsCompleted);
        // Looks at the stored value, because the round trip alone would also pass if the map were
        // keyed by numbers. Renaming a tutorial type therefore changes the file format.
        Json stored = form.valueOf(form.serializer->Serialize(*record));
        EXPECT_EQ(stored["TutorialsCompleted"]["Spoon"], true) << "keys are the type names";
    }
}

TEST(Serializers, RoundTripReviewSettingsAndCommunity) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto review = RoundTrip(*form.serializer, *SampleReview());
        EXPECT_TRUE(review->NeverShowRateUs);
        EXPECT_EQ(review->PopupLastShownLevel, 4);

        auto settings = RoundTrip(*form.serializer, *SampleSettings());
        EXPECT_FALSE(settings->Sound.Value());
        EXPECT_TRUE(settings->Music.Value());

        auto community = RoundTrip(*form.serializer, *SampleCommunity());
        EXPECT_EQ(community->InviteFriendsPopupLastShownLevel, 2);
        EXPECT_TRUE(community->HideInviteFriendsHudButton.Value());
        EXPECT_FALSE(community->HideDiscordHudButton.Value());
    }
}

TEST(Serializers, RoundTripResourcesWithPendingTransactionsWhole) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto record = SampleResources();
        auto back = RoundTrip(*form.serializer, *record);
        ExpectSameResources(*back, *record);
        ASSERT_EQ(back->PendingTransactions.size(), 4u);
        // The position in the list counts as well: entry 1 must still be the withdrawal of 5
        // coins. Its amount stays positive, and the type alone says that it is taken away.
        const ResourceTransaction& withdraw = back->PendingTransactions[1];
        EXPECT_EQ(withdraw.Type(), ResourceTransactionType::Withdraw);
        EXPECT_EQ(withdraw.Resource(), ResourceType::Coin);
        EXPECT_EQ(withdraw.Amount(), 5);
    }
}

TEST(Serializers, StoreTheReactiveValueAloneAndNeverTheVersion) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto settings = SampleSettings();
        int calls = 0;
        // Subscribes to the original, so the counter would move if the change made to the loaded
        // copy below reached it.
        settings->Music.AddValueChanged([&] { ++calls; });
        Json stored = form.valueOf(form.serializer->Serialize(*settings));
        // Comparing the whole object also rules out additional members: a reactive value is stored
        // as a bare bool under its field's name.
        EXPECT_EQ(stored, (Json{{"Sound", false}, {"Music", true}}));

        auto back = form.serializer->Deserialize<SettingsData>(form.serializer->Serialize(*settings));
        back->Music.SetValue(false);
        EXPECT_EQ(calls, 0) << "a record read back has no subscribers";

        // The records do have a version, as the next test reads it, but it must not appear among
        // the stored members.
        for (const Json& value : {stored, form.valueOf(form.serializer->Serialize(*SampleProgress())),
                                  form.valueOf(form.serializer->Serialize(*SampleResources()))})
            EXPECT_FALSE(value.contains("Version")) << value.dump();
    }
}

TEST(Serializers, AFreshRecordHoldsTheDefaults) {
    // A new holder already owns all six records, so they can be read without assigning anything
    // first.
    game::SaveLoad::Data::SaveDataHolder holder;
    EXPECT_TRUE(holder.ProgressData->IsFirstLaunch);
    EXPECT_EQ(holder.ProgressData->Level, 0);
    EXPECT_EQ(holder.ProgressData->DailyRewardsTaken, 0);
    EXPECT_FALSE(holder.ProgressData->LastDailyRewardDay.has_value());
    EXPECT_FALSE(holder.ProgressData->HintUsed);
    EXPECT_TRUE(holder.TutorialData->TutorialsCompleted->empty());
    EXPECT_FALSE(holder.ReviewData->NeverShowRateUs);
    EXPECT_EQ(holder.ReviewData->PopupLastShownLevel, -1);
    EXPECT_TRUE(holder.SettingsData->Sound.Value());
    EXPECT_TRUE(holder.SettingsData->Music.Value());
    EXPECT_EQ(holder.CommunityData->InviteFriendsPopupLastShownLevel, -1);
    EXPECT_FALSE(holder.CommunityData->HideInviteFriendsHudButton.Value());
    EXPECT_FALSE(holder.CommunityData->HideDiscordHudButton.Value());
    EXPECT_TRUE(holder.ResourcesData->Resources.empty());
    EXPECT_TRUE(holder.ResourcesData->PendingTransactions.empty());
    EXPECT_TRUE(holder.ResourcesData->NextFreeClaimDateTime.empty());
    EXPECT_FALSE(holder.ResourcesData->IsHintActive.Value());
    // The list's type is spelled out because the six pointers have different types, and the common
    // base could not be deduced from them.
    for (const game::SaveLoad::Contracts::ISaveData* record :
         std::initializer_list<const game::SaveLoad::Contracts::ISaveData*>{
             holder.ProgressData.get(), holder.TutorialData.get(), holder.ReviewData.get(),
             holder.SettingsData.get(), holder.CommunityData.get(), holder.ResourcesData.get()})
        EXPECT_EQ(record->Version(), 1);
}

TEST(Serializers, MissingMembersKeepTheirDefaultsAndNullIsNoRecord) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        // An empty object is a record with no members stored, unlike null, which is no record at
        // all. The first loads with defaults and the second gives a null pointer.
        auto tutorials =
            form.serializer->Deserialize<TutorialData>(form.serializer->SerializeValue(Json::object()));
        ASSERT_NE(tutorials, nullptr);
        // The map is optional, so it could come back unset. It must be present and empty, since
        // code such as the tests above dereferences it without asking.
        ASSERT_TRUE(tutorials->TutorialsCompleted.has_value());
        EXPECT_TRUE(tutorials->TutorialsCompleted->empty()) << "a file without the map loads an empty one";

        // A member that is not among the record's fields is ignored and does not fail the load;
        // the field left out keeps its default of -1.
        auto review =
            form.serializer->Deserialize<ReviewData>(form.serializer->SerializeValue(Json{{"Version", 9}}));
        EXPECT_EQ(review->PopupLastShownLevel, -1);

        EXPECT_EQ(form.serializer->Deserialize<ProgressData>(form.serializer->SerializeValue(nullptr)),
                  nullptr);
    }
}

TEST(Serializers, ValuesThatDoNotFitTheRecordFailWithTheField) {
    struct Case {
        Json value;
        const char* message;
    };
    // These messages need only be part of the exception's text. 4294967296 is 2 to the power of
    // 32: cut down to 32 bits it would become 0, a valid level, so it must be refused and not
    // narrowed. A fraction such as 1.5 is refused too, not rounded.
    const std::vector<Case> cases = {
        {Json{{"Level", "three"}}, "field 'Level': expected a whole number, got a text"},
        {Json{{"Level", 1.5}}, "field 'Level': expected a whole number, got a number"},
        {Json{{"Level", 4294967296LL}}, "field 'Level': number out of range"},
        {Json{{"LastDailyRewardDay", 3}}, "field 'LastDailyRewardDay': expected a text"},
        {Json::array({1, 2}), "expected an object, got a list"},
        {Json(true), "expected an object, got a bool"},
    };
    for (const Form& form : Forms()) {
        for (const Case& c : cases) {
            try {
                form.serializer->Deserialize<ProgressData>(form.serializer->SerializeValue(c.value));
                ADD_FAILURE() << form.name << ": " << c.value.dump() << " loaded";
            } catch (const engine::FieldError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
        // A name outside the known resources or transaction types fails the load of the whole
        // record; the entry is not skipped, so nothing is lost silently.
        EXPECT_THROW(form.serializer->Deserialize<ResourcesData>(
                         form.serializer->SerializeValue(Json{{"Resources", {{"Diamond", 3}}}})),
                     engine::FieldError);
        EXPECT_THROW(form.serializer->Deserialize<ResourcesData>(form.serializer->SerializeValue(
                         Json{{"PendingTransactions", {{{"_type", "Refund"}}}}})),
                     engine::FieldError);
    }
}

TEST(Serializers, TextOfTheWrongFormFailsTheLoad) {
    BinaryObjectSerializer binary;
    JsonObjectSerializer json;
    std::string binaryText = binary.Serialize(*SampleProgress());
    std::string jsonText = json.Serialize(*SampleProgress());
    // The inputs fail at different layers. JSON text and the sentence are not Base64. Cutting four
    // characters, one whole Base64 group, leaves a valid length, so the CBOR inside is what ends
    // early. AAAA is well-formed Base64, so only the bytes it holds can be refused.
    for (const std::string& bad : {std::string(), jsonText, binaryText.substr(0, binaryText.size() - 4),
                                   std::string("not base64 at all"), std::string("AAAA")}) {
        EXPECT_THROW(binary.Deserialize<ProgressData>(bad), engine::FormatException) << bad;
    }
    // Half of a JSON text has lost its closing brace, so it must fail as incomplete and not load
    // the fields read so far.
    for (const std::string& bad : {std::string(), binaryText, jsonText.substr(0, jsonText.size() / 2)}) {
        EXPECT_THROW(json.Deserialize<ProgressData>(bad), engine::FormatException) << bad;
    }
}

TEST(Serializers, TheAsynchronousFormsHaveTheirAnswerAtOnce) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        auto review = SampleReview();
        // The work is done during the call, so the result can be read at once, without a world or
        // a frame to drive the task.
        engine::Task<std::string> text = form.serializer->SerializeAsync(*review);
        ASSERT_TRUE(text.IsSucceeded());
        EXPECT_EQ(text.Result(), form.serializer->Serialize(*review));
        engine::Task<std::shared_ptr<ReviewData>> back =
            form.serializer->DeserializeAsync<ReviewData>(text.Result());
        ASSERT_TRUE(back.IsSucceeded());
        EXPECT_EQ(back.Result()->PopupLastShownLevel, 4);
        // Bad text throws from the call and does not come back as a faulted task, so a caller has
        // to guard the call and not only the wait.
        EXPECT_THROW((void)form.serializer->DeserializeAsync<ReviewData>("{not valid"),
                     engine::FormatException)
            << "refused at the call";
    }
}

TEST(Serializers, TheBinaryFormIsOneLineOfPaddedStandardBase64) {
    std::string text = BinaryObjectSerializer().Serialize(*SampleResources());
    // Padding fills the last group up to four characters: 5 bytes need 7 characters and one equals
    // sign, 8 in all. The search below finds any character outside the alphabet, which includes
    // line breaks.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

}  // namespace
