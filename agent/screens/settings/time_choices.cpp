/*
 * Lets the user pick a number of minutes from preset chips or step it up and down in a row below
 * them. Chips, round keys and accessibility actions all write through the same minute binding, and
 * a new body then shows the result. The chips sit in a grid at ordinary text sizes and flow freely
 * at accessibility sizes. Stepping moves between multiples of the step, cut off at the range's
 * bound in the direction of travel.
 */
#include "agent/screens/settings/time_choices.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/controls/select_chip.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// One flag sets both the colour and whether taps count, so a greyed key can't act. The circular
// content shape leaves the corners of the 44 by 44 frame out of the tap area.
ui::View roundKey(const char* symbol, bool enabled, std::function<void()> action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(mvSystemFont(16, ui::FontWeight::heavy))
                        .foregroundStyle(enabled ? MVColor::text : MVColor::disabled)
                        .frame(44, 44)
                        .background(ui::fill(ui::Circle(), MVColor::sunk))
                        .contentShape(ui::Circle()),
                    std::move(action))
      .buttonStyle(sheets::plainPress)
      .disabled(!enabled);
}

}  // namespace

// The result is at least 1, even for no presets, so it can serve as a row length and divisor.
int MVTimeChoices::columns(std::size_t n) {
  if (n <= 1) return 1;
  if (n == 2) return 2;
  if (n == 3) return 3;
  if (n == 4) return 2;
  return 3;
}

// In 64 bits: a value near the ends of int would overflow on the way; the range's bound that
// each applies brings the result back within int.
int MVTimeChoices::less(int value) const {
  // Adding 14, one less than the step of 15, rounds up to a multiple, and one step is then taken
  // off. 37 gives 51 / 15 = 3, so 45 - 15 = 30; 30 gives 44 / 15 = 2, so 15.
  const std::int64_t q = ((std::int64_t{value} + 14) / step) * step;
  return static_cast<int>(std::max<std::int64_t>(range.first, q - step));
}

// Division drops the remainder, so adding 1 reaches the next multiple even from a multiple: 37
// gives 45, and 45 gives 60.
int MVTimeChoices::more(int value) const {
  return static_cast<int>(
      std::min<std::int64_t>(range.second, (std::int64_t{value} / step + 1) * step));
}

ui::View MVTimeChoices::body(ui::Context& ctx) const {
  const int value = minute.get();
  const bool flowing =
      ctx.environment().textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
  // The action copies the binding and the preset because it runs after body has returned. The
  // preset is also the view's id, so presets should be distinct.
  auto chip = [&](int p) {
    return ui::View(MVSelectChip{.title = label ? label(p) : std::to_string(p),
                                 .systemImage = std::nullopt,
                                 .selected = p == value,
                                 .fillWidth = !flowing,
                                 .action = [m = minute, p] { m.set(p); }})
        .id(p);
  };
  std::vector<ui::View> parts;
  if (flowing) {
    std::vector<ui::View> chips;
    for (int p : presets) chips.push_back(chip(p));
    parts.push_back(ui::LayoutView(MVFlow(8, 8), std::move(chips)));
  } else if (!presets.empty()) {
    const auto c = static_cast<std::size_t>(columns(presets.size()));
    std::vector<ui::View> rows;
    // Five presets in three columns make rows of three and two.
    for (std::size_t r = 0; r * c < presets.size(); ++r) {
      std::vector<ui::View> cells;
      // A short last row is filled with clear cells of zero height, so its chips keep the column
      // width instead of stretching.
      for (std::size_t i = r * c; i < r * c + c; ++i)
        cells.push_back(i < presets.size() ? chip(presets[i])
                                           : ui::View(ui::Color::clear())
                                                 .frame({.maxWidth = ui::infinity})
                                                 .frame(std::nullopt, 0));
      rows.push_back(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                                std::move(cells)));
    }
    parts.push_back(ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 8},
                               std::move(rows)));
  }
  // Both actions hold a copy of the view and read the minute when they run, so repeated steps
  // start from the current value rather than the one drawn here.
  const auto down = [self = *this] { self.minute.set(self.less(self.minute.get())); };
  const auto up = [self = *this] { self.minute.set(self.more(self.minute.get())); };
  // A key is disabled once the value reaches its bound. The adjust actions stay available there,
  // and less and more hold the value at the bound.
  parts.push_back(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                 {mvTextStyle(ui::Text(otherLabel), MVTextStyle::label)
                      .foregroundStyle(MVColor::text2)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  roundKey("minus", range.first < value, down),
                  roundKey("plus", value < range.second, up)})
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(otherLabel)
          .accessibilityValue(label ? label(value) : std::to_string(value))
          .accessibilityAddTraits(ui::AccessibilityTrait::adjustable)
          .accessibilityAction("increment", up)
          .accessibilityAction("decrement", down));
  // The feedback is tied to the value, so choosing the chip already selected plays nothing.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, value));
}

}  // namespace MarvaneSettings
