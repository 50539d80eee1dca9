/*
 * Draws a reason as a full-width button whose look depends wholly on the selected flag, and checks
 * a picked id against the listed reasons. A press only calls onPick; the row keeps no state, so
 * the check and border appear once the caller passes the flag back as true.
 */
#include "agent/screens/profile/reason_row.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kReasonLabel = 15.5;
constexpr double kReasonCheck = 15;
constexpr double kReasonSides = 14;
constexpr double kReasonEnds = 12;
// The end padding counts towards this height: with 12 above and below, a label up to 28 high
// leaves the row at 52, and a taller, wrapped one makes it grow.
constexpr double kReasonMinHeight = 52;
constexpr double kReasonRadius = 16;
constexpr double kReasonBorder = 2;

// Hands the label back unchanged, so the button adds no look of its own to the row.
ui::View reasonPlain(const ui::ButtonConfiguration& c) { return c.label; }
}  // namespace

std::optional<std::string> reasonToSend(const std::optional<std::string>& picked,
                                        const std::vector<MVReportReason>& reasons) {
  if (!picked) return std::nullopt;
  // Only ids are compared, so a reworded label does not matter. With an empty list any_of is false
  // and nothing is returned.
  const bool listed = std::any_of(reasons.begin(), reasons.end(),
                                  [&](const MVReportReason& r) { return r.id == *picked; });
  return listed ? picked : std::nullopt;
}

ui::View MVReasonRow::body(ui::Context&) const {
  std::vector<ui::View> parts{
      ui::Text(label)
          .font(mvFont(MVFace::nunitoBlack, kReasonLabel, ui::TextStyle::callout))
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::leading)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // The check is hidden from accessibility because the selected trait added below already tells of
  // the pick.
  if (selected)
    parts.push_back(ui::Symbol("checkmark")
                        .font(mvSystemFont(kReasonCheck, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::ink)
                        .accessibilityHidden());
  const ui::Shape shape = ui::RoundedRectangle(kReasonRadius);
  ui::View row =
      ui::Button(ui::HStack(std::move(parts))
                     .padding(ui::Edges::horizontal(), kReasonSides)
                     .padding(ui::Edges::vertical(), kReasonEnds)
                     .frame({.minHeight = kReasonMinHeight})
                     .background(
                         ui::fill(shape, selected ? MVProfileColor::reasonPicked : MVColor::surface)
                             .accessibilityIdentifier("reason-face"))
                     .overlay(ui::strokeBorder(shape, selected ? MVColor::brand : MVColor::line,
                                               kReasonBorder)
                                  .allowsHitTesting(false))
                     .contentShape(shape),
                 onPick)
          .buttonStyle(reasonPlain);
  if (selected) row = row.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // Feedback is given on the change from false to true alone, so when a pick moves between two
  // rows just the newly picked one ticks.
  return row.modifier(
      ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                          [](const bool& was, const bool& now) { return now && !was; }));
}

}  // namespace MarvaneProfile
