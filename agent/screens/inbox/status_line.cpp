/*
 * Sets a symbol beside a short text and has the text spoken on first appearance. The ink is
 * applied to the row, so both parts take it.
 */
#include "agent/screens/inbox/status_line.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/inbox/internal/announce_once.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

ui::View MVStatusLine::body(ui::Context& ctx) const {
  // Called with this view's own context, so each line keeps its own flag and two lines on screen
  // do not silence each other.
  internal::announceOnAppearing(ctx, text);
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 8},
             {ui::Symbol(systemImage)
                  .font(mvSystemFont(15, ui::FontWeight::bold))
                  .accessibilityIdentifier("status-symbol")
                  .accessibilityHidden(),
              ui::Text(text).font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))})
      .foregroundStyle(ink)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneInbox
