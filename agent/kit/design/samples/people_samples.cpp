/*
 * Builds two sample pages from fixed values: a grid of lettered face discs, with a row per size
 * and a column per hue, and a column of callouts. Both are wrapped by onSamplePage and share no
 * state.
 */
#include "agent/kit/design/samples/people_samples.hpp"

#include <string>
#include <vector>

#include "agent/kit/design/controls/person_face.hpp"
#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::look {

ui::View personFaces() {
  std::vector<ui::View> rows;
  for (const double size : {56.0, 44.0, 28.0}) {
    std::vector<ui::View> faces;
    // Letters are picked by hue index, 0 for A up to 5 for L, so the string must grow with the
    // loop's bound: index 6 would give an empty letter, and a larger one would make substr throw.
    const std::string letters = "AMJSKL";
    for (int hue = 0; hue < 6; ++hue)
      faces.push_back(ui::View(MVPersonFace{
          .letter = letters.substr(static_cast<std::size_t>(hue), 1), .hue = hue, .size = size}));
    rows.push_back(ui::HStack({.spacing = 10}, std::move(faces)));
  }
  return onSamplePage(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                                 std::move(rows)));
}

ui::View callouts() {
  // The first callout sets an action and the other two leave it out, so both cases can be
  // compared.
  return onSamplePage(ui::VStack(
      {.spacing = 12},
      {ui::View(MVCallout{.title = "Pick a partner",
                          .line = "Someone you trust hears when a rule is changed or a slip is "
                                  "logged, and nothing else.",
                          .glyph = "person.2",
                          .hue = MVIconTile::Hue::sky,
                          .action = ui::Text("Choose someone").foregroundStyle(MVColor::skyInk)}),
       ui::View(MVCallout{.title = "Quiet hours",
                          .line = "Nights stay calm.",
                          .glyph = "moon.fill",
                          .hue = MVIconTile::Hue::night}),
       ui::View(MVCallout{.title = "Well done",
                          .line = "Seven days kept.",
                          .glyph = "leaf.fill",
                          .hue = MVIconTile::Hue::leaf})}));
}

}  // namespace MarvaneDesign::look
