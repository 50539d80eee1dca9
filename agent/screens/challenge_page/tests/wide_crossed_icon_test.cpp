// The crossed-out picture with its words.

#include "agent/screens/challenge_page/wide_crossed_icon.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Lays out the crossed-out picture in an 800 × 600 window once per colour scheme, then checks the
// same tree for geometry, fade, ink and its spoken label.
TEST(WideCrossedIconTest, AFadedPictureUnderItsBadgeAndWordsCentredAndWrappedAt440) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // Two hundred letters without a space are one word, so the line can keep within 440 only by
    // breaking inside it.
    const std::string line(200, 'l');
    ui::Harness h =
        f.show(MVWideCrossedIcon{.title = "No challenge yet",
                                 .line = line,
                                 .icon = ui::View(MVColor::brand).accessibilityIdentifier("icon")},
               {.size = {800, 600}, .appearance = scheme});
    const ui::Rect icon = h.get(Query::testId("icon")).frame();
    // The icon is a bare colour with no size of its own, so the 96 × 96 is set by the view around
    // it.
    EXPECT_EQ(icon.size(), (ui::Size{96, 96}));
    EXPECT_NEAR(icon.midX(), 400, 1e-9);
    EXPECT_EQ(icon.y, 16);
    EXPECT_NEAR(h.get(Query::testId("icon")).opacity(), 0.45, 1e-9);
    EXPECT_LE(h.get(Query::text(line)).frame().width, 440);
    EXPECT_GT(h.get(Query::text(line)).linesShown().size(), 1u);
    EXPECT_EQ(*h.get(Query::text(line)).textColor(), MVColor::text2.resolve(scheme));
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u);
    // Title and line merge into one element, joined by a comma and a space.
    EXPECT_EQ(tree.children[0].label, "No challenge yet, " + line);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
