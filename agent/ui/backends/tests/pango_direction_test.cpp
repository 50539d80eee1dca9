// The direction a text is shaped in: its own, from its first strong character, and the window's
// for text without one.

#include "agent/ui/backends/internal/pango_direction.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ui::backends::internal {
namespace {

TEST(PangoDirection, ATextKeepsItsOwnDirectionAndNeutralTextTakesTheWindows) {
  const struct {
    std::string text;
    PangoDirection inLeftToRight, inRightToLeft;
  } cases[] = {
      {"Welcome.", PANGO_DIRECTION_LTR, PANGO_DIRECTION_LTR},
      {"+2", PANGO_DIRECTION_LTR, PANGO_DIRECTION_RTL},
      {"", PANGO_DIRECTION_LTR, PANGO_DIRECTION_RTL},
      {"\xD8\xA7\xD9\x84\xD8\xAF\xD8\xB1\xD8\xAF\xD8\xB4\xD8\xA9", PANGO_DIRECTION_RTL,
       PANGO_DIRECTION_RTL},  // Arabic
      {"128 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", PANGO_DIRECTION_RTL,
       PANGO_DIRECTION_RTL},  // 128, Hebrew
      {"(3) online", PANGO_DIRECTION_LTR, PANGO_DIRECTION_LTR},
      {"\xFF\xFE"
       "abc",
       PANGO_DIRECTION_LTR, PANGO_DIRECTION_RTL},  // not UTF-8: no direction read
  };
  for (const auto& c : cases) {
    EXPECT_EQ(baseDirectionOf(c.text, LayoutDirection::leftToRight), c.inLeftToRight) << c.text;
    EXPECT_EQ(baseDirectionOf(c.text, LayoutDirection::rightToLeft), c.inRightToLeft) << c.text;
  }
}

}  // namespace
}  // namespace ui::backends::internal
