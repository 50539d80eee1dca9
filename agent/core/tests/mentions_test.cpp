#include "agent/core/mentions.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using Mentions::Range;
using MentionSpan = Mentions::Span;

const MentionRef kBlue{"b1", "Blue"};
const MentionRef kBlueFox{"b2", "Blue Fox"};

TEST(MentionSpans, LongerNamesWinAndBoundariesAreNameCharacters) {
  struct Case {
    const char* text;
    std::vector<MentionRef> refs;
    std::vector<MentionSpan> spans;
  };
  const Case cases[] = {
      {"hi @Blue Fox and @Blue", {kBlue, kBlueFox}, {{{3, 12}, 1}, {{17, 22}, 0}}},
      {"@Bluebell", {kBlue}, {}},
      {"x@Blue", {kBlue}, {}},
      {"(@Blue)", {kBlue}, {{{1, 6}, 0}}},
      {"@Blue_", {kBlue}, {}},
      {"@Blue\u0301", {kBlue}, {}},  // a combining mark joins the last letter
      {"@blue", {kBlue}, {}},
      {"no at sign", {kBlue}, {}},
      {"@Blue", {}, {}},
      {"@Blue", {{"e", ""}}, {}},
      // Emoji and right-to-left text around and inside names.
      {"\U0001F44B\U0001F3FD @Blue!", {kBlue}, {{{2, 7}, 0}}},
      {"\u0634\u0643\u0631\u0627 @\u0633\u0627\u0631\u0629 \u2764\uFE0F",
       {{"s", "\u0633\u0627\u0631\u0629"}},
       {{{5, 10}, 0}}},
      {"@\U0001F525Fire\U0001F525 ok", {{"f", "\U0001F525Fire\U0001F525"}}, {{{0, 7}, 0}}},
      // A name written decomposed matches a text written composed.
      {"hey @Ame\u0301lie", {{"a", "Am\u00E9lie"}}, {{{4, 11}, 0}}},
      // Devanagari: the vowel sign is a spacing mark, so it counts as a name character.
      {"@\u0930\u093E\u092E\u093E", {{"r", "\u0930\u093E\u092E"}}, {}},
      {"@\u0930\u093E\u092E \u091C\u0940", {{"r", "\u0930\u093E\u092E"}}, {{{0, 3}, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Mentions::spans(c.text, c.refs), c.spans) << c.text;
}

TEST(MentionSpans, SameNameMapsToReferencesInTurn) {
  const std::vector<MentionRef> refs{{"u1", "Sam"}, {"u2", "Sam"}};
  const auto found = Mentions::spans("@Sam @Sam @Sam", refs);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].index, 0u);
  EXPECT_EQ(found[1].index, 1u);
  EXPECT_EQ(found[2].index, 1u);
}

TEST(MentionQuery, WhatIsTypedAtTheCaret) {
  struct Case {
    std::string text;
    std::size_t caret;
    std::optional<Mentions::Query> query;
  };
  const std::string forty(40, 'a');
  const std::string fortyOne(41, 'a');
  const Case cases[] = {
      {"hey @", 5, Mentions::Query{{4, 5}, ""}},
      {"hey @ jo", 8, std::nullopt},
      {"hey@jo", 6, std::nullopt},
      {"@blue f", 7, Mentions::Query{{0, 7}, "blue f"}},
      {"@bl\nue", 6, std::nullopt},
      {"@bl\r\nue", 6, std::nullopt},
      {"hi @bl there", 6, Mentions::Query{{3, 6}, "bl"}},
      {"@" + forty, 41, Mentions::Query{{0, 41}, forty}},
      {"@" + fortyOne, 42, std::nullopt},
      {"@x", 0, std::nullopt},
      {"@x", 3, std::nullopt},
      {"no query", 8, std::nullopt},
      {"\U0001F600 @\u00E9\U0001F600", 5, Mentions::Query{{2, 5}, "\u00E9\U0001F600"}},
      {"\u0645\u0631\u062D\u0628\u0627 @\u0633", 8, Mentions::Query{{6, 8}, "\u0633"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Mentions::query(c.text, c.caret), c.query) << c.text;
}

TEST(MentionAnswers, PrefixOfTheNameOrAWordIgnoringCaseAndDiacritics) {
  struct Case {
    const char* query;
    const char* name;
    bool answers;
  };
  const Case cases[] = {
      {"", "Anyone", true},
      {" \t", "Anyone", true},
      {"  fox ", "Blue Fox", true},
      {"BLUE F", "Blue Fox", true},
      {"ela", "\u00C9lan Park", true},
      {"ela", "Blue Fox", false},
      {"par", "\u00C9lan Park", true},
      {"lue", "Blue Fox", false},
      {"\u00FC", "Ulla", true},
      {"\u0633\u0627", "\u0633\u0627\u0631\u0629", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mentions::answers(c.query, c.name), c.answers) << c.query << " / " << c.name;
  }
}

TEST(MentionInsert, ReplacesTheQueryAndReusesAFollowingSpace) {
  const auto done = Mentions::insert("Blue Fox", {{3, 6}, "bl"}, "hi @bl there");
  EXPECT_EQ(done.text, "hi @Blue Fox there");
  EXPECT_EQ(done.caret, 13u);
  const auto atEnd = Mentions::insert("\u0633\u0627\u0631\u0629", {{2, 3}, ""}, "\U0001F44B @");
  EXPECT_EQ(atEnd.text, "\U0001F44B @\u0633\u0627\u0631\u0629 ");
  EXPECT_EQ(atEnd.caret, 8u);
}

TEST(MentionWholeName, ADeletionIntoAMentionTakesItAll) {
  const std::vector<std::string> names{"Blue Fox"};
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox!", "hi @Blue Fo!", names), "hi !");
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox!", "hi !", names), std::nullopt);
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox!", "hi @Blue Fox!!", names), std::nullopt);
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox!", "hi @Blue Fox", names), std::nullopt);
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox!", "hi @Blue Fo!", {}), std::nullopt);
  EXPECT_EQ(Mentions::wholeName("hi @Blue Fox", "hi @ue Fox", names), "hi ");
  // Two deletions at once are not one stretch.
  EXPECT_EQ(Mentions::wholeName("a @Blue Fox b", "@Blue Fo b", names), std::nullopt);
  // A selection across two mentions widens to both.
  EXPECT_EQ(Mentions::wholeName("@Blue Fox and @Blue Fox", "@Blue Fox", names), std::nullopt);
  EXPECT_EQ(Mentions::wholeName("@Blue Fox, @Blue Fox!", "@Blue Fo@Blue Fox!", names),
            "@Blue Fox!");
  // Characters, not bytes: an emoji after the name is one character.
  EXPECT_EQ(Mentions::wholeName("@Blue Fox\U0001F98A", "@Blue Fo\U0001F98A", names), "\U0001F98A");
}

TEST(MentionToSend, EachUserOnceAtMostThreeInOrder) {
  const std::vector<MentionRef> refs{{"a", "Ann"}, {"b", "Bo"}, {"c", "Cy"},
                                     {"d", "Di"},  {"e", "Ed"}, {"f", "Fay"}};
  EXPECT_EQ(Mentions::toSend(refs, "@Cy @Ann @Cy @Bo @Di @Ed"),
            (std::vector<MentionRef>{{"c", "Cy"}, {"a", "Ann"}, {"b", "Bo"}}));
  EXPECT_EQ(Mentions::toSend(refs, "@Fay only"), (std::vector<MentionRef>{{"f", "Fay"}}));
  EXPECT_TRUE(Mentions::toSend(refs, "nobody").empty());
  const std::vector<MentionRef> twice{{"a", "Ann"}, {"a", "Annie"}};
  EXPECT_EQ(Mentions::toSend(twice, "@Annie @Ann"), (std::vector<MentionRef>{{"a", "Annie"}}));
}

TEST(MentionRefCoding, TwoKeysBothRequired) {
  EXPECT_EQ(platform::json::dump(platform::json::toJson(MentionRef{"u", "N"})),
            R"({"name":"N","user_id":"u"})");
  for (const char* bad : {R"({"name":"N"})", R"({"user_id":"u"})", R"({"user_id":1,"name":"N"})"}) {
    const std::string text(bad);
    EXPECT_FALSE(platform::json::decode<MentionRef>(platform::Bytes(text.begin(), text.end())))
        << bad;
  }
}

}  // namespace
}  // namespace MarvaneCore
