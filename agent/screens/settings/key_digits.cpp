/*
 * Draws a code as a row of equal boxes, one per character, with bullets in them when hidden. The
 * constructor settles what is kept: it counts the characters either way but holds on to the code
 * only when it is to be shown, and body then draws hidden boxes from the count alone. The whole
 * row is one accessibility element.
 */
#include "agent/screens/settings/key_digits.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/settings/internal/key_text.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

std::size_t countOf(const MVKeyCode& code) { return internal::characters(code).size(); }

}  // namespace

MVKeyDigits::Metrics MVKeyDigits::metrics(Size size) {
  // In field order: width, height, font, radius, spacing.
  if (size == Size::large) return {58, 72, 40, 16, 10};
  return {40, 50, 26, 12, 7};
}

// The count is taken from the parameter, as code_ is null when hidden: "4821" made hidden leaves a
// null code_ and a count_ of 4. This is also why `code` is copied and not moved into code_. A null
// code counts as 0 and draws no boxes.
MVKeyDigits::MVKeyDigits(MVKeyCode code, Size size, bool hidden, std::string sealedLabel)
    : code_(hidden ? nullptr : code),
      count_(countOf(code)),
      size_(size),
      hidden_(hidden),
      sealedLabel_(std::move(sealedLabel)) {}

ui::View MVKeyDigits::body(ui::Context&) const {
  const Metrics m = metrics(size_);
  const ui::Shape box = ui::RoundedRectangle(m.radius);
  const std::vector<std::string> shown =
      hidden_ ? std::vector<std::string>(count_, "\u2022") : internal::characters(code_);
  std::vector<std::pair<std::size_t, ui::View>> boxes;
  for (std::size_t i = 0; i < shown.size(); ++i)
    boxes.emplace_back(
        i, ui::ZStack({ui::fill(box, MVColor::wash),
                       ui::Text(shown[i])
                           .font(mvFont(MVFace::fredokaSemiBold, m.font, ui::TextStyle::largeTitle))
                           .monospacedDigit()
                           .foregroundStyle(hidden_ ? MVColor::text3 : MVColor::text),
                       ui::strokeBorder(box, MVColor::brandTint, 1)})
               .frame(m.width, m.height));
  // The commas make "4821" read as "4, 8, 2, 1" and not as one number.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = m.spacing},
                    {ui::ForEachErased(std::move(boxes))})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(hidden_ ? sealedLabel_ : internal::joined(shown, ", "));
}

}  // namespace MarvaneSettings
