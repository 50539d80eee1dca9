// The invite ticket: its seam at the head's measured height, the inset outline's even border
// along the notches, the tear line, and the entry motion only when asked for.

#include "agent/screens/challenge_cards/invite_ticket.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

TEST(TicketOutlineTest, TheInsetOutlineKeepsItsNotchCentresOnTheOuterEdges) {
  const ui::Rect r{0, 0, 300, 200};
  const ui::Path outer = MVTicketOutline{.notchY = 104, .inset = 0}.path(r);
  const ui::Path inner = MVTicketOutline{.notchY = 104, .inset = 2}.path(r);
  // The bites reach 12 and 14 in from each side at the seam; the body is solid beside them.
  EXPECT_FALSE(outer.contains({11, 104}));
  EXPECT_TRUE(outer.contains({13, 104}));
  EXPECT_FALSE(inner.contains({13.5, 104}));
  EXPECT_TRUE(inner.contains({14.5, 104}));
  EXPECT_FALSE(outer.contains({289, 104}));
  EXPECT_TRUE(outer.contains({287, 104}));
  // The inset edge meets the notch √(14² − 2²) above and below the seam.
  const double s = std::sqrt(14.0 * 14 - 4);
  EXPECT_TRUE(inner.contains({2.5, 104 - s - 0.5}));
  EXPECT_FALSE(inner.contains({2.5, 104 - s + 0.5}));
  // Corners: radius 24 outside, 22 inside.
  EXPECT_FALSE(outer.contains({3, 3}));
  EXPECT_TRUE(outer.contains({24, 1}));
}

ui::View tallHead(double height) {
  return ui::View(ui::Color::clear()).frame(100, height).accessibilityIdentifier("head");
}

std::optional<double> tearLineY(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content); s && !s->style.dash.empty())
      return s->path.transformed(item.transform).bounds().y;
  return std::nullopt;
}

TEST(InviteTicketTest, TheSeamFollowsTheHeadsHeightAndNeverRisesAbove104) {
  struct Case {
    double head;
    double seam;
  };
  for (const Case c : {Case{40, 104}, Case{120, 152}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVInviteTicket{.head = tallHead(c.head),
                                       .stub = ui::View(ui::Color::clear()).frame(100, 40)})
                   .accessibilityIdentifier("ticket"),
               {.size = {320, 400}});
    h.update();
    ASSERT_TRUE(tearLineY(h).has_value());
    EXPECT_NEAR(*tearLineY(h), c.seam, 1e-6) << c.head;
    const auto fills = testing::drawnFills(h);
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(fills[0].hex, "#DBD8E6");  // the lip, 4 below
    EXPECT_NEAR(fills[0].bounds.y - fills[1].bounds.y, 4, 1e-6);
    EXPECT_EQ(fills[2].hex, "#FCFCFE");
    EXPECT_NEAR(fills[2].bounds.x - fills[1].bounds.x, 2, 1e-6);
  }
}

TEST(InviteTicketTest, WithMotionTheTicketRisesAndFadesInAndWithoutItStandsStill) {
  for (const bool motion : {true, false}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVInviteTicket{.motion = motion,
                                       .head = tallHead(40),
                                       .stub = ui::View(ui::Color::clear()).frame(100, 40)}),
               {.size = {320, 400}});
    h.update();
    const double first = h.get(Query::testId("head")).opacity();
    EXPECT_EQ(first, motion ? 0 : 1) << motion;
    for (int i = 0; i < 20; ++i) {
      f.clock.advance(0.05);
      h.update();
    }
    EXPECT_EQ(h.get(Query::testId("head")).opacity(), 1);
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
