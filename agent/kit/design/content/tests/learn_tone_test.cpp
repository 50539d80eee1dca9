// Learn tones from course data, their colours, course icon symbols and the course tile.

#include "agent/kit/design/content/learn_tone.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// Unlike learnToneOfKey, this lookup also trims line breaks: "  leaf \n" gives leaf here, while
// "sun\n" gives sky there. Words that match no tone fall back to sky.
TEST(LearnTone, WordsFromCourseData) {
  struct Case {
    std::optional<std::string> word;
    MVLearnTone tone;
  };
  const Case cases[] = {
      {"leaf", MVLearnTone::leaf},      {"  leaf \n", MVLearnTone::leaf},
      {"LEAF", MVLearnTone::leaf},      {"Night", MVLearnTone::night},
      {"", MVLearnTone::sky},           {"forest", MVLearnTone::sky},
      {std::nullopt, MVLearnTone::sky},
  };
  for (const auto& c : cases) EXPECT_EQ(learnTone(c.word), c.tone) << c.word.value_or("(none)");
  // The raw value lookup is exact, so the match of "LEAF" above has to come from learnTone itself.
  EXPECT_EQ(platform::fromRawValue<MVLearnTone>("Leaf"), std::nullopt);
}

TEST(LearnTone, ColoursOfEachTone) {
  EXPECT_EQ(tint(MVLearnTone::grape), MVColor::brandTint);
  EXPECT_EQ(ink(MVLearnTone::grape), MVColor::brandInk);
  // Night is compared with grape and not with a token, so the two tones must keep sharing their
  // colours even if the tokens change.
  EXPECT_EQ(tint(MVLearnTone::night), tint(MVLearnTone::grape));
  EXPECT_EQ(ink(MVLearnTone::night), ink(MVLearnTone::grape));
  EXPECT_EQ(tint(MVLearnTone::ink), MVColor::sunk);
  EXPECT_EQ(ink(MVLearnTone::ink), MVColor::text2);
  EXPECT_EQ(tint(MVLearnTone::sky).resolve(ui::ColorScheme::dark).hex(), "#14304A");
  EXPECT_EQ(ink(MVLearnTone::coral).resolve(ui::ColorScheme::light).hex(), "#B42A31");
}

TEST(LearnTone, CourseIconSymbols) {
  // The number of keys is pinned, so adding or removing an icon key means changing this line too.
  EXPECT_EQ(MVCourseIcon::keys.size(), 12u);
  EXPECT_EQ(MVCourseIcon::symbol("path"), "point.topleft.down.to.point.bottomright.curvepath");
  EXPECT_EQ(MVCourseIcon::symbol(" Sprout\t"), "camera.macro");
  EXPECT_EQ(MVCourseIcon::symbol("compass"), "location.north.circle");
  EXPECT_EQ(MVCourseIcon::symbol("moon\n"), "book");  // line breaks are not blanks
  EXPECT_EQ(MVCourseIcon::symbol("rocket"), "book");
  EXPECT_EQ(MVCourseIcon::symbol(std::nullopt), "book");
}

TEST(LearnTone, CourseTileDrawsTheSymbolOnTheTint) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues darkEnv;
  // The dark scheme decides the expected hex values of the fill and the symbol below.
  darkEnv.colorScheme = ui::ColorScheme::dark;
  ui::Harness h(
      ui::View(MVCourseTile{.iconKey = "moon", .tone = MVLearnTone::leaf, .size = 64, .radius = 18})
          .accessibilityIdentifier("tile"),
      f.options({200, 200}, darkEnv));
  const auto tile = h.get(ui::Query::testId("tile"));
  // The tile is centred in the 200-point window: (200 - 64) / 2 = 68 on both axes.
  EXPECT_EQ(tile.frame(), ui::Rect(68, 68, 64, 64));
  EXPECT_EQ(tile.fillColor()->hex(), "#2A3A1A");
  const ui::SymbolItem* symbol = nullptr;
  // The tile draws more than its symbol, so the loop picks out the symbol item; if there were
  // several, the last would be kept.
  for (const ui::DisplayItem* item : tile.drawn())
    if (auto* s = std::get_if<ui::SymbolItem>(&item->content)) symbol = s;
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->name, "moon");
  // The symbol is 0.42 of the tile's size: 64 * 0.42 = 26.88. That is a computed product, hence
  // the comparison that tolerates rounding.
  EXPECT_DOUBLE_EQ(symbol->font.size, 26.88);
  EXPECT_EQ(symbol->font.weight, ui::FontWeight::semibold);
  EXPECT_EQ(symbol->color.hex(), "#C4F28C");
  // The tile adds nothing to the accessibility tree, although its test identifier still finds it.
  EXPECT_EQ(h.accessibilityTree().children.size(), 0u);
}

}  // namespace
}  // namespace MarvaneDesign
