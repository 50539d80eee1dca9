/*
 * Turns a list of names and an optional current position into a row of capsules. No state is
 * stored per pill: state() derives it from the position, and body() takes the colours, the spoken
 * value and the selected trait from that one result.
 */
#include "agent/kit/setup/step_pills.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

// With three steps and current = 1 the pills are done, now and upcoming. The range is not checked:
// current = 3 shows all three as done, and a negative value, like none at all, shows them as
// upcoming.
MVWideStepPills::State MVWideStepPills::state(int index, std::optional<int> current) {
  if (!current) return State::upcoming;
  if (index < *current) return State::done;
  return index == *current ? State::now : State::upcoming;
}

ui::View MVWideStepPills::body(ui::Context&) const {
  std::vector<ui::View> pills;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const State s = state(static_cast<int>(i), current);
    const ui::Color ink = s == State::done  ? MVColor::leafInk
                          : s == State::now ? MVColor::onBrand
                                            : MVColor::text2;
    const ui::Color fill = s == State::done  ? MVColor::leafTint
                           : s == State::now ? MVColor::brand
                                             : MVColor::sunk;
    ui::View pill = ui::Text(steps[i])
                        .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
                        .foregroundStyle(ink)
                        .lineLimit(1)
                        .padding({.top = 5, .leading = 10, .bottom = 5, .trailing = 10})
                        .background(ui::fill(ui::Capsule(), fill))
                        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                        .accessibilityLabel(steps[i])
                        .accessibilityValue(s == State::done  ? doneWord
                                            : s == State::now ? nowWord
                                                              : std::string());
    pill = pill.accessibilityAddTraits(s == State::now ? ui::AccessibilityTrait::selected
                                                       : ui::AccessibilityTrait::none);
    // The position serves as identity, so two steps may have the same name.
    pills.push_back(pill.id(i));
  }
  return ui::HStack({.spacing = 6}, std::move(pills))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneDesign
