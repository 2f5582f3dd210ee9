// Field declarations driving the JSON form: every value kind, defaults for missing keys, error paths.
#include "engine/core/JsonCodec.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kitchen {

// The enumerators count 0, 1, 2, so the 7 cast in the EnumNames test is a value without a name.
enum class Flavor { Sweet, Sour, Salty };

// Nested record used both alone and as a list element. The defaulted comparison covers both
// members, so a test comparing whole recipes also notices a wrong topping.
struct Topping {
    std::string name = "cream";
    int grams = 10;
    friend bool operator==(const Topping&, const Topping&) = default;
    // Pairs each JSON key with a member pointer; the codec needs no other knowledge of the type.
    // The key texts also form the paths in error messages, as in "toppings[1].grams".
    static constexpr auto Fields() {
        return std::tuple{engine::Field("name", &Topping::name), engine::Field("grams", &Topping::grams)};
    }
};

// One member for each kind of value the codec handles. Many defaults are nonzero, so a field that
// was skipped can be told from one that was zeroed. A new member also needs an entry in Fields(),
// a value in Filled() and a higher key count in the test that expects 18.
struct Recipe {
    bool baked = false;
    int steps = 3;
    int64_t big = 0;
    // An 8-bit unsigned type is a character type in C++, yet here it must be read as a number: 200
    // is accepted and 300 is refused.
    uint8_t level = 1;
    unsigned coins = 0;
    float weight = 1.5f;
    double ratio = 0.25;
    std::string title = "Pie";
    Flavor flavor = Flavor::Sweet;
    glm::vec2 offset{0.0f};
    glm::vec3 position{1, 2, 3};
    engine::Color tint = engine::Color::White();
    std::vector<int> counts;
    std::vector<Topping> toppings;
    std::map<std::string, int> stock;
    // JSON object keys are text, so the enum keys of this map travel as their names.
    std::map<Flavor, float> scores;
    std::optional<int> limit;
    Topping main;
    // Compares floating-point members exactly. The round trip can rely on this because its values,
    // such as 0.125 and -3.5, have exact binary forms.
    friend bool operator==(const Recipe&, const Recipe&) = default;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field("baked", &Recipe::baked),       Field("steps", &Recipe::steps),
                          Field("big", &Recipe::big),           Field("level", &Recipe::level),
                          Field("coins", &Recipe::coins),       Field("weight", &Recipe::weight),
                          Field("ratio", &Recipe::ratio),       Field("title", &Recipe::title),
                          Field("flavor", &Recipe::flavor),     Field("offset", &Recipe::offset),
                          Field("position", &Recipe::position), Field("tint", &Recipe::tint),
                          Field("counts", &Recipe::counts),     Field("toppings", &Recipe::toppings),
                          Field("stock", &Recipe::stock),       Field("scores", &Recipe::scores),
                          Field("limit", &Recipe::limit),       Field("main", &Recipe::main)};
    }
};

}  // namespace kitchen

// Supplies the names for both directions of enum conversion. The error text for an unknown name
// lists them in this order.
ENGINE_ENUM_NAMES(kitchen::Flavor, Sweet, Sour, Salty)

namespace {

using engine::FieldError;
using engine::Json;
using kitchen::Flavor;
using kitchen::Recipe;
using kitchen::Topping;

// Gives every field a value other than its default, so a field that is lost on writing or reading
// makes the round trip comparison fail.
Recipe Filled() {
    Recipe r;
    r.baked = true;
    r.steps = -4;
    // Needs more than 32 bits, so a path through int would lose it. The shift starts from int64_t
    // because shifting a 32-bit int by 40 is undefined.
    r.big = int64_t{1} << 40;
    r.level = 200;
    // Above the largest int, 2147483647, but within 32 unsigned bits, so reading it through a
    // signed int would not work.
    r.coins = 4000000000u;
    r.weight = 0.125f;
    r.ratio = -3.5;
    // The inner quotes have to be escaped in JSON text.
    r.title = "Tarte \"aux\" pommes";
    r.flavor = Flavor::Sour;
    r.offset = {0.5f, -1};
    r.position = {4, 5, -6};
    r.tint = engine::Color{1, 0.5f, 0, 0.25f};
    r.counts = {3, 1, 2};
    r.toppings = {Topping{"nuts", 4}, Topping{"honey", 7}};
    r.stock = {{"flour", 2}, {"egg", 6}};
    r.scores = {{Flavor::Salty, 0.5f}, {Flavor::Sweet, 1}};
    r.limit = 12;
    r.main = Topping{"jam", 30};
    return r;
}

TEST(JsonCodec, EveryValueKindSurvivesARoundTrip) {
    const Recipe original = Filled();
    Json j = engine::ToJson(original);
    // Starts from the defaults, not from a copy of the original, so only what was read can make
    // the two equal.
    Recipe back;
    engine::FromJson(j, back);
    EXPECT_EQ(back, original);
    // Also through the binary form the saves use.
    Recipe fromCbor;
    engine::FromJson(Json::from_cbor(Json::to_cbor(j)), fromCbor);
    EXPECT_EQ(fromCbor, original);
}

TEST(JsonCodec, WritesNamesForEnumsArraysForVectorsAndNullForAnEmptyOptional) {
    Recipe r = Filled();
    // An empty optional is written as null and its key is not left out, which is why the count
    // below is still 18.
    r.limit.reset();
    Json j = engine::ToJson(r);
    EXPECT_EQ(j["flavor"], "Sour");
    EXPECT_EQ(j["offset"], Json::parse("[0.5, -1.0]"));
    EXPECT_EQ(j["scores"], Json::parse(R"({"Salty": 0.5, "Sweet": 1.0})"));
    EXPECT_EQ(j["tint"], Json::parse(R"({"r": 1.0, "g": 0.5, "b": 0.0, "a": 0.25})"));
    EXPECT_TRUE(j["limit"].is_null());
    EXPECT_EQ(j["toppings"][1], Json::parse(R"({"name": "honey", "grams": 7})"));
    EXPECT_EQ(j.size(), 18u) << "one key per declared field";
}

TEST(JsonCodec, MissingKeysKeepTheDefaults) {
    Recipe r;
    // Reading changes only what the JSON names, inside nested records too: "main" is updated in
    // place and not replaced by a fresh Topping.
    engine::FromJson(Json::parse(R"({"steps": 9, "main": {"grams": 1}, "position": [7, 8]})"), r);
    Recipe expected;
    expected.steps = 9;
    expected.main.grams = 1;        // name keeps "cream"
    expected.position = {7, 8, 3};  // a shorter array keeps z
    EXPECT_EQ(r, expected);
}

TEST(JsonCodec, ColourFromHexText) {
    Recipe r;
    // Eight digits are read as red, green, blue, alpha; the last pair, hex 80, is 128.
    engine::FromJson(Json::parse(R"({"tint": "#ff000080"})"), r);
    EXPECT_EQ(r.tint, engine::Color::FromBytes(255, 0, 0, 128));
    // Six digits mean full alpha. The same recipe is used again on purpose: its alpha was 128, so
    // 255 shows that the short form sets alpha and does not keep the old one.
    engine::FromJson(Json::parse(R"({"tint": "#00FF00"})"), r);
    EXPECT_EQ(r.tint, engine::Color::FromBytes(0, 255, 0, 255));
}

// The path must match exactly, while the problem needs only to contain the given fragment.
struct ErrorCase {
    const char* json;
    const char* path;
    const char* problem;  // a fragment of the problem text
    // Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its
    // JSON.
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.json; }
};

class JsonCodecErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonCodecErrors, NameTheFieldPathAndTheProblem) {
    const auto& tc = GetParam();
    Recipe r;
    // A try block is used because the exception's contents are checked. Malformed JSON in a case
    // would throw the parser's own exception, which this handler does not catch, so the test would
    // fail.
    try {
        engine::FromJson(Json::parse(tc.json), r);
        FAIL() << "expected a FieldError for " << tc.json;
    } catch (const FieldError& e) {
        EXPECT_EQ(e.Path(), tc.path);
        EXPECT_NE(e.Problem().find(tc.problem), std::string::npos) << e.Problem();
        // The message is built from the two parts, for example: field 'level': number out of
        // range.
        EXPECT_EQ(std::string(e.what()), "field '" + std::string(tc.path) + "': " + e.Problem());
    }
}

// Range limits follow the member's type: 300 is above 255 for the 8-bit level, and 1e39 is above
// the largest float, about 3.4e38, though it parses as a double. Paths use a dot for record
// members and map keys and a zero-based index for elements, so a fault in the second topping is at
// toppings[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonCodecErrors,
    ::testing::Values(ErrorCase{R"({"steps": "many"})", "steps", "expected a whole number, got a text"},
                      ErrorCase{R"({"steps": 2.5})", "steps", "expected a whole number, got a number"},
                      ErrorCase{R"({"steps": 99999999999})", "steps", "number out of range"},
                      ErrorCase{R"({"level": 300})", "level", "number out of range"},
                      ErrorCase{R"({"coins": -1})", "coins", "number out of range"},
                      ErrorCase{R"({"weight": 1e300})", "weight", "number out of range"},
                      ErrorCase{R"({"baked": 1})", "baked", "expected a bool, got a whole number"},
                      ErrorCase{R"({"title": null})", "title", "expected a text, got null"},
                      ErrorCase{R"({"flavor": "Bitter"})", "flavor",
                                "unknown value \"Bitter\" (expected one of Sweet, Sour, Salty)"},
                      ErrorCase{R"({"toppings": [{"name": "a"}, {"grams": "x"}]})", "toppings[1].grams",
                                "expected a whole number"},
                      ErrorCase{R"({"position": [1, "b"]})", "position[1]", "expected a number, got a text"},
                      ErrorCase{R"({"position": [1, 1e39]})", "position[1]", "number out of range"},
                      ErrorCase{R"({"position": [1]})", "position", "expected an array of 2 to 3 numbers"},
                      ErrorCase{R"({"tint": "#12"})", "tint", "expected a colour"},
                      ErrorCase{R"({"tint": {"r": "x"}})", "tint.r", "expected a number"},
                      ErrorCase{R"({"scores": {"Umami": 1}})", "scores.Umami", "unknown key"},
                      ErrorCase{R"({"stock": {"flour": true}})", "stock.flour",
                                "expected a whole number, got a bool"},
                      ErrorCase{R"({"main": 3})", "main", "expected an object"},
                      ErrorCase{R"({"counts": {}})", "counts", "expected a list, got an object"}));

TEST(JsonCodec, AFailedListReadLeavesTheListAsItWas) {
    Recipe r;
    r.counts = {1, 2};
    // The 5 is valid and comes before the failing "x", so storing elements straight into the field
    // would leave it changed when the exception leaves.
    EXPECT_THROW(engine::FromJson(Json::parse(R"({"counts": [5, "x"]})"), r), FieldError);
    EXPECT_EQ(r.counts, (std::vector<int>{1, 2}));
}

TEST(JsonCodec, StrictReadingRefusesUnknownKeysAndLenientReadingIgnoresThem) {
    const Json j = Json::parse(R"({"steps": 5, "bogus": 1})");
    Recipe lenient;
    engine::FromJson(j, lenient);
    EXPECT_EQ(lenient.steps, 5);

    // Strictness is chosen per read through the context; the call above passes none and gets the
    // lenient behaviour.
    engine::JsonReadContext strict;
    strict.strict = true;
    Recipe r;
    try {
        engine::FromJson(j, r, strict);
        FAIL() << "expected a FieldError";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.Path(), "bogus");
        EXPECT_EQ(e.Problem(), "unknown field");
    }
}

// A record with rules, as a save file might hold it after the rules were added.
struct Portion {
    std::string dish;
    float share = 0.5f;
    static constexpr auto Fields() {
        // The rules are attached to the field declarations, so they travel with the type and not
        // with the caller.
        return std::tuple{engine::Field("dish", &Portion::dish).Required(),
                          engine::Field("share", &Portion::share).Range(0, 1)};
    }
};

TEST(JsonCodec, OnlyStrictReadingKeepsTheFieldsRules) {
    // Breaks both rules at once, with no dish and a share above 1, and the lenient read still
    // accepts it.
    const Json j = Json::parse(R"({"share": 2})");
    Portion lenient;
    engine::FromJson(j, lenient);
    EXPECT_EQ(lenient.share, 2.0f) << "a save is read as it is";

    engine::JsonReadContext strict;
    strict.strict = true;
    // The first text breaks two rules, and the error names dish, which is declared first. In the
    // last one share is 0, a permitted end of the range, so only the empty dish can be at fault.
    for (auto [text, path, problem] :
         {std::tuple{R"({"share": 2})", "dish", "required, but not given"},
          std::tuple{R"({"dish": "soup", "share": 2})", "share", "2 is outside the range 0..1"},
          std::tuple{R"({"dish": "", "share": 0})", "dish", "required, but empty"}}) {
        Portion r;
        try {
            engine::FromJson(Json::parse(text), r, strict);
            // Records the failure and lets the loop go on to the remaining texts, where FAIL would
            // return from the test.
            ADD_FAILURE() << text << " was read";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.Path(), path) << text;
            EXPECT_EQ(e.Problem(), problem) << text;
        }
    }
    Portion edge;
    engine::FromJson(Json::parse(R"({"dish": "soup", "share": 1})"), edge, strict);
    EXPECT_EQ(edge.share, 1.0f) << "the ends of the range are within it";
}

TEST(EnumNames, ByNameIgnoringCaseOnRequest) {
    EXPECT_EQ(engine::EnumToString(Flavor::Salty), "Salty");
    // A value without a name is written as its number.
    EXPECT_EQ(engine::EnumToString(static_cast<Flavor>(7)), "7");
    EXPECT_EQ(engine::EnumFromString<Flavor>("Sour"), Flavor::Sour);
    // Case matters unless the second argument is true.
    EXPECT_EQ(engine::EnumFromString<Flavor>("sour"), std::nullopt);
    EXPECT_EQ(engine::EnumFromString<Flavor>("sOUR", true), Flavor::Sour);
    // Ignoring case does not let empty text match a name.
    EXPECT_EQ(engine::EnumFromString<Flavor>("", true), std::nullopt);
}

}  // namespace
