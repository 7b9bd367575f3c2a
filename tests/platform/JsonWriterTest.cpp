/*
 * Checks the text that JsonWriter builds from chained calls, for single numbers and for a nested
 * object, and that CompactJson takes the layout out again.
 */
#include "platform/JsonWriter.h"

#include <gtest/gtest.h>

namespace cinderline {
namespace {

std::string TextOf(const auto& value) {
    return JsonWriter().Write(value).Text();
}

TEST(JsonWriter, WritesRealsInTheirOwnShortestFormWithAFraction) {
    EXPECT_EQ(TextOf(0.0F), "0.0");
    // Widened to double before the digits are chosen, this float would come out as
    // 4.989999771118164.
    EXPECT_EQ(TextOf(4.99F), "4.99");
    EXPECT_EQ(TextOf(-1.0), "-1.0");
    EXPECT_EQ(TextOf(100000.0F), "100000.0");
    EXPECT_EQ(TextOf(4.0 / 3), "1.3333333333333333");
}

TEST(JsonWriter, IndentsAndCompactsWithoutTouchingTexts) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject().Member("a b", "\"c\" \n\\").Key("none").BeginArray().EndArray();
    json.Key("list").BeginArray().Write(1).Write(nullptr).EndArray().EndObject();

    EXPECT_EQ(json.Text(), R"({
  "a b": "\"c\" \n\\",
  "none": [],
  "list": [
    1,
    null
  ]
})");
    // Whitespace goes only outside the quotes: the space in "a b" and the one after the escaped
    // quote stay.
    EXPECT_EQ(CompactJson(json.Text()), R"({"a b":"\"c\" \n\\","none":[],"list":[1,null]})");
}

} // namespace
} // namespace cinderline
