// The head row of the desktop challenge page.

#include "agent/screens/challenge_page/wide_challenge_head.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

using probe::box;

TEST(WideChallengeHeadTest, TileTitleAndControlsShareTheRowAtLeast56High) {
  struct Case {
    double width;
    double titleHeight;
    double rowHeight;
  };
  // With a 20-high title the text column needs 20 + 2 + 16.25 = 38.25, so the minimum of 56
  // decides, at either width. A 90-high title needs 108.25 and pushes the row past the minimum;
  // the row must grow with it and not cut it off.
  for (const Case& c : {Case{800, 20, 56}, Case{500, 20, 56}, Case{800, 90, 90 + 2 + 16.25}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVWideChallengeHead{.kind = "Streak",
                                                        .kindGlyph = MVChallengeIcon::flag,
                                                        .tile = box("tile", 40, 40),
                                                        .title = box("title", 100, c.titleHeight),
                                                        .trailing = box("trailing", 30, 30)})
                               .accessibilityIdentifier("head"),
                           {.size = {c.width, 300}});
    EXPECT_NEAR(h.get(Query::testId("head")).frame().height, c.rowHeight, 1e-6);
    // The tile takes 40 and a gap of 16 follows, so the title starts at 56.
    EXPECT_EQ(h.get(Query::testId("title")).frame().x, 56);
    // The controls end at the row's right edge at both widths, so spare width goes between the
    // title and them.
    EXPECT_EQ(h.get(Query::testId("trailing")).frame().maxX(), c.width);
    // The kind line starts under the title at 56; the glyph takes 13 and a gap of 6, which puts
    // the word at 75.
    EXPECT_EQ(h.get(Query::text("Streak")).frame().x, 56 + 13 + 6);
  }
}

TEST(WideChallengeHeadTest, TheKindLineIsOneQuietLineReadAsTheWord) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // Two hundred letters cannot fit in 400 points, so the line is cut and not wrapped. No glyph
    // is given, and the other slots are empty so that the kind line is the one thing left to be
    // spoken.
    ui::Harness h = f.show(MVWideChallengeHead{.kind = std::string(200, 'k'),
                                               .tile = ui::EmptyView(),
                                               .title = ui::EmptyView(),
                                               .trailing = ui::EmptyView()},
                           {.size = {400, 200}, .appearance = scheme});
    const ui::Found kind = h.get(Query::text(std::string(200, 'k')));
    EXPECT_EQ(kind.linesShown().size(), 1u);
    EXPECT_EQ(*kind.textColor(), MVColor::text3.resolve(scheme));
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    // The label holds the whole word even though the drawn line is cut short, so nothing is lost
    // to a listener.
    EXPECT_EQ(h.accessibilityTree().children[0].label, std::string(200, 'k'));
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
