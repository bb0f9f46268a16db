/*
 * Sends JSON text through the reader and back through the writer, so one comparison covers both.
 * Sound text must return unchanged, broken text loses or repairs just the broken parts, and
 * nesting past the limit fails as a whole. For random text there is no expected result, so the
 * test asks that a second pass changes nothing.
 */
#include <random>

#include "remote/json/custom_json_utility.h"
#include "tests/support/world_test.h"

namespace Tolmark::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using JsonTest = test::WorldTest;

std::string Rewritten(std::string_view json) {
    return CustomJsonUtility::DictionaryToJson(CustomJsonUtility::JsonToDictionary(json));
}

TEST_F(JsonTest, WritesSoundTextBackUnchanged) {
    // Escapes come back as they were written, neither decoded nor added, and a bracket inside a
    // string must not close the list around it.
    for (const char* json : {"{}", R"({"s":"x\"y","t":"\\","u":"\u06cc سلام"})",
                             R"({"n":-2147483648,"f":1.5,"g":0.1,"t":true,"u":false,"z":null})",
                             R"({"o":{"l":[1,[],{},"]"]},"small":0.0000001,"large":10000000000.0})"}) {
        EXPECT_EQ(Rewritten(json), json);
    }
    EXPECT_EQ(CustomJsonUtility::SerializeValue(JsonList{0.25, JsonRecord{R"({"a":1})"}}), R"([0.25,{"a":1}])");
}

TEST_F(JsonTest, SkipsWhatItCannotRead) {
    // The outer braces may be missing. What follows a number cut short counts as an element of its
    // own in a list, so [1e] gives 1 and null, while in an object it is skipped. A repeated key
    // takes the later value but keeps its first place.
    const std::pair<const char*, const char*> cases[] = {
        {"", "{}"},
        {R"("a":1,"b":2)", R"({"a":1,"b":2})"},
        {" \n{\"a\" 1, \"b\"\u00A0:\t[ 1 , 2 ] } ", R"({"a":1,"b":[1,2]})"},
        {R"({"a"::1,,,"b":2})", R"({"a":1,"b":2})"},
        {R"({"big":12345678901,"dash":-,"fa":۱۲,"dot":1.})", R"({"big":"12345678901","dash":"-","fa":"۱۲","dot":1.0})"},
        {R"({"l":[1e,2E+,3e-x],"m":[,1]})", R"({"l":[1,null,2,null,3,null],"m":[null,1]})"},
        {R"({"o":{"a":1e},"p":{"a":1e+},"q":{"a":2E-x},"b":2})", R"({"o":{"a":1},"p":{"a":1},"q":{"a":2},"b":2})"},
        {R"({"d":1,"x":3,"d":2})", R"({"d":2,"x":3})"},
        {R"({"w":trueish,"v":may "be","p":.5})", R"({"w":true,"v":null,"p":null})"},
        {R"({"o":{"a"}})", R"({"o":{"a":null}})"},
        {R"({"a"})", "{}"},
        {R"({"b":2,"a":"abc\)", R"({"b":2,"a":null})"},
        {R"({"o":{"a":[1},"b":2})", R"({"o":{"a":[1]},"b":2})"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Rewritten(json), expected) << json;
}

TEST_F(JsonTest, ReadsExponentsAsFloatsThatFitOrElseAsText) {
    // A float ends near 3.4e38, so 1.23e47 stays text, and so does 1e-46, which would round to
    // zero; 0e999 really is zero and stays a number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"o":{"rate":1e-7},"after":7})", R"({"o":{"rate":0.0000001},"after":7})"},
        {R"({"e":1e5,"p":1e-05,"E":-2.5E+3,"z":0e999,"point":1.e1})",
         R"({"e":100000.0,"p":0.00001,"E":-2500.0,"z":0.0,"point":10.0})"},
        {R"({"l":[1.23e47,-1e39,1e-46,1e۵],"k":2})", R"({"l":["1.23e47","-1e39","1e-46","1e۵"],"k":2})"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Rewritten(json), expected) << json;
    const JsonMap map = CustomJsonUtility::JsonToDictionary(R"({"t":1.4e-45})");
    const JsonValue* tiny = map.Find("t");
    ASSERT_TRUE(tiny && std::holds_alternative<float>(*tiny));
    EXPECT_EQ(std::get<float>(*tiny), std::numeric_limits<float>::denorm_min());
}

TEST_F(JsonTest, GivesUpPast256Levels) {
    // The outer object is the first level, so 256 levels take 255 brackets.
    const auto nested = [](std::size_t levels) {
        return R"({"a":1,"b":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_EQ(Rewritten(nested(256)), nested(256));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    for (const std::size_t levels : {257, 1'000'000}) {
        EXPECT_EQ(Rewritten(nested(levels)), "{}");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to parse JSON to dictionary: ")));
    }
}

TEST_F(JsonTest, AnyRubbishEndsAndIsStableOnceWritten) {
    const char* pieces[] = {"{", "}", "[", "]", "\"", "\"k\"", ":", ",", " ", "\\", "-", ".", "7", "۷", "true", "\xd8"};
    // The fixed seed repeats the same texts in each run, so a failure can be reproduced. The last
    // piece is half of a two-byte UTF-8 letter.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (auto count = random() % 24; count > 0; --count) text += pieces[random() % std::size(pieces)];
        const std::string once = Rewritten(text);
        ASSERT_EQ(Rewritten(once), once) << text;
    }
}

}
}
