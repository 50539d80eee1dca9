#include "agent/core/ember_deck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using Ids = std::vector<std::string>;

// Hands out the numbers it was given, then zeros.
class ScriptedRandom : public EmberRandom {
 public:
  explicit ScriptedRandom(std::deque<double> numbers) : numbers_(std::move(numbers)) {}
  double next() override {
    ++taken;
    if (numbers_.empty()) return 0;
    const double n = numbers_.front();
    numbers_.pop_front();
    return n;
  }
  int taken = 0;

 private:
  std::deque<double> numbers_;
};

TEST(EmberSeededRandom, KnownSequence) {
  EmberSeededRandom random(0);
  EXPECT_EQ(random.next(), 0.26642920868471265);
  EXPECT_EQ(random.state, 1831565813u);
  EXPECT_EQ(1144304738.0 * 2.3283064365386963e-10, 0.26642920868471265);
  // Every number lies in [0, 1).
  EmberSeededRandom many(0xFFFFFFFFu);
  for (int i = 0; i < 10000; ++i) {
    const double n = many.next();
    ASSERT_GE(n, 0.0);
    ASSERT_LT(n, 1.0);
  }
}

TEST(EmberDeck, DaySeed) {
  EXPECT_EQ(EmberDeck(7).daySeed(12), 1788458059u);
  EXPECT_EQ(EmberDeck(0).daySeed(0), 0u);
  // Only the day's low 32 bits count.
  EXPECT_EQ(EmberDeck(7).daySeed(12 + (std::int64_t{1} << 32)), 1788458059u);
}

TEST(EmberDeck, NoDealBeforeDayOne) {
  EXPECT_FALSE(EmberDeck(1).dealing(0));
  EXPECT_FALSE(EmberDeck(1).dealing(-3));
}

TEST(EmberDeck, LandmarksDealTheirOwnSceneAndKeepTheDeck) {
  ScriptedRandom random({});
  const EmberDeck deck(3);
  const auto dealt = deck.dealing(7, random);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->scene,
            (EmberScene{7, "week", "One week", EmberDays::Tier::chapter, EmberStage::glow}));
  EXPECT_EQ(dealt->deck, deck);
  EXPECT_EQ(random.taken, 0);
}

TEST(EmberDeck, FirstEverydayDealIsStretch) {
  for (std::uint32_t seed : {0u, 1u, 99u, 0xFFFFFFFFu}) {
    const auto dealt = EmberDeck(seed).dealing(4);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->scene.id, "stretch");
    EXPECT_EQ(dealt->scene.name, "Stretch");
    const auto& pile = dealt->deck.piles.at("deck");
    Ids left = pile.left;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Ids{"hiccup", "juggle", "peekaboo"}));
    EXPECT_EQ(pile.seen.front(), "stretch");
    EXPECT_EQ(pile.seen.size(), 4u);
    EXPECT_EQ(pile.history, Ids{"stretch"});
    EXPECT_EQ(pile.last, "stretch");
  }
}

TEST(EmberDeck, FamilyScenesAreNamed) {
  struct Case {
    std::int64_t day;
    const char* id;
    const char* name;
    EmberDays::Tier tier;
  };
  const Case cases[] = {
      {150, "bigday.rocket", "Rocket", EmberDays::Tier::big},
      {730, "year.orbit", "Year 2", EmberDays::Tier::year},
      {2000, "thousands.sparkler", "Sparkler", EmberDays::Tier::legendary},
      {3650, "year.orbit", "Year 10", EmberDays::Tier::year},
      {200, "hundreds.dive", "Dive", EmberDays::Tier::hundred},
  };
  for (const auto& c : cases) {
    const auto dealt = EmberDeck(5).dealing(c.day);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->scene.id, c.id);
    EXPECT_EQ(dealt->scene.name, c.name);
    EXPECT_EQ(dealt->scene.tier, c.tier);
  }
}

TEST(EmberDeck, SameDeckAndDaySameDealAnywhere) {
  EmberDeck deck(7);
  for (std::int64_t day = 2; day < 40; ++day) {
    if (auto dealt = deck.dealing(day)) deck = dealt->deck;
  }
  EXPECT_EQ(deck.dealing(41), deck.dealing(41));
  // Fixed results for a fixed seed: the same on every machine.
  EmberDeck fixed(12345);
  std::vector<std::string> shown;
  for (std::int64_t day = 4; day <= 20; ++day) {
    if (auto dealt = fixed.dealing(day)) {
      fixed = dealt->deck;
      shown.push_back(dealt->scene.id);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"stretch", "five", "hiccup", "week", "peekaboo",
                                             "juggle", "ten", "marshmallow", "heartpuff", "stretch",
                                             "twoweeks", "hiccup", "juggle", "peekaboo", "twirl",
                                             "bounce", "stretch"}));
}

TEST(EmberDeck, NewTricksComeAfterThePileAndBeforeKnownOnes) {
  EmberDeck deck(0);
  deck.piles["deck"] = EmberDeck::Pile{.left = {"juggle"},
                                       .last = "hiccup",
                                       .seen = {"stretch", "hiccup", "juggle", "peekaboo"},
                                       .history = {"stretch", "peekaboo", "hiccup"}};
  auto first = deck.dealing(8);  // glow: six tricks now
  ASSERT_TRUE(first);
  EXPECT_EQ(first->scene.id, "juggle");
  auto second = first->deck.dealing(9);
  ASSERT_TRUE(second);
  const auto& pile = second->deck.piles.at("deck");
  EXPECT_EQ(second->scene.id, "marshmallow");
  ASSERT_EQ(pile.left.size(), 5u);
  EXPECT_EQ(pile.left.front(), "heartpuff");
  EXPECT_EQ(pile.seen.back(), "heartpuff");
}

TEST(EmberDeck, RecentTricksGoToTheEndOfANewPile) {
  EmberDeck deck(0);
  deck.piles["deck"] = EmberDeck::Pile{.left = {},
                                       .last = "peekaboo",
                                       .seen = {"stretch", "hiccup", "juggle", "peekaboo"},
                                       .history = {"stretch", "hiccup", "juggle", "peekaboo"}};
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    deck.seed = seed;
    const auto dealt = deck.dealing(4);
    ASSERT_TRUE(dealt);
    Ids order{dealt->scene.id};
    const auto& left = dealt->deck.piles.at("deck").left;
    order.insert(order.end(), left.begin(), left.end());
    Ids tail(order.end() - 2, order.end());
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (Ids{"juggle", "peekaboo"})) << seed;
  }
}

TEST(EmberDeck, HistoryKeepsTheLastSixteen) {
  EmberDeck deck(9);
  int deals = 0;
  for (std::int64_t day = 11; deals < 17; ++day) {
    if (EmberDays::resolve(day).slot != EmberDays::Slot{EmberDays::Family::deck}) continue;
    auto dealt = deck.dealing(day);
    ASSERT_TRUE(dealt);
    deck = dealt->deck;
    ++deals;
  }
  EXPECT_EQ(deck.piles.at("deck").history.size(), 16u);
}

TEST(EmberDeck, CodingRoundTripsAndIsStrict) {
  EmberDeck deck(77);
  deck = deck.dealing(4)->deck;
  deck.piles["unknown"] = EmberDeck::Pile{};
  const auto bytes = platform::json::encode(deck);
  EXPECT_EQ(platform::json::decode<EmberDeck>(bytes), deck);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(EmberDeck(3))), R"({"piles":{},"seed":3})");
  for (const char* bad :
       {R"({"piles":{}})", R"({"seed":1})", R"({"piles":{"deck":{"left":[],"seen":[]}},"seed":1})",
        R"({"piles":{},"seed":-1})", R"({"piles":{},"seed":1.5})"}) {
    const std::string text(bad);
    EXPECT_FALSE(platform::json::decode<EmberDeck>(platform::Bytes(text.begin(), text.end())))
        << bad;
  }
}

}  // namespace
}  // namespace MarvaneCore
