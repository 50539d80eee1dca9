/*
 * Checks how a rectangle is split into one piece per screen, and how a piece is placed inside its
 * container, counted from the top.
 */
#include "agent/services/rest/cover_pieces.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace MarvaneRest {
namespace {

using Screens = std::vector<std::pair<std::uint32_t, ui::Rect>>;

TEST(CoverPieces, CutsARectangleByScreen) {
  const Screens screens = {{1, {0, 0, 1000, 800}}, {2, {1000, 0, 1000, 800}}};
  EXPECT_EQ(CoverPieces::pieces(screens, {100, 100, 200, 200}),
            (std::map<std::uint32_t, ui::Rect>{{1, {100, 100, 200, 200}}}));
  EXPECT_EQ(
      CoverPieces::pieces(screens, {900, 100, 200, 200}),
      (std::map<std::uint32_t, ui::Rect>{{1, {900, 100, 100, 200}}, {2, {1000, 100, 100, 200}}}));
  // From 999.5 just half a unit falls on screen 1, so that piece is dropped; the next case keeps a
  // 1 by 1 corner.
  EXPECT_EQ(CoverPieces::pieces(screens, {999.5, 100, 200, 200}).count(1), 0u);
  EXPECT_EQ(CoverPieces::pieces(screens, {999, 799, 200, 200}).at(1), ui::Rect(999, 799, 1, 1));
  // With an id listed twice, the later screen's piece wins.
  const Screens twice = {{1, {0, 0, 1000, 800}}, {1, {1000, 0, 1000, 800}}};
  EXPECT_EQ(CoverPieces::pieces(twice, {900, 100, 200, 200}),
            (std::map<std::uint32_t, ui::Rect>{{1, {1000, 100, 100, 200}}}));
  EXPECT_TRUE(CoverPieces::pieces(screens, {3000, 0, 10, 10}).empty());
}

TEST(CoverPieces, OffsetFromTheTopLeft) {
  const ui::Rect container(0, 0, 1000, 800);
  EXPECT_EQ(CoverPieces::offset(container, container), ui::Point(0, 0));
  // Rectangles count y upwards, offsets downwards: 800 - (660 + 100) = 40.
  EXPECT_EQ(CoverPieces::offset({100, 660, 50, 100}, container), ui::Point(100, 40));
  EXPECT_EQ(CoverPieces::offset({30, 700, 10, 100}, container).y, 0);
}

}  // namespace
}  // namespace MarvaneRest
