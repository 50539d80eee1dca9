// The alias mark's eight hues as drawn: each in the light and the dark appearance, with and
// without a cut-out ring, the eyes white and the pupils the same in both.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "agent/kit/threads/alias_mark.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// An alias of each hue, found among the one-letter aliases.
std::map<std::int64_t, std::string> aliasOfEachHue() {
  // The map is keyed by hue index, so its size is the number of different hues found so far.
  std::map<std::int64_t, std::string> found;
  // The scan covers the printable characters after the space, which would trim to nothing and have
  // no hue. It stops once eight hues are found, and its end at '~' keeps `c` within a signed char.
  for (char c = '!'; c <= '~' && found.size() < 8; ++c) {
    const std::string alias(1, c);
    // emplace keeps the first letter of a hue and ignores later ones, so repeats do not change the
    // size.
    if (const auto hue = MVAliasMark::hueIndex(alias)) found.emplace(*hue, alias);
  }
  return found;
}

TEST(AliasMarkHues, EachOfTheEightDrawsItsOwnPairInBothAppearancesWithOrWithoutARing) {
  struct Hue {
    const char* light;
    const char* dark;
  } hues[] = {{"#B4451F", "#F0906E"}, {"#1F6FA8", "#71B7E8"}, {"#1F7A46", "#6FCB92"},
              {"#A4368A", "#E191C6"}, {"#8A5A12", "#DCAE63"}, {"#5348B8", "#A39CF0"},
              {"#0F6E6A", "#5FC5C0"}, {"#B02F4C", "#F0839A"}};
  const auto aliases = aliasOfEachHue();
  // Stopping here matters: a missing hue would otherwise just be left out of the loop below, and
  // the test would pass without drawing it.
  ASSERT_EQ(aliases.size(), 8u);
  for (const auto& [index, alias] : aliases) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      // The hue's index is also its row in the table: index 4 expects #8A5A12 in light and #DCAE63
      // in dark.
      const std::string hue =
          scheme == ui::ColorScheme::dark ? hues[index].dark : hues[index].light;
      for (const bool ringed : {false, true}) {
        ui::testkit::ViewFixture f;
        ui::Harness h = f.show(
            MVAliasMark{.alias = alias,
                        .size = MVAliasMark::Size::post,
                        .cutout = ringed ? std::optional(ui::Color::hex(0x123456)) : std::nullopt},
            {.size = {100, 100}, .appearance = scheme});
        // Colours are collected in the order they are drawn, and items that are neither fills nor
        // strokes are passed over.
        std::vector<std::string> fills, strokes;
        for (const auto& item : h.displayList()) {
          if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
            fills.push_back(std::get<ui::RGBA>(fill->paint).hex());
          if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
            strokes.push_back(std::get<ui::RGBA>(stroke->paint).hex());
        }
        // The flame comes first, then the eyes, then the pupils, so a changed drawing order fails
        // as well as a changed colour.
        EXPECT_EQ(fills, (std::vector<std::string>{hue, "#FFFFFF", "#1B1433"}))
            << alias << " " << index << " " << ringed;
        EXPECT_EQ(strokes,
                  ringed ? std::vector<std::string>{"#123456"} : std::vector<std::string>{})
            << alias;
      }
    }
  }
}

}  // namespace
}  // namespace MarvaneDesign
