/*
 * Puts together a person's chip in two steps: a label view that lays out symbol and word, and a
 * function that wraps this label in a button with the press style. The label sets no background or
 * height of its own, so a caller using it alone has to supply them.
 */
#include "agent/screens/profile/profile_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/profile/chip_press.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kChipLabelSize = 14;
constexpr double kChipLabelGap = 6;
constexpr double kChipLeading = 11;
constexpr double kChipTrailing = 14;
}  // namespace

ui::View MVProfileChipLabel::body(ui::Context&) const {
  return ui::HStack(
             {.spacing = kChipLabelGap},
             {ui::Symbol(systemImage)
                  .font(mvSystemFont(kChipLabelSize, ui::FontWeight::bold))
                  .accessibilityHidden(),
              ui::Text(label)
                  .font(mvFont(MVFace::nunitoBlack, kChipLabelSize, ui::TextStyle::subheadline))
                  .lineLimit(1)})
      .foregroundStyle(MVColor::personInk)
      .padding(ui::Edges::only(ui::Edge::leading), kChipLeading)
      .padding(ui::Edges::only(ui::Edge::trailing), kChipTrailing);
}

// The strings and the action are taken by value and moved on into the label and the button, so the
// caller's arguments need not outlive the call.
ui::View mvProfileChip(std::string label, std::string systemImage, std::function<void()> action) {
  return ui::Button(
             MVProfileChipLabel{.label = std::move(label), .systemImage = std::move(systemImage)},
             std::move(action))
      .buttonStyle(MVChipPress{});
}

}  // namespace MarvaneProfile
