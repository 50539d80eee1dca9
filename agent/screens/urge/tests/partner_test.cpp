// The partner views: the hero before a partner (pictures, points by place, the button), the
// partner card (address, since, note), and the ward card (streak looks, the head's toggle).

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/partner_card.hpp"
#include "agent/screens/urge/partner_hero.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/screens/urge/ward_card.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using MarvaneDesign::MVColor::leafInk;
using MarvaneDesign::MVColor::sunInk;
using MarvaneDesign::MVColor::text2;
using MarvaneDesign::MVColor::text3;
using ui::Query;

// The hero gets its ember and its locked row as ready views from the caller, and reports a choice
// only through the callback, which counts into chosen.
struct PartnerHeroTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int chosen = 0;
  ui::Harness show(std::vector<MVPartnerHero::Point> points, bool enabled = true) {
    return f.show(MVPartnerHero{.title = "Pick a partner",
                                .line = "Someone who hears when it is hard.",
                                .points = std::move(points),
                                .button = "Choose a partner",
                                .enabled = enabled,
                                .onChoose = [this] { ++chosen; },
                                .ember = ui::View(ui::Color::hex(0xA08CF3)),
                                .locked = ui::Text("Locked until Friday")},
                  {.size = {390, 800}});
  }
};

// Dividers stand only between rows, so n points give n - 1 of them: three rows have two, one row
// has none, and an empty list draws neither rows nor dividers.
TEST_F(PartnerHeroTest, PointsAreRowsByPlaceWithADividerBetweenEachTwo) {
  struct Case {
    std::vector<MVPartnerHero::Point> points;
    std::size_t rows, dividers;
  } cases[] = {{{{"bell", "They hear"}, {"heart", "They care"}, {"lock", "They unlock"}}, 3, 2},
               {{{"bell", "They hear"}}, 1, 0},
               {{}, 0, 0},
               {{{"bell", "Same"}, {"bell", "Same"}}, 2, 1}};
  for (const Case& c : cases) {
    ui::Harness h = show(c.points);
    std::size_t rows = 0;
    std::set<std::string> texts;
    // A count by text finds every row with those words, so each distinct text is counted once. For
    // the two "Same" points the query already returns 2; asking once for each point would add up
    // to 4. That both rows appear shows that equal points are not merged.
    for (const auto& p : c.points)
      if (texts.insert(p.text).second) rows += h.count(Query::text(p.text));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(h.count(Query::testId("hero.divider")), c.dividers);
  }
}

TEST_F(PartnerHeroTest, TheButtonChoosesUnlessDisabledAndThePicturesAreSilent) {
  ui::Harness h = show({{"bell", "They hear"}});
  h.tap(Query::label("Choose a partner"));
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(ui::has(h.get(Query::label("Pick a partner")).element().traits,
                      ui::AccessibilityTrait::header));
  EXPECT_EQ(h.get(Query::testId("hero.ring")).frame().size(), (ui::Size{56, 56}));
  // The three middle dots must not be reachable by label, as a screen reader would otherwise read
  // part of a picture aloud.
  EXPECT_FALSE(h.find(Query::label("\u00B7\u00B7\u00B7")));
  EXPECT_TRUE(h.find(Query::text("Locked until Friday")));
  // The counter is shared by both harnesses and stands at 1 after the first tap, so finding it
  // still at 1 below means that the disabled button added nothing.
  ui::Harness off = show({{"bell", "They hear"}}, false);
  off.tap(Query::label("Choose a partner"));
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(ui::has(off.get(Query::label("Choose a partner")).element().traits,
                      ui::AccessibilityTrait::notEnabled));
}

// Builds the card with only the parts the tests vary. For the address and the since line, no value
// and an empty string are separate inputs, and the card treats them differently for each of the
// two.
ui::View partnerCard(std::optional<std::string> email, std::optional<std::string> since,
                     std::string name = "Sam") {
  return MVPartnerCard{.face = {.letter = "S", .hue = 2, .size = 52},
                       .name = std::move(name),
                       .email = std::move(email),
                       .since = std::move(since),
                       .noteGlyph = "bell",
                       .note = "Sam hears when you log a slip, and only then.",
                       .key = ui::Text("Unlock row")};
}

TEST(PartnerCardTest, TheHeadReadsNameAndAddressAndAnEmptyAddressIsLeftOut) {
  ui::testkit::ViewFixture f;
  const std::string address = "samantha.with.a.very.long.address@mail.example.com";
  // At 300 points wide the address cannot fit on its line. It can still be found by its full text,
  // since the query does not look at the shortened form that linesShown returns.
  ui::Harness h = f.show(partnerCard(address, "Partners since March"), {.size = {300, 600}});
  ASSERT_TRUE(h.find(Query::text(address)));
  const auto lines = h.get(Query::text(address)).linesShown();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("…"), std::string::npos);
  // The label is built from the whole address, so a listener hears all of it although the line on
  // screen ends in an ellipsis.
  EXPECT_EQ(h.get(Query::testId("partner.head")).element().label, "Sam, " + address);
  // No address and an empty one must read alike: just "Sam", with no comma left hanging after the
  // name.
  for (const std::optional<std::string>& none :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    ui::Harness bare = f.show(partnerCard(none, std::nullopt), {.size = {300, 600}});
    EXPECT_EQ(bare.get(Query::testId("partner.head")).element().label, "Sam");
  }
}

TEST(PartnerCardTest, AnEmptySinceKeepsItsLineAndAnAbsentOneLetsTheNoteMoveUp) {
  ui::testkit::ViewFixture f;
  ui::Harness absent = f.show(partnerCard("sam@example.com", std::nullopt), {.size = {358, 600}});
  ui::Harness empty = f.show(partnerCard("sam@example.com", ""), {.size = {358, 600}});
  const double head = absent.get(Query::testId("partner.head")).frame().maxY();
  // Without a since line the note follows the head directly, after a single gap of 12.
  EXPECT_EQ(absent.get(Query::testId("partner.note")).frame().y, head + 12);
  // An empty since still takes its place between head and note, so there are two gaps of 12, which
  // makes 24. The check is a lower bound because the empty line may have a height of its own.
  EXPECT_GE(empty.get(Query::testId("partner.note")).frame().y, head + 24);
  EXPECT_EQ(empty.count(Query::testId("partner.since")), 1u);
}

TEST(PartnerCardTest, ALongNameStopsAtTwoLines) {
  ui::testkit::ViewFixture f;
  const std::string name = "Samantha Josephine Alexandra Wilhelmina Maximiliana Ottoline Brown";
  // The card is only 260 wide and the name has seven words, more than two lines can hold; the card
  // cuts it there instead of growing further.
  ui::Harness h = f.show(partnerCard(std::nullopt, std::nullopt, name), {.size = {260, 600}});
  EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), 2u);
}

// The card is a plain value: expanded is passed in and the toggle is only reported, so the fixture
// counts toggles and never opens anything itself.
struct WardCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int toggles = 0;
  ui::View ward(std::optional<int> days, MVSeenTone tone, bool expanded = false,
                std::optional<std::string> seen = "Seen 3 days ago") {
    return MVWardCard{.face = {.letter = "J", .hue = 4, .size = 44},
                      .name = "Jo",
                      .since = "Since May",
                      .days = days,
                      .dayWord = "days",
                      .noStreak = "No streak yet",
                      .seen = std::move(seen),
                      .seenTone = tone,
                      .counts = "3 urges beaten",
                      .expanded = expanded,
                      .onToggle = [this] { ++toggles; },
                      .open = ui::Button("Send a note", [] {})};
  }
};

TEST_F(WardCardTest, TheToneColoursTheCountAndThePhraseInBothAppearances) {
  // The tone moves the emphasis from one text to the other. When fresh, the count has the leaf
  // colour and the phrase is quiet and bold; when stale, the count turns quiet and the phrase
  // takes the sun colour in a heavier face. Both are checked in light and dark, as each colour
  // resolves differently.
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness fresh =
        f.show(ward(12, MVSeenTone::fresh), {.size = {358, 400}, .appearance = scheme});
    EXPECT_EQ(fresh.get(Query::text("12")).textColor()->hex(), leafInk.resolve(scheme).hex());
    EXPECT_EQ(fresh.get(Query::text("Seen 3 days ago")).textColor()->hex(),
              text3.resolve(scheme).hex());
    EXPECT_EQ(fresh.get(Query::text("Seen 3 days ago")).font()->face, "Nunito-Bold");
    ui::Harness stale =
        f.show(ward(12, MVSeenTone::stale), {.size = {358, 400}, .appearance = scheme});
    EXPECT_EQ(stale.get(Query::text("12")).textColor()->hex(), text2.resolve(scheme).hex());
    EXPECT_EQ(stale.get(Query::text("Seen 3 days ago")).textColor()->hex(),
              sunInk.resolve(scheme).hex());
    EXPECT_EQ(stale.get(Query::text("Seen 3 days ago")).font()->face, "Nunito-ExtraBold");
  }
}

TEST_F(WardCardTest, WithoutAStreakThePhraseStandsAloneAndNegativeDaysKeepTheirSign) {
  ui::Harness none = f.show(ward(std::nullopt, MVSeenTone::fresh), {.size = {358, 400}});
  EXPECT_TRUE(none.find(Query::text("No streak yet")));
  // A seen phrase was passed in as well, but without a streak the "No streak yet" words take its
  // place.
  EXPECT_FALSE(none.find(Query::text("Seen 3 days ago")));
  ui::Harness negative = f.show(ward(-2, MVSeenTone::fresh), {.size = {358, 400}});
  EXPECT_TRUE(negative.find(Query::text("-2")));
  // Zero days is a real count and must be shown as "0"; only a missing value means no streak.
  ui::Harness zero = f.show(ward(0, MVSeenTone::fresh), {.size = {358, 400}});
  EXPECT_TRUE(zero.find(Query::text("0")));
}

TEST_F(WardCardTest, TheHeadOnlyAsksAndTheCallerOpensTheCard) {
  ui::Harness closed = f.show(ward(12, MVSeenTone::fresh), {.size = {358, 400}});
  EXPECT_FALSE(closed.find(Query::label("Send a note")));
  EXPECT_TRUE(closed.tap(Query::testId("ward.head")));
  EXPECT_EQ(toggles, 1);
  // The tap was reported, yet the card stays closed, because expanded was passed as false and the
  // card keeps no open state of its own.
  EXPECT_FALSE(closed.find(Query::label("Send a note")));
  const auto& head = closed.get(Query::testId("ward.head")).element();
  // The head is one button whose label joins its texts in reading order, so changing the order or
  // dropping a part changes what is heard.
  EXPECT_EQ(head.label, "Jo, Since May, 12, days, Seen 3 days ago, 3 urges beaten");
  EXPECT_TRUE(ui::has(head.traits, ui::AccessibilityTrait::button));

  ui::Harness open = f.show(ward(12, MVSeenTone::fresh, true), {.size = {358, 400}});
  EXPECT_EQ(open.get(Query::label("Send a note")).frame().y,
            open.get(Query::testId("ward.head")).frame().maxY() + 8);
  EXPECT_EQ(open.get(Query::testId("ward.chevron")).frame().size(), (ui::Size{20, 20}));
  // The chevron ends 16 points in from the card's right edge, at 342 on a card 358 wide.
  EXPECT_EQ(open.get(Query::testId("ward.chevron")).frame().maxX(), 358 - 16);
}

}  // namespace
}  // namespace MarvaneUrge
