/*
 * Builds three sample pages that show the choice controls side by side in their different looks.
 * Each function puts its controls in a stack and hands it to onSamplePage for the common
 * surroundings. The controls get fixed values and the buttons empty actions, so the pages keep no
 * state of their own.
 */
#include "agent/kit/design/samples/choice_samples.hpp"

#include <string>
#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/controls/moon_ring.hpp"
#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/controls/select_chip.hpp"
#include "agent/kit/design/controls/tile_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign::look {

ui::View selectChipsInAFlow() {
  std::vector<ui::View> chips;
  // The title is turned into a std::string for the test because comparing two char pointers would
  // compare addresses and not text. Only "15 min" comes out selected.
  for (const char* title : {"5 min", "10 min", "15 min", "30 min", "45 min", "1 hour"})
    chips.push_back(
        ui::View(MVSelectChip{.title = title, .selected = std::string(title) == "15 min"}));
  chips.push_back(ui::View(MVSelectChip{.title = "At bedtime", .systemImage = "moon.fill"}));
  // This title is wider than a row on purpose, to show what the flow does with a chip that cannot
  // fit.
  chips.push_back(ui::View(MVSelectChip{.title = "A title far too long to stand on any row"}));
  return onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::LayoutView(MVFlow(8, 8), std::move(chips)),
       ui::View(MVSelectChip{.title = "Every day", .selected = true, .fillWidth = true})}));
}

// The three segments cover short options, options of very unequal length, and no choice at all: -1
// matches none of the options.
ui::View segments() {
  return onSamplePage(
      ui::VStack({.spacing = 16},
                 {ui::View(MVSegment{.options = {"Day", "Week", "Month"}, .selected = 1}),
                  ui::View(MVSegment{.options = {"Morning", "Afternoon", "A rather long evening"},
                                     .selected = 2}),
                  ui::View(MVSegment{.options = {"None", "chosen"}, .selected = -1})}));
}

// Every tile gets the same label size and an empty action, so the tiles in the row differ only in
// their number and style.
ui::View tilesAndRings() {
  const auto tileOf = [](const char* number, const MVTileStyle& style) {
    return ui::Button(ui::Text(number)
                          .font(mvSystemFont(20, ui::FontWeight::bold))
                          .foregroundStyle(ui::Color::white())
                          .frame(72, 64),
                      [] {})
        .buttonStyle(style);
  };
  std::vector<ui::View> rings;
  // The shares include both ends, 0 and 1, where a ring is empty or closed, and two values between
  // them.
  for (const double share : {0.0, 0.25, 0.6, 1.0})
    rings.push_back(ui::View(MVMoonRing{.fraction = share, .stroke = 11}).frame(44, 44));
  // Four labels of 72 with three gaps of 10 take 318 points across. The last tile sets no lip,
  // which shows the style without its raised edge.
  return onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {ui::HStack({.spacing = 10},
                  {tileOf("5", {.face = MVPalette::grape500, .lip = MVPalette::grape700}),
                   tileOf("10", {.face = MVColor::night800, .lip = MVColor::night700}),
                   tileOf("15", {.face = MVColor::night800,
                                 .lip = MVColor::night700,
                                 .border = MVColor::night700,
                                 .radius = 26}),
                   tileOf("20", {.face = MVColor::night800})}),
       ui::HStack({.spacing = 14}, std::move(rings))
           .padding(10)
           .background(ui::fill(ui::RoundedRectangle(16), MVColor::night950))}));
}

}  // namespace MarvaneDesign::look
