// The line box's room (signed end padding, line spacing never below none), its two forms and
// the frames it gives a text under the fixed measurer.

#include "agent/kit/wide/wide_line_box.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(WideLineBoxTest, RoomIsTheSignedHalfOfTheDifferenceAtEachEnd) {
  // Line spacing takes the whole difference between the wanted line and the face's own line, or 0
  // when the wanted line is shorter. End padding takes half of that difference and keeps its sign,
  // so it can be negative.
  struct Case {
    const char* name;
    MVLineBox box;
    double scale, lineSpacing, endPadding;
  };
  // Worked through: the Nunito cut at 14 has its own line of 1.364 × 14 = 19.096, so a line of 18
  // is 1.096 short and each end gets −0.548. Fredoka at 17 has 20.57, so 24 leaves 3.43 of spacing
  // and 1.715 at each end. Text scale multiplies both results. A missing line gives no room even
  // with a natural height set, and a line that is not a number gives none either.
  const Case cases[] = {
      {"shorter line", MVLineBox::weighted(MVWeight::black, 14, 18.0 / 14, ui::TextStyle::body), 1,
       0, -0.548},
      {"longer line", {.face = "Fredoka-SemiBold", .size = 17, .line = 24.0 / 17}, 1, 3.43, 1.715},
      {"longer line, larger text",
       {.face = "Fredoka-SemiBold", .size = 17, .line = 24.0 / 17},
       1.5,
       5.145,
       2.5725},
      {"shorter line, larger text",
       MVLineBox::weighted(MVWeight::black, 14, 18.0 / 14, ui::TextStyle::body), 1.5, 0, -0.822},
      {"the face's own line", MVLineBox::weighted(MVWeight::bold, 10, 1.364, ui::TextStyle::body),
       1, 0, 0},
      {"no line", {.face = "Nunito-Bold", .size = 14, .natural = 3}, 1, 0, 0},
      {"a line that is no number",
       {.face = "Nunito-Bold", .size = 14, .line = std::numeric_limits<double>::quiet_NaN()},
       1,
       0,
       0},
  };
  for (const Case& c : cases) {
    // The expected values are decimals worked out by hand from fractions such as 18/14, so they
    // are compared within a small tolerance.
    const MVLineBox::Room room = c.box.room(c.scale);
    EXPECT_NEAR(room.lineSpacing, c.lineSpacing, 1e-9) << c.name;
    EXPECT_NEAR(room.endPadding, c.endPadding, 1e-9) << c.name;
  }
}

TEST(WideLineBoxTest, WeightsNameTheNunitoCuts) {
  EXPECT_EQ(weightFace(MVWeight::bold), "Nunito-Bold");
  EXPECT_EQ(weightFace(MVWeight::extraBold), "Nunito-ExtraBold");
  EXPECT_EQ(weightFace(MVWeight::black), "Nunito-Black");
  // The helper must pass on the size and the text style as well as the face, since the style is
  // what the font scales relative to.
  const ui::Font font = mvWeighted(MVWeight::extraBold, 13, ui::TextStyle::footnote);
  EXPECT_EQ(font.face, "Nunito-ExtraBold");
  EXPECT_EQ(font.size, 13);
  EXPECT_EQ(font.relativeTo, ui::TextStyle::footnote);
}

TEST(WideLineBoxTest, AShorterLinePullsTheTextsBoxInAtBothEnds) {
  // The fixed measurer sets one line 1.25 em tall: 17.5 points at 14.
  for (const double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::VStack(
            {.spacing = 0},
            {mvLineBox(ui::Text("Day one"),
                       MVLineBox::weighted(MVWeight::black, 14, 18.0 / 14, ui::TextStyle::body)),
             ui::Text("next").font(mvWeighted(MVWeight::bold, 10, ui::TextStyle::body))}),
        {.textScale = scale});
    // The pull comes from the face's own 1.364 line and not from the measurer's 1.25. Going by the
    // measured 17.5 would make 18 a longer line and push the text down by 0.25.
    const ui::Rect text = h.get(Query::text("Day one")).frame();
    const ui::Rect next = h.get(Query::text("next")).frame();
    // The text keeps its measured height; negative padding shrinks the box around it. It starts
    // 0.548 above the stack's top, and the next text moves up by both ends together, to 17.5 −
    // 1.096 = 16.404 at scale 1.
    EXPECT_NEAR(text.height, 17.5 * scale, 1e-6);
    EXPECT_NEAR(text.y, -0.548 * scale, 1e-6);
    EXPECT_NEAR(next.y, (17.5 - 1.096) * scale, 1e-6);
  }
}

TEST(WideLineBoxTest, TheFacedFormTakesTheLanguagesFaceAndItsOwnLine) {
  struct Case {
    const char* language;
    const char* face;
    double endPadding;  // (24/17 − own) × 17 / 2
  };
  // Russian and Polish switch to the Nunito cut, with a region tag too, while no language and
  // Chinese keep Fredoka. The padding follows the face: Nunito's own line is 23.188 at 17, which
  // leaves (24 − 23.188) / 2 = 0.406 at each end.
  const Case cases[] = {{"", "Fredoka-SemiBold", 1.715},
                        {"zh-Hans", "Fredoka-SemiBold", 1.715},
                        {"ru", "Nunito-ExtraBold", (24 - 1.364 * 17) / 2},
                        {"pl-PL", "Nunito-ExtraBold", (24 - 1.364 * 17) / 2}};
  for (const Case& c : cases) {
    ui::EnvironmentValues env;
    env.set<appLanguage>(c.language);
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::VStack({.spacing = 0},
                          {mvLineBoxFaced(ui::Text("Title"), {.size = 17, .line = 24.0 / 17}),
                           ui::Text("after")}),
               {.environment = env});
    EXPECT_EQ(h.get(Query::text("Title")).font()->face, c.face) << c.language;
    EXPECT_NEAR(h.get(Query::text("Title")).frame().y, c.endPadding, 1e-6) << c.language;
    // This function is handed the language directly instead of reading it from the environment,
    // and both ways must arrive at the same face or a title would change with the call used.
    EXPECT_EQ(mvDisplay(c.language, 17, ui::TextStyle::body).face, c.face) << c.language;
  }
}

TEST(WideLineBoxTest, TrimBottomPullsWhatFollowsUp) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::VStack(
      {.spacing = 0},
      {mvTrimBottom(ui::Text("top").font(mvWeighted(MVWeight::bold, 16, ui::TextStyle::body)), 3),
       ui::Text("below")}));
  // The upper text measures 16 × 1.25 = 20 high, and trimming 3 from its bottom lets the next text
  // start at 17.
  EXPECT_EQ(h.get(Query::text("below")).frame().y, 20 - 3);
}

}  // namespace
}  // namespace MarvaneDesign
