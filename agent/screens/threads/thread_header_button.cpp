/*
 * Draws an icon button whose press style only fades the label, and hands the large content viewer
 * a way to draw the same icon at another size.
 */
#include "agent/screens/threads/thread_header_button.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/large_content.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The top bar's press: the label at 55 % while held, in over 0.09 s and out over 0.13.
struct HeaderButtonPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    const bool pressed = configuration.isPressed;
    return configuration.label.opacity(pressed ? 0.55 : 1)
        .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
  }
};

}  // namespace

ui::View MVThreadHeaderButton::body(ui::Context&) const {
  // The 22-point glyph leaves 11 points on each side of the 44-point frame; the content shape
  // makes that empty margin take presses too.
  return ui::Button(ui::View(MVThreadGlyph{icon, 22, 2, MVColor::text})
                        .frame(44, 44)
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(HeaderButtonPress{})
      .accessibilityLabel(label)
      .modifier(mvLargeContent({[glyph = icon](double side) {
                                  // Draws the glyph afresh at the side asked for. The icon is
                                  // captured by copy, so the closure does not depend on this
                                  // struct staying alive.
                                  return ui::View(MVThreadGlyph{glyph, side, 2, MVColor::text});
                                },
                                label}));
}

}  // namespace MarvaneThreads
