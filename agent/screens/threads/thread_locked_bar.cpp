/*
 * Draws the bar as a glyph and wrapped words on one row, then hands that row to `MVThreadFoot`.
 * The glyph carries its own baseline guide, because a drawing has no text baseline to line up by.
 * The row keeps no state and reads nothing from the context.
 */
#include "agent/screens/threads/thread_locked_bar.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/thread_foot.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kLockedSpacing = 8;
constexpr double kLockedSide = 16;
constexpr double kLockedMinHeight = 48;
constexpr double kLockedGlyph = 18;
// The glyph's centre stands this far above the text's first baseline.
constexpr double kLockedGlyphRise = 5.04;

}  // namespace

ui::View MVThreadLockedBar::body(ui::Context&) const {
  // The guide is measured from the glyph's top: at 18 points high it gives 18 * 0.5 + 5.04 =
  // 14.04. The row puts that point on the words' first baseline, which leaves the glyph's centre
  // 5.04 above it.
  auto icon =
      ui::View(MVThreadGlyph{glyph, kLockedGlyph, MVThreadMetrics::glyphStroke, MVColor::text3})
          .alignmentGuide(
              ui::VerticalAlignment::firstTextBaseline(),
              [](const ui::ViewDimensions& d) { return d.height() * 0.5 + kLockedGlyphRise; });
  auto words = threadType(ui::Text(text), MVThreadType::highlight)
                   .foregroundStyle(MVColor::text3)
                   .multilineTextAlignment(ui::TextAlignment::center)
                   .fixedSize({.horizontal = false, .vertical = true});
  // The minimum height lets the bar grow past 48 points when the words wrap.
  return MVThreadFoot{}(ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                                    .spacing = kLockedSpacing},
                                   {std::move(icon), std::move(words)})
                            .padding(ui::Edges::horizontal(), kLockedSide)
                            .frame({.maxWidth = ui::infinity, .minHeight = kLockedMinHeight})
                            .accessibilityElement(ui::AccessibilityChildBehavior::combine));
}

}  // namespace MarvaneThreads
