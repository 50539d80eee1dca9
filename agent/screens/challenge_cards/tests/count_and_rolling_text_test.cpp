// The count sentence in its four forms, with its numbers coloured, and the rolling text.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/count_text.hpp"
#include "agent/screens/challenge_cards/rolling_text.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using MarvaneDesign::MVWeight;
using ui::Query;

const ui::Color kBase = ui::Color::hex(0x3E3B4A);
const ui::Color kLeaf = ui::Color::hex(0x7DB82F);
const ui::Color kSun = ui::Color::hex(0xFFC53D);

// The texts drawn, each as its runs' colours over its bytes.
std::vector<const ui::TextItem*> countTexts(ui::Harness& h) {
  std::vector<const ui::TextItem*> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content)) out.push_back(t);
  return out;
}

// The colour of each run of a drawn line, with its text.
std::vector<std::pair<std::string, std::string>> runColours(const ui::TextItem& t) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& line : t.lines)
    for (const auto& run : line.runs)
      out.emplace_back(line.text.substr(run.start - line.start, run.length),
                       run.color ? run.color->hex() : t.color.hex());
  return out;
}

TEST(CountTextTest, NumbersAreFoundOneAfterAnotherAndColouredInTheirOwnFace) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, ui::Color>> numbers;
    std::vector<std::pair<std::string, std::string>> runs;
  };
  const Case cases[] = {
      // In order: each found and coloured.
      {"12 in, 3 seeds",
       {{"12", kLeaf}, {"3", kSun}},
       {{"12", "#7DB82F"}, {" in, ", "#3E3B4A"}, {"3", "#FFC53D"}, {" seeds", "#3E3B4A"}}},
      // Out of order: 12 is looked for after the 3 and stays in the base colour.
      {"12 in, 3 seeds",
       {{"3", kSun}, {"12", kLeaf}},
       {{"12 in, ", "#3E3B4A"}, {"3", "#FFC53D"}, {" seeds", "#3E3B4A"}}},
      // Twice the same number: each occurrence in its own pair's colour.
      {"3 in, 3 seeds",
       {{"3", kLeaf}, {"3", kSun}},
       {{"3", "#7DB82F"}, {" in, ", "#3E3B4A"}, {"3", "#FFC53D"}, {" seeds", "#3E3B4A"}}},
      // A number nowhere, and an empty one, leave the search where it was.
      {"4 in", {{"9", kSun}, {"", kSun}, {"4", kLeaf}}, {{"4", "#7DB82F"}, {" in", "#3E3B4A"}}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVCountText{.text = c.text,
                                       .numbers = c.numbers,
                                       .base = kBase,
                                       .size = 13,
                                       .weight = MVWeight::extraBold},
                           {.size = {300, 100}});
    const auto texts = countTexts(h);
    ASSERT_EQ(texts.size(), 1u) << c.text;
    EXPECT_EQ(runColours(*texts[0]), c.runs) << c.text;
    for (const auto& line : texts[0]->lines)
      for (const auto& run : line.runs)
        if (run.color && run.color->hex() != "#3E3B4A") {
          ASSERT_TRUE(run.font.has_value());
          EXPECT_EQ(run.font->face, "Nunito-Black");
          EXPECT_NEAR(run.font->size, 1.18 * 13, 1e-9);
        }
  }
}

TEST(CountTextTest, AnUnstackedSentenceKeepsTheDotAtTheEndOfTheLineBeforeABreak) {
  ui::testkit::ViewFixture f;
  // 120 points hold 18 characters of 6.5: the break falls at the space after the dot.
  ui::Harness h = f.show(MVCountText{.text = "twelve people · three seeds",
                                     .base = kBase,
                                     .size = 13,
                                     .weight = MVWeight::bold},
                         {.size = {120, 200}});
  const auto lines = h.get(Query::text("twelve people\u00A0\u00B7 three seeds")).linesShown();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "\u00B7");
}

// The cards' foot: 13 points on a line of 1.3 with numbers, stacked, at most two rows. Rows are
// 16.9 high at the standard size, with (1.364 × 1.18 − 1.3) × 13 / 2 of pad above and below.
TEST(CountTextTest, AStackedSentenceIsAColumnOfRowsPaddedForItsLargerNumbers) {
  struct Case {
    std::string text;
    std::optional<int> lines;
    double textScale;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"12 in · 3 seeds · 1 new", 2, 1, {"12 in", "3 seeds"}},
      {"12 in · 3 seeds · 1 new", std::nullopt, 1, {"12 in", "3 seeds", "1 new"}},
      {"12 in · ", std::nullopt, 1.5, {"12 in", ""}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVCountText{.text = c.text,
                                                .numbers = {{"12", kLeaf}},
                                                .base = kBase,
                                                .size = 13,
                                                .weight = MVWeight::extraBold,
                                                .line = 1.3,
                                                .stack = true,
                                                .lines = c.lines})
                               .accessibilityIdentifier("count"),
                           {.size = {300, 200}, .textScale = c.textScale});
    const double pad = (1.364 * 1.18 - 1.3) * 13 * c.textScale / 2;
    const double row = 13 * 1.3 * c.textScale;
    EXPECT_NEAR(h.get(Query::testId("count")).frame().height,
                2 * pad + row * static_cast<double>(c.rows.size()), 1e-6)
        << c.text;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      if (c.rows[i].empty()) continue;
      const ui::Rect r = h.get(Query::text(c.rows[i])).frame();
      EXPECT_NEAR(r.y + r.height / 2, pad + row * (static_cast<double>(i) + 0.5), 1e-6);
      EXPECT_EQ(r.x, 0);
    }
    EXPECT_EQ(h.count(Query::text("1 new")), c.rows.size() == 3 ? 1u : 0u);
  }
}

// A single text takes the line box's room only where the line is at least the face's own
// (1.364, times 1.18 with numbers): a shorter one keeps the face's line instead of drawing in.
TEST(CountTextTest, AShortLineFactorKeepsTheFacesOwnLineRatherThanSqueezingIt) {
  struct Case {
    bool numbers;
    double line;
    double room;  // what the line box adds around the text
  };
  for (const Case c : {Case{false, 1.3, 0}, Case{false, 1.4, (1.4 - 1.364) * 20},
                       Case{true, 1.5, 0}, Case{true, 1.7, (1.7 - 1.364) * 20}}) {
    ui::testkit::ViewFixture f;
    MVCountText t{
        .text = "12 in", .base = kBase, .size = 20, .weight = MVWeight::bold, .line = c.line};
    if (c.numbers) t.numbers = {{"12", kLeaf}};
    ui::Harness h = f.show(ui::View(t).accessibilityIdentifier("count"), {.size = {300, 200}});
    const double text = h.get(Query::text("12 in")).frame().height;
    const double whole = h.get(Query::testId("count")).frame().height;
    EXPECT_NEAR(whole - text, c.room, 1e-6) << c.line;
  }
}

TEST(RollingTextTest, OnlyADifferentTextBeforeAnUnfinishedRollRolls) {
  struct Case {
    std::optional<std::string> from;
    double progress;
  };
  for (const Case& c :
       {Case{std::nullopt, 0}, Case{"Day 4", 0.5}, Case{"Day 3", 1}, Case{"Day 3", 2}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVRollingText{.from = c.from, .to = "Day 4", .progress = c.progress},
                           {.size = {200, 100}});
    EXPECT_EQ(h.count(Query::text("Day 4")), 1u);
    EXPECT_EQ(h.count(Query::text("Day 3")), 0u);
    EXPECT_EQ(h.get(Query::text("Day 4")).frame().y, 0);
    EXPECT_EQ(h.get(Query::text("Day 4")).opacity(), 1);
  }
}

TEST(RollingTextTest, TheOldTextLeavesUpwardsAsTheNewOneRisesPastItsPlaceAndSettles) {
  struct Case {
    double progress;
    double fromY;  // × the text's height, down
    double fromOpacity;
    double toY;
    double toOpacity;
  };
  // e = 1 + 2.936 (p − 1)³ + 1.936 (p − 1)², f = min(1, 1.6 p).
  const double e5 = 1 + 2.936 * -0.125 + 1.936 * 0.25;
  for (const Case c : {Case{0, 0, 1, 1.05, 0}, Case{-1, 0, 1, 1.05, 0},
                       Case{0.5, -1.05 * e5, 0.2, 1.05 * (1 - e5), 0.8}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVRollingText{.from = "Day 3", .to = "Day 12", .progress = c.progress},
                           {.size = {200, 100}});
    const ui::Found from = h.get(Query::text("Day 3"));
    const ui::Found to = h.get(Query::text("Day 12"));
    const double height = to.frame().height;
    EXPECT_NEAR(from.frame().y, c.fromY * height, 1e-6) << c.progress;
    EXPECT_NEAR(to.frame().y, c.toY * height, 1e-6) << c.progress;
    EXPECT_NEAR(from.opacity(), c.fromOpacity, 1e-6);
    EXPECT_NEAR(to.opacity(), c.toOpacity, 1e-6);
    EXPECT_EQ(from.frame().x, 0);  // both on the leading edge
    EXPECT_EQ(to.frame().x, 0);
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
