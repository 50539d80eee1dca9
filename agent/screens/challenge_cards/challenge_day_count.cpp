/*
 * Draws the day counter as a less key, the count and a more key in a row, with a short line
 * beneath. The count is split around its number so that the number can be set larger, then offered
 * at full, three-quarter and half size. Nothing is stored here: the keys pass steps to the
 * caller's handlers, and a new count shows when the caller builds the view again.
 */
#include "agent/screens/challenge_cards/challenge_day_count.hpp"

#include <memory>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/day_count_split.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kCountKeySize = 48;
constexpr double kCountKeyIcon = 22;
constexpr double kCountMinWidth = 150;

// The fixed size keeps the words at their ideal width, so the row reports its true width when the
// forms are tried instead of wrapping or being cut.
ui::View countWords(const std::string& words) {
  return mvLineBoxFaced(ui::Text(words),
                        {.size = 22, .line = 1.0, .relativeTo = ui::TextStyle::title3})
      .foregroundStyle(MVColor::text2)
      .fixedSize();
}

// Empty pieces are left out rather than added as blank texts, which would each bring a 6-point
// gap. The shared first baseline lets the small words stand on the same line as the large number.
ui::View countRow(const DayCountSplit& split) {
  std::vector<ui::View> parts;
  if (!split.before.empty()) parts.push_back(countWords(split.before));
  parts.push_back(mvLineBoxFaced(ui::Text(split.middle),
                                 {.size = 56, .line = 1.0, .relativeTo = ui::TextStyle::largeTitle})
                      .tracking(-0.56)
                      .foregroundStyle(MVColor::text)
                      .fixedSize());
  if (!split.after.empty()) parts.push_back(countWords(split.after));
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                    std::move(parts));
}

// Takes the room of its one child shrunk by `scale` and draws the child shrunk about its
// centre, so a form that is drawn smaller also measures smaller when the forms are tried.
struct ScaledRoom final : ui::Layout {
  double scale = 1;
  // The proposal is ignored and the child is asked for its ideal size. At a scale of 0.75, a child
  // of 200 by 56 points reports 150 by 42.
  ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews& subs) const override {
    if (subs.empty()) return {};
    const ui::Size ideal = subs[0].sizeThatFits(ui::ProposedSize::unspecified());
    return {ideal.width * scale, ideal.height * scale};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subs) const override {
    if (subs.empty()) return;
    // The child is placed at its full ideal size, centred on the smaller bounds. It overhangs them
    // equally on each side, and its scale effect brings the drawing back inside.
    subs[0].place({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2},
                  ui::UnitPoint::center(), ui::ProposedSize::unspecified());
  }
};

// The same scale must reach both the layout and the effect, since the effect alone changes the
// drawing and leaves the measured size as it was.
ui::View scaledForm(const ui::View& row, double scale) {
  ScaledRoom room;
  room.scale = scale;
  return ui::LayoutView(room, {row.scaleEffect(scale, scale)}).frame({.maxWidth = ui::infinity});
}

// Only the width decides which form is used. The minimum width keeps the keys from closing in
// around a short count, and the split texts become one element with the caller's label.
ui::View fittedCount(const MVChallengeDayCount& c) {
  const ui::View row = countRow(splitDayCount(c.text, c.number));
  return ui::ViewThatFits({row, scaledForm(row, 0.75), scaledForm(row, 0.5)}, {.vertical = false})
      .frame({.minWidth = kCountMinWidth})
      .accessibilityElement()
      .accessibilityLabel(c.accessibilityLabel)
      .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently);
}

// `more` picks the label, the enabled state and the step handler together, while both keys share
// `onLimit`.
ui::View countKey(const MVChallengeDayCount& c, MVChallengeIcon icon, bool more) {
  return MVRoundStepKey{.icon = icon,
                        .label = more ? c.moreLabel : c.lessLabel,
                        .enabled = more ? c.canMore : c.canLess,
                        .size = kCountKeySize,
                        .iconSize = kCountKeyIcon,
                        .ringWhenOff = true,
                        .ownHaptics = false,
                        .onStep = more ? c.onMore : c.onLess,
                        .onLimit = c.onLimit};
}

// Hidden from accessibility because the count's label is meant to include this line already. The
// minimum height holds the row's place when the text is short.
ui::View countLine(const MVChallengeDayCount& c) {
  return ui::HStack({.spacing = 6},
                    {c.mark, mvLineBox(ui::Text(c.line),
                                       MVLineBox::weighted(MVWeight::black, 15, std::nullopt,
                                                           ui::TextStyle::callout))
                                 .foregroundStyle(MVColor::leafInk)
                                 .multilineTextAlignment(ui::TextAlignment::center)})
      .frame({.minHeight = 22})
      .accessibilityHidden();
}

}  // namespace

ui::View MVChallengeDayCount::body(ui::Context&) const {
  return ui::VStack({.spacing = 8},
                    {ui::HStack({.spacing = 14},
                                {countKey(*this, MVChallengeIcon::minus, false), fittedCount(*this),
                                 countKey(*this, MVChallengeIcon::plus, true)}),
                     countLine(*this)})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::only(ui::Edge::top), 2);
}

}  // namespace MarvaneChallengeCards
