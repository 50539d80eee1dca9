/*
 * Lays out the foot of a wide sheet: a hairline, then a row with a leading view and the buttons.
 * withHint is the short way to build one whose leading view is a line about keys.
 */
#include "agent/kit/threads/sheet_foot.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kFootSpacing = 10;
constexpr double kFootLeading = 24;
constexpr double kFootTrailing = 20;
constexpr double kFootTopBottom = 14;

}  // namespace

ui::View MVWideThreadKeysHint::body(ui::Context&) const {
  // Without a text the hint is an empty view, so withHint can pass its optional on untested.
  if (!text) return ui::EmptyView();
  return threadType(ui::Text(*text), MVThreadType::meta)
      .foregroundStyle(MVColor::text3)
      .lineLimit(1)
      .accessibilityHidden();
}

MVWideThreadSheetFoot MVWideThreadSheetFoot::withHint(std::optional<std::string> hint,
                                                      ui::View buttons) {
  return {ui::View(MVWideThreadKeysHint{std::move(hint)}), std::move(buttons)};
}

ui::View MVWideThreadSheetFoot::body(ui::Context&) const {
  // With no spacing the hairline sits right on the row. Its height is pinned to 1 from both sides,
  // as a filled rectangle would otherwise stretch; the spacer pushes the buttons to the trailing
  // edge.
  return ui::VStack({.spacing = 0},
                    {ui::fill(ui::Rectangle(), MVColor::line2)
                         .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                         .accessibilityHidden(),
                     ui::HStack({.spacing = kFootSpacing}, {leading, ui::Spacer(), buttons})
                         .padding({.top = kFootTopBottom,
                                   .leading = kFootLeading,
                                   .bottom = kFootTopBottom,
                                   .trailing = kFootTrailing})});
}

}  // namespace MarvaneDesign
