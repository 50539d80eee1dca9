/*
 * Builds a selectable row whose look follows `selected`: the check mark, the press style, the
 * accessibility trait, the animation and the haptic all depend on it. The row keeps no selection
 * of its own, so `action` has to lead the caller to pass a new value.
 */
#include "agent/screens/profile/face_choice.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/sheets/talk.hpp"
#include "agent/screens/profile/internal/profile_words.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kChoiceGap = 12;
constexpr double kChoiceMark = 13;
constexpr double kChoiceDisc = 26;
constexpr double kChoiceSides = 14;
constexpr double kChoiceEnds = 12;
constexpr double kChoiceMinHeight = 60;

ui::View checkMark() {
  return ui::Symbol("checkmark")
      .font(mvSystemFont(kChoiceMark, ui::FontWeight::black))
      .foregroundStyle(MVColor::onBrand)
      .frame(kChoiceDisc, kChoiceDisc)
      .background(ui::fill(ui::Circle(), MVPalette::brand))
      .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity()))
      .accessibilityIdentifier("choice-check");
}
}  // namespace

ui::View MVFaceChoice::body(ui::Context&) const {
  std::vector<ui::View> parts{lead, internal::titleAndLine(title, line)};
  // The mark is inserted or removed, not hidden, so its transition can run, driven by the
  // animation tied to `selected` below. An unselected row gives its text the 26 + 12 = 38 points
  // the mark and its gap would take.
  if (selected) parts.push_back(checkMark());
  ui::View label = ui::HStack({.spacing = kChoiceGap}, std::move(parts))
                       .padding(ui::Edges::horizontal(), kChoiceSides)
                       .padding(ui::Edges::vertical(), kChoiceEnds)
                       .frame({.minHeight = kChoiceMinHeight});
  ui::View button = ui::Button(label, action).buttonStyle(MVChoicePress{.selected = selected});
  if (selected) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // The condition plays the haptic only when false becomes true. When a choice moves between two
  // rows, the one losing it stays silent and a single tick is felt.
  return button.animation(MVMotion::selectSpring, selected)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                    [](const bool& was, const bool& now) { return now && !was; }));
}

}  // namespace MarvaneProfile
