// The lesson blocks: the bar's segments, the takeaways' numbers, the try-this block in both
// families, the caption and the outline row.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/learn_colors.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/learn/lesson_bar.hpp"
#include "agent/screens/learn/lesson_meta.hpp"
#include "agent/screens/learn/outline_row.hpp"
#include "agent/screens/learn/takeaways.hpp"
#include "agent/screens/learn/try_this.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// Renders the small blocks a lesson page is built from and reads back their frames, colours, text
// lines and accessibility elements. The bar's choice of segment is checked first as plain values,
// without a view. The other tests show a block through the shared fixture under a chosen width,
// appearance, locale, text scale or layout family, since those settings reach a block through its
// environment and not its fields.
struct LessonBlocksTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST(LessonBarSegments, DoneComesBeforeCurrent) {
  using S = MVLessonBar::Segment;
  // Positions count from 0, so two done and current 2 light the third segment. With three done and
  // current 1 the current mark is hidden, because position 1 is already done.
  struct Case {
    MVLessonBar bar;
    std::vector<S> shown;
  } cases[] = {
      {{.steps = 5, .done = 2, .current = 2}, {S::done, S::done, S::current, S::rest, S::rest}},
      {{.steps = 5, .done = 2}, {S::done, S::done, S::rest, S::rest, S::rest}},
      {{.steps = 4, .done = 3, .current = 1}, {S::done, S::done, S::done, S::rest}},
      {{.steps = 0, .done = 0, .current = 0}, {S::current}},
      {{.steps = -2, .done = 0}, {S::rest}},
      {{.steps = 3, .done = 9}, {S::done, S::done, S::done}},
  };
  for (const Case& c : cases) {
    // A bar of no steps, or of a negative number, is asked for one segment, position 0. It is
    // current or rest by the same rule as in a longer bar.
    const int n = std::max(c.bar.steps, 1);
    std::vector<S> got;
    for (int i = 0; i < n; ++i) got.push_back(c.bar.segment(i));
    EXPECT_EQ(got, c.shown) << c.bar.steps << " " << c.bar.done;
  }
}

TEST_F(LessonBlocksTest, TheBarSharesItsWidthAndReadsAsItsDescription) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h =
        f.show(MVLessonBar{.steps = 5, .done = 2, .current = 2, .description = "Step 3 of 5"},
               {.size = {216, 100}, .appearance = scheme});
    // (216 − 4 × 4) / 5 = 40 a segment.
    const auto segments = h.get(Query::testId("lesson-bar-segment"));
    EXPECT_EQ(segments.frame(), (ui::Rect{0, 0, 40, 8}));
    EXPECT_EQ(h.count(Query::testId("lesson-bar-segment")), 5u);
    // The segments are not offered one by one, so the description is the only thing read for the
    // whole bar.
    EXPECT_EQ(h.get(Query::label("Step 3 of 5")).element().children.size(), 0u);
    // Two steps are done, so the first segment found takes the brand colour, resolved for the
    // appearance being shown.
    EXPECT_EQ(segments.fillColor()->hex(), MVColor::brand.resolve(scheme).hex());
  }
}

TEST_F(LessonBlocksTest, TakeawaysNumberInTheUsersDigitsAndNeverCutAPoint) {
  // Ten items are the fewest that bring in a number of two digits.
  std::vector<std::string> items(10, "Short");
  // The last point opens with 200 letters and no space, so it has to break inside a word to fit
  // the 300 of width.
  items[9] = std::string(200, 'w') + " end";
  ui::EnvironmentValues env;
  env.set<ui::UserLocaleKey>("ar-EG");
  ui::Harness arabic = f.show(MVTakeaways{.eyebrow = "Takeaways", .items = items},
                              {.size = {300, 2000}, .environment = env});
  EXPECT_TRUE(arabic.find(Query::text("\u0661\u0660")));  // ten
  // Larger text makes the long point need still more lines, the case in which a line limit would
  // cut it.
  ui::Harness h = f.show(MVTakeaways{.eyebrow = "Takeaways", .items = items},
                         {.size = {300, 2000}, .textScale = 1.5});
  const auto last = h.get(Query::text(items[9])).linesShown();
  EXPECT_GT(last.size(), 2u);
  // A cut text ends in an ellipsis, so its absence from the last line shows that the point runs to
  // its end.
  EXPECT_EQ(last.back().find("\u2026"), std::string::npos);
  EXPECT_FALSE(h.find(Query::label("10")));  // the numbers are not read
  EXPECT_TRUE(
      ui::has(h.get(Query::label("Takeaways")).element().traits, ui::AccessibilityTrait::header));
  // With no items the eyebrow is the one text left, with no stray number beside it.
  ui::Harness none = f.show(MVTakeaways{.eyebrow = "Takeaways", .items = {}});
  EXPECT_EQ(none.count(Query::kind("text")), 1u);
}

TEST_F(LessonBlocksTest, TryThisPutsItsButtonUnderTheWordsOnAPhoneAndBesideThemWide) {
  int tries = 0;
  // The handler is set even when there is no action word, so the word alone decides whether the
  // button appears.
  auto block = [&](std::optional<std::string> action) {
    return MVTryThis{.eyebrow = "Try this",
                     .text = "Breathe out for six.",
                     .action = std::move(action),
                     .systemImage = "wind",
                     .onAction = [&] { ++tries; }};
  };
  for (const auto layout : {MarvaneDesign::MVLayout::phone, MarvaneDesign::MVLayout::wide}) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(layout);
    ui::Harness h = f.show(block("Start"), {.size = {500, 400}, .environment = env});
    const ui::Rect words = h.get(Query::text("Breathe out for six.")).frame();
    const ui::Rect button = h.get(Query::label("Start")).frame();
    if (layout == MarvaneDesign::MVLayout::phone) {
      // On the phone the button starts below the last line of words and shares their left edge.
      EXPECT_GT(button.y, words.maxY());
      EXPECT_EQ(button.x, words.x);
    } else {
      // On a wide page the button ends at the right edge of the 500 of width, clear of the words.
      EXPECT_EQ(button.maxX(), 500);
      EXPECT_GT(button.x, words.maxX());
    }
    EXPECT_TRUE(h.tap(Query::label("Start")));
    ui::Harness quiet = f.show(block(std::nullopt), {.size = {500, 400}, .environment = env});
    EXPECT_FALSE(quiet.find(Query::label("Start")));
    // 18 above the words, under the top hairline.
    EXPECT_EQ(quiet.get(Query::text("Try this")).frame().y, 18);
  }
  // One tap in each of the two layouts. The blocks without a button add nothing.
  EXPECT_EQ(tries, 2);
}

TEST_F(LessonBlocksTest, AnUnnumberedOutlineRowAsksInSkyAndALongTitleStopsAtTwoLines) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(MVOutlineRow{.title = std::string(160, 'w') + " end"},
                           {.size = {300, 300}, .appearance = scheme});
    // The badge's colour depends on whether there is a number: skyTint without one, well with one,
    // in both appearances.
    EXPECT_EQ(h.get(Query::testId("outline-badge")).fillColor()->hex(),
              MVColor::skyTint.resolve(scheme).hex());
    // The title is far too long for 300 of width, so it would run past two lines if nothing held
    // it back.
    EXPECT_EQ(h.get(Query::kind("text")).linesShown().size(), 2u);
    ui::Harness numbered = f.show(MVOutlineRow{.number = 3, .title = "Waves"},
                                  {.size = {300, 300}, .appearance = scheme});
    EXPECT_EQ(numbered.get(Query::testId("outline-badge")).fillColor()->hex(),
              MVColor::well.resolve(scheme).hex());
    EXPECT_EQ(numbered.get(Query::testId("outline-badge")).frame(), (ui::Rect{0, 4 + 6, 28, 28}));
    EXPECT_TRUE(numbered.find(Query::label("Waves")));
  }
}

TEST_F(LessonBlocksTest, TheCaptionKeepsToOneLine) {
  ui::Harness h =
      f.show(MVMeta{.text = std::string(120, 'w'), .systemImage = "clock"}, {.size = {200, 100}});
  const auto lines = h.get(Query::kind("text")).linesShown();
  // Stops the test here if there is no line, since the next check reads the first one.
  ASSERT_EQ(lines.size(), 1u);
  // The ellipsis shows that the caption was cut to fit 200 of width and did not just happen to
  // fit.
  EXPECT_NE(lines[0].find("\u2026"), std::string::npos);
  EXPECT_EQ(h.get(Query::kind("text")).textColor()->hex(),
            MVColor::text3.resolve(ui::ColorScheme::light).hex());
}

}  // namespace
}  // namespace MarvaneLearn
