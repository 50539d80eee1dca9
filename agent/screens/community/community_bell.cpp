/*
 * Draws the notification bell as a button whose colors, glyph and selected trait all follow the
 * one flag; pressing it only runs the caller's action and changes nothing here.
 */
#include "agent/screens/community/community_bell.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_icon.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

ui::View MVCommunityBell::body(ui::Context&) const {
  // The disc is 36 points wide, but the second frame and the circular content shape extend the
  // touch area to 44.
  const ui::View face =
      ui::View(MVThreadGlyph{on ? MVThreadIcon::bellOn : MVThreadIcon::bell, 18, 1.8,
                             on ? MVColor::onBrand : MVColor::text2})
          .frame(36, 36)
          .background(ui::fill(ui::Circle(), on ? MVColor::brand : MVColor::surface))
          .frame(44, 44)
          .contentShape(ui::Circle());
  // The handler holds its own copy and checks it, so a bell without an action can be pressed
  // without effect.
  const auto run = action;
  return ui::Button(face,
                    [run] {
                      if (run) run();
                    })
      .buttonStyle(MVIconButtonStyle{})
      .animation(MVMotion::pop, on)
      .accessibilityLabel(label)
      .accessibilityAddTraits(on ? ui::AccessibilityTrait::selected : ui::AccessibilityTrait::none);
}

}  // namespace MarvaneCommunity
