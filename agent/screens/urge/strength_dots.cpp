/*
 * Shows a scale of round buttons under a title, with the first and last names written below its
 * ends. It holds no state: the dot whose index equals `picked` is drawn as chosen, and a press
 * reports its index through onPick, so the look changes once the caller passes a new `picked`.
 */
#include "agent/screens/urge/strength_dots.hpp"

#include <utility>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/urge/night_card_background.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kStrengthTarget = 52;
// Both are added to the diameter, so half shows on each side: a dot of 20 gets a ring of 32 and a
// gap of 28, which leaves a ring 2 thick standing 4 away from the dot.
constexpr double kStrengthRingGrow = 12;
constexpr double kStrengthGapGrow = 8;

ui::View strengthNote(const std::string& text) {
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::caption))
      .foregroundStyle(MVColor::night300);
}

ui::View strengthHeader(const MVStrengthDots& s) {
  return ui::HStack({ui::Text(s.title)
                         .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::headline))
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(std::nullopt),
                     ui::Spacer(8), strengthNote(s.optional).lineLimit(std::nullopt)});
}

// The index must lie within kDiameters, as it is used unchecked; the names may be fewer, and a dot
// past their end gets an empty spoken label.
ui::View strengthDot(const MVStrengthDots& s, int i) {
  const double d = MVStrengthDots::kDiameters[static_cast<std::size_t>(i)];
  const bool chosen = s.picked == i;
  std::vector<ui::View> layers;
  // Later layers cover earlier ones, so the order matters: the full ring disc, then the
  // night-coloured disc that hollows it out, then the dot.
  if (chosen) {
    layers.push_back(ui::fill(ui::Circle(), MVPalette::grape300)
                         .frame(d + kStrengthRingGrow, d + kStrengthRingGrow)
                         .accessibilityIdentifier("strength.ring"));
    layers.push_back(ui::fill(ui::Circle(), MVColor::night800)
                         .frame(d + kStrengthGapGrow, d + kStrengthGapGrow));
  }
  layers.push_back(ui::fill(ui::Circle(), chosen ? MVPalette::grape300 : MVColor::night700)
                       .frame(d, d)
                       .accessibilityIdentifier("strength.dot"));
  const std::size_t at = static_cast<std::size_t>(i);
  // The fixed target gives small and large dots the same room and press area, so choosing one
  // doesn't move its neighbours. The rectangular content shape makes the corners around the circle
  // respond too.
  ui::View dot = ui::Button(ui::ZStack(std::move(layers))
                                .frame(kStrengthTarget, kStrengthTarget)
                                .contentShape(ui::Rectangle()),
                            [i, onPick = s.onPick] {
                              if (onPick) onPick(i);
                            })
                     .buttonStyle(plainPress)
                     .accessibilityLabel(at < s.names.size() ? s.names[at] : std::string());
  if (chosen) dot = dot.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // Moving the pick from one dot to another changes `chosen` on both; the condition lets the
  // feedback play for the newly chosen one alone, so one tap isn't felt twice.
  return dot.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, chosen,
                                          [](bool, bool now) { return now; }));
}

ui::View strengthRow(const MVStrengthDots& s) {
  std::vector<ui::View> row;
  const int n = static_cast<int>(MVStrengthDots::kDiameters.size());
  for (int i = 0; i < n; ++i) {
    row.push_back(strengthDot(s, i));
    // Spacers go between dots and not after the last, so the row spreads over the full width with
    // its end dots at the edges.
    if (i + 1 < n) row.push_back(ui::Spacer(0));
  }
  return ui::HStack(std::move(row));
}

// With a single name both ends show it, and with none both are empty. The line is hidden from
// assistive technologies because the buttons already speak the names.
ui::View strengthScale(const MVStrengthDots& s) {
  const std::string first = s.names.empty() ? std::string() : s.names.front();
  const std::string last = s.names.empty() ? std::string() : s.names.back();
  return ui::HStack({strengthNote(first), ui::Spacer(), strengthNote(last)})
      .padding(ui::Edges::horizontal(), 6)
      .accessibilityHidden();
}

}  // namespace

ui::View MVStrengthDots::body(ui::Context&) const {
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 6},
                    {strengthHeader(*this), strengthRow(*this), strengthScale(*this)})
      .padding({.top = 14, .leading = 16, .bottom = 12, .trailing = 16})
      .background(MVNightCardBackground{});
}

}  // namespace MarvaneUrge
