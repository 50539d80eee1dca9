/*
 * These tests cover the two calculations behind the crowd card and then the card itself. One turns
 * the parts' values into segment widths for a bar, the other splits a title around its number so
 * that the number can stand out. The view test shows that the rows follow the parts as given,
 * including a part the bar would leave out.
 */
#include "agent/screens/wide_garden/wide_crowd.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using CrowdPart = MVWideCrowd::Part;
using CrowdLook = CrowdPart::Look;
using ui::Query;

// The count's text is made from the value without separators, so the view test can find a row by
// plain digits such as 1100.
CrowdPart crowdPart(std::string word, std::int64_t value, CrowdLook look = CrowdLook::standing) {
  return {.word = std::move(word), .count = std::to_string(value), .value = value, .look = look};
}

TEST(WideCrowdBar, SplitsTheRoomInProportionWithSixPointsAtTheLeast) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    std::vector<CrowdPart> parts;
    double width;
    std::vector<double> widths;
  };
  // Segments are 3 points apart, so 403 leaves 400 to split 3 to 1. Parts of zero or less take
  // neither width nor a gap: the second case has a single gap and 200 to share. The 6-point
  // minimum is added without taking it from the others, so the widths can add up to more than the
  // room. A width that is not a number still gives the minimum.
  const Case cases[] = {
      {"proportional", {crowdPart("a", 3), crowdPart("b", 1)}, 403, {300, 100}},
      {"empty and negative parts drop out",
       {crowdPart("a", 0), crowdPart("b", 2), crowdPart("c", -4), crowdPart("d", 2)},
       203,
       {100, 100}},
      {"a tiny group keeps six points",
       {crowdPart("a", 1'000'000), crowdPart("b", 1)},
       303,
       {300 * 1'000'000.0 / 1'000'001, 6}},
      {"nothing to show", {crowdPart("a", 0), crowdPart("b", -1)}, 300, {}},
      {"no room", {crowdPart("a", 1), crowdPart("b", 1)}, 2, {6, 6}},
      {"a width that is no number",
       {crowdPart("a", 1)},
       std::numeric_limits<double>::quiet_NaN(),
       {6}},
      {"totals past the largest count",
       {crowdPart("a", kMax), crowdPart("b", kMax)},
       203,
       {100, 100}},
  };
  for (const Case& c : cases) {
    const auto widths = wideCrowdSegmentWidths(c.parts, c.width);
    ASSERT_EQ(widths.size(), c.widths.size()) << c.name;
    for (std::size_t i = 0; i < widths.size(); ++i)
      EXPECT_NEAR(widths[i], c.widths[i], 1e-6) << c.name << " " << i;
  }
}

TEST(WideCrowdHeadline, EmphasisesTheFirstOccurrenceOfTheNumber) {
  struct Case {
    const char* name;
    std::string title, number;
    std::optional<std::string> before, after;
  };
  // In the last case the title writes é as e plus a combining accent and the number as one
  // character. They must still match, and the text after the match must begin past the accent.
  const Case cases[] = {
      {"found", "1,204 plants", "1,204", "", " plants"},
      {"the first of two", "12 of 12", "12", "", " of 12"},
      {"inside", "Today 40 bloom", "40", "Today ", " bloom"},
      {"absent", "Many plants", "40", std::nullopt, std::nullopt},
      {"empty number", "Many plants", "", std::nullopt, std::nullopt},
      {"composed either way", "Cafe\xCC\x81 40", "Caf\xC3\xA9", "", " 40"},
  };
  for (const Case& c : cases) {
    const auto e = wideCrowdEmphasis(c.title, c.number);
    // Both halves are set or unset together in the table, so once a result exists they can be read
    // without a further check.
    ASSERT_EQ(e.has_value(), c.before.has_value()) << c.name;
    if (!e) continue;
    EXPECT_EQ(e->before, *c.before) << c.name;
    EXPECT_EQ(e->after, *c.after) << c.name;
  }
}

TEST(WideCrowd, ShowsARowPerGroupAndTheFootOnlyWhenGiven) {
  // The Seeds part has the value 0: it would get no segment in the bar, yet it must keep its row.
  const MVWideCrowd crowd{
      .title = "1,204 plants today",
      .number = "1,204",
      .parts = {crowdPart("Standing", 1100), crowdPart("Seeds", 0, CrowdLook::seed),
                crowdPart("Resting", 104, CrowdLook::quiet)},
      .foot = "Counted at noon"};
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(crowd), {.size = {420, 400}});
  for (const char* word : {"Standing", "Seeds", "Resting"})
    EXPECT_TRUE(h.find(Query::text(word))) << word;
  EXPECT_TRUE(h.find(Query::text("Counted at noon")));
  const ui::Rect first = h.get(Query::text("Standing")).frame();
  const ui::Rect second = h.get(Query::text("Seeds")).frame();
  EXPECT_NEAR(second.midY() - first.midY(), 38, 1e-9);  // rows of 38 points
  // The number is darker than the word beside it.
  EXPECT_EQ(h.get(Query::text("1100")).textColor()->hex(), "#19171F");
  EXPECT_EQ(h.get(Query::text("Standing")).textColor()->hex(), "#3E3B4A");

  auto quiet = crowd;
  // The copy differs only in its foot, so the missing text can have no other cause.
  quiet.foot.reset();
  ui::testkit::ViewFixture g;
  auto q = g.show(ui::View(quiet), {.size = {420, 400}});
  EXPECT_FALSE(q.find(Query::text("Counted at noon")));
}

}  // namespace
}  // namespace MarvaneWideGarden
