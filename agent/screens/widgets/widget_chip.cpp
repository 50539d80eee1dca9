/*
 * Draws the pill as two stacked capsules: the text on its face, and behind it the lip, which shows
 * only as a strip along the bottom. Both parts take the lip's depth from `lipDepth`, so together
 * they add up to the chip's height.
 */
#include "agent/screens/widgets/widget_chip.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kChipLip = 3;
constexpr double kChipTallFrom = 30;  // taller chips get wider sides
constexpr double kChipSide = 12;
constexpr double kChipTallSide = 14;

// The lip is taken out of the face's height: a 26-point chip with a 3-point lip has a 23-point
// face.
ui::View chipFace(const MVWidgetChip& chip) {
  const double lip = MVWidgetChip::lipDepth(chip.tone);
  const double side = chip.height > kChipTallFrom ? kChipTallSide : kChipSide;
  return ui::Text(chip.text)
      .font(mvSystemFont(internal::nonNegative(chip.size), ui::FontWeight::bold))
      .foregroundStyle(MVWidgetColor::chipText(chip.tone))
      .lineLimit(1)
      .padding(ui::Edges::horizontal(), side)
      .frame(std::nullopt, internal::nonNegative(chip.height - lip))
      .background(ui::fill(ui::Capsule(), MVWidgetColor::chipFace(chip.tone))
                      .accessibilityIdentifier("widget.chip.face"));
}

}  // namespace

// The depth hangs on whether the tone has a lip colour, so the two can't disagree.
double MVWidgetChip::lipDepth(Tone tone) { return MVWidgetColor::chipLip(tone) ? kChipLip : 0; }

ui::View MVWidgetChip::body(ui::Context&) const {
  const auto lip = MVWidgetColor::chipLip(tone);
  // The bottom padding gives back the height the face left out. Without a lip it is 0 and the
  // capsule behind is clear.
  return chipFace(*this)
      .padding(ui::Edges::only(ui::Edge::bottom), lipDepth(tone))
      .background(ui::fill(ui::Capsule(), lip.value_or(ui::Color::clear()))
                      .accessibilityIdentifier("widget.chip.lip"));
}

}  // namespace MarvaneWidgets
