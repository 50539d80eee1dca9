/*
 * Draws one square glyph face and uses it in two ways: as the label of a real menu button, or,
 * where the environment keeps menus still, as a button that does nothing. Both take the same
 * style, so the look of the row doesn't depend on which is built.
 */
#include "agent/screens/wide_threads/wide_thread_more_button.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/screens/wide_threads/wide_thread_capsule_style.hpp"
#include "agent/screens/wide_threads/wide_thread_menu.hpp"
#include "agent/ui/menu_button.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kWideMoreGlyph = 18;

}  // namespace

ui::View MVWideThreadMoreButton::body(ui::Context& ctx) const {
  const double side = MVWideThreadMetrics::capsuleHeight;
  const ui::View face = ui::View(MVThreadGlyph{MVThreadIcon::more, kWideMoreGlyph,
                                               MVThreadMetrics::glyphStroke, MVColor::text2})
                            .frame(side, side);
  const MVWideThreadCapsuleStyle style{.shape = MVWideThreadCapsuleStyle::Shape::round};
  // Returns before the menu entries are built. The empty action keeps it a button, so the style
  // still applies, and hiding it keeps a control that does nothing from being announced.
  if (ctx.environment().get<mvThreadMenusStill>())
    return ui::Button(face, [] {}).buttonStyle(style).accessibilityHidden();
  return ui::MenuButton(face, MVWideThreadMenu{items}.entries())
      .buttonStyle(style)
      .fixedSize()
      .accessibilityLabel(label)
      .modifier(ui::help(label));
}

}  // namespace MarvaneWideThreads
