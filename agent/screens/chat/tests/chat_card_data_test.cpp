// The action card's reaction rules: ranking, the summary row's chips with their faces and
// overflow, each person listed once, and totals of server counts that never overflow.

#include "agent/screens/chat/chat_card_data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace MarvaneChat {
namespace {

// Calls the reaction rules directly, with no view, on groups whose count and list of people are
// set separately, since the count may be larger than the list or even negative. Ranking decides
// the order that the chips and the people rows follow. The reactions value then holds the results
// of those same rules for its copies to share. People made here get distinct ids such as a0 and
// a1, so none of them is merged as a duplicate.
std::vector<MVChatReactor> cardPeople(const std::string& prefix, int n) {
  std::vector<MVChatReactor> out;
  for (int i = 0; i < n; ++i) out.push_back({prefix + std::to_string(i), "P", "P"});
  return out;
}

// Returns the counts as stored, negatives included, so a test can tell that the groups were not
// altered.
std::vector<std::int64_t> cardCounts(const std::vector<MVChatReactionGroup>& groups) {
  std::vector<std::int64_t> out;
  for (const auto& g : groups) out.push_back(g.count);
  return out;
}

TEST(ChatCardDataTest, GroupsRankByCountAndKeepTheirOrderOnTies) {
  // "a" and "c" tie at 2 and must stay in the order given, so the sort has to be stable. The
  // negative count simply ranks last.
  const std::vector<MVChatReactionGroup> groups = {{"a", 2}, {"b", 5}, {"c", 2}, {"d", -1}};
  const auto ranked = MVChatReactionGroup::ranked(groups);
  std::vector<std::string> order;
  for (const auto& g : ranked) order.push_back(g.emoji);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST(ChatCardDataTest, ChipsShowTheFacesThereIsRoomForAndCountTheRest) {
  struct Case {
    const char* name;
    std::vector<MVChatReactionGroup> groups;
    std::vector<std::size_t> faces;
    std::vector<std::int64_t> overflow;
  };
  // The overflow number takes one face's place. With one or two groups a chip has three places: a
  // count of 5 gives two faces and 3 more, while a count of 3 with three people gives three faces
  // and no number. With four groups a chip has two places, so 9 gives one face and 8 more, 2 gives
  // two faces, and the lowest-ranked group is dropped.
  const std::vector<Case> cases = {
      {"none", {}, {}, {}},
      {"one of five with four people", {{"a", 5, cardPeople("a", 4)}}, {2}, {3}},
      {"one of three with one person", {{"a", 3, cardPeople("a", 1)}}, {1}, {2}},
      {"two of four with four people",
       {{"a", 4, cardPeople("a", 4)}, {"b", 4, cardPeople("b", 4)}},
       {2, 2},
       {2, 2}},
      {"two of three with three people",
       {{"a", 3, cardPeople("a", 3)}, {"b", 3, cardPeople("b", 3)}},
       {3, 3},
       {0, 0}},
      {"four groups: three chips of at most two faces",
       {{"a", 1, cardPeople("a", 1)},
        {"b", 2, cardPeople("b", 2)},
        {"c", 9, cardPeople("c", 9)},
        {"d", 3, cardPeople("d", 3)}},
       {1, 1, 2},
       {8, 2, 0}},
      {"a negative count shows no overflow", {{"a", -4, cardPeople("a", 2)}}, {2}, {0}},
      {"the largest count",
       {{"a", std::numeric_limits<std::int64_t>::min(), cardPeople("a", 1)},
        {"b", std::numeric_limits<std::int64_t>::max(), cardPeople("b", 1)}},
       {1, 1},
       {std::numeric_limits<std::int64_t>::max() - 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chips = MVChatReactionChip::chips(c.groups);
    // The sizes must agree before the loop indexes the expected lists by chip.
    ASSERT_EQ(chips.size(), c.faces.size());
    for (std::size_t i = 0; i < chips.size(); ++i) {
      EXPECT_EQ(chips[i].faces.size(), c.faces[i]) << i;
      EXPECT_EQ(chips[i].overflow, c.overflow[i]) << i;
    }
  }
}

TEST(ChatCardDataTest, APersonIsListedOnceWithTheirHighestRankedEmoji) {
  const MVChatReactor ada{"ada", "Ada", "A"};
  const MVChatReactor bo{"bo", "Bo", "B"};
  // The groups are given in the opposite order to their rank. Ada is in both and must appear under
  // the thumb, which has 5, so only Bo is left for the heart.
  const std::vector<MVChatReactionGroup> groups = {{"❤️", 2, {ada, bo}}, {"👍", 5, {ada}}};
  EXPECT_EQ(MVChatReactionGroup::reactorRows(groups),
            (std::vector<MVChatReactorRow>{{ada, "👍"}, {bo, "❤️"}}));
}

TEST(ChatCardDataTest, TotalsSaturateAndCountNegativesAsNone) {
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  constexpr auto least = std::numeric_limits<std::int64_t>::min();
  // Negatives count as zero before adding, so 3 and -7 make 3. In the last row the first addition
  // already passes the limit, and the total must stay there when 5 more is added.
  const std::pair<std::vector<std::int64_t>, std::int64_t> rows[] = {
      {{}, 0},         {{2, 5, 2}, 9},    {{3, -7}, 3},
      {{least, 1}, 1}, {{most, 1}, most}, {{most - 1, most - 1, 5}, most},
  };
  for (const auto& [counts, total] : rows) {
    std::vector<MVChatReactionGroup> groups;
    for (const auto c : counts) groups.push_back({"e", c});
    EXPECT_EQ(MVChatReactionGroup::total(groups), total) << testing::PrintToString(counts);
    EXPECT_EQ(cardCounts(groups), counts);
  }
}

// The card is built every frame of its motion: its reactions and its grid's emoji must be
// shared by every copy, never copied or worked out again.
TEST(ChatCardDataTest, ReactionsAreWorkedOutOnceAndSharedByEveryCopy) {
  const MVChatReactor ada{"ada", "Ada", "A"};
  const MVChatReactor bo{"bo", "Bo", "B"};
  const std::vector<MVChatReactionGroup> groups = {{"❤️", 2, {ada, bo}}, {"👍", -5, {ada}}};
  const MVChatReactions made = groups;
  EXPECT_EQ(made.rows(), MVChatReactionGroup::reactorRows(groups));
  EXPECT_EQ(made.chips(), MVChatReactionChip::chips(groups));
  // The heart's 2 is the whole total, as the -5 adds nothing.
  EXPECT_EQ(made.total(), 2);
  EXPECT_EQ(made.groups(), groups);

  const MVChatReactions copy = made;
  // Comparing addresses and not values is what shows that the copy shares its rows; a deep copy
  // would still be equal but would fail here.
  EXPECT_EQ(&copy.rows(), &made.rows());
  EXPECT_EQ(&copy.groups(), &made.groups());
  // Equality must also hold between values made separately, which do not come from the same
  // original.
  EXPECT_EQ(copy, MVChatReactions(groups)) << "equal groups are equal reactions";
  EXPECT_NE(copy, MVChatReactions());
  EXPECT_TRUE(MVChatReactions().rows().empty());

  const MVChatEmojiList emoji = {"😀", "😃"};
  const MVChatEmojiList emojiCopy = emoji;
  EXPECT_EQ(&emojiCopy[1], &emoji[1]);
  EXPECT_EQ(emoji, MVChatEmojiList(std::vector<std::string>{"😀", "😃"}));
  EXPECT_EQ(MVChatEmojiList().size(), 0u);
}

}  // namespace
}  // namespace MarvaneChat
