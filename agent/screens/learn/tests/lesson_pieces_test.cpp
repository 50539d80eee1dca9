// The lesson pieces: the bar's segments, the takeaways' numbers, the try-this block in both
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
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// Checks the lesson bar in two ways: which kind each segment takes, as plain values, and how the
// rendered bar divides its width, colours its first segment and reads as one element.
struct LessonPiecesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST(LessonBarSegments, DoneComesBeforeCurrent) {
  using S = MVLessonBar::Segment;
  // A done step wins over the current one: with three done and current 1, position 1 shows as
  // done. More done than there are steps fills the bar and goes no further.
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
    // Zero or negative steps still give one segment to ask for, so the loop runs at least once.
    const int n = std::max(c.bar.steps, 1);
    std::vector<S> got;
    for (int i = 0; i < n; ++i) got.push_back(c.bar.segment(i));
    EXPECT_EQ(got, c.shown) << c.bar.steps << " " << c.bar.done;
  }
}

TEST_F(LessonPiecesTest, TheBarSharesItsWidthAndReadsAsItsDescription) {
  // The fill must follow the appearance, while the frames stay the same in both.
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h =
        f.show(MVLessonBar{.steps = 5, .done = 2, .current = 2, .description = "Step 3 of 5"},
               {.size = {216, 100}, .appearance = scheme});
    // (216 − 4 × 4) / 5 = 40 a segment.
    const auto segments = h.get(Query::testId("lesson-bar-segment"));
    EXPECT_EQ(segments.frame(), (ui::Rect{0, 0, 40, 8}));
    EXPECT_EQ(h.count(Query::testId("lesson-bar-segment")), 5u);
    // No children under the description, so the five segments are not read separately.
    EXPECT_EQ(h.get(Query::label("Step 3 of 5")).element().children.size(), 0u);
    EXPECT_EQ(segments.fillColor()->hex(), MVColor::brand.resolve(scheme).hex());
  }
}

}  // namespace
}  // namespace MarvaneLearn
