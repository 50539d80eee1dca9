/*
 * Draws a symbol in a fixed square, plain or struck through. The struck form uses one slash shape
 * twice, first as a wide band that masks the symbol and then as a thin line over it, so the two
 * stay aligned.
 */
#include "agent/screens/chat/chat_rule_glyph.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/compositing.hpp"

namespace MarvaneChat {

namespace {

ui::View glyphSymbol(const std::string& name, double side) {
  return ui::Symbol(name).font(MarvaneDesign::mvSystemFont(side)).frame(side, side);
}

ui::StrokeStyle glyphStroke(double width) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = ui::LineCap::round;
  return s;
}

}  // namespace

ui::Shape chatSlash() {
  // The ends are fractions of the rectangle, so the slash scales with it: in a 20 by 20 square it
  // runs from (2.4, 1.6) to (17.6, 18.4).
  return ui::PathShape("chat.slash", [](const ui::Rect& r) {
    ui::Path p;
    p.moveTo({r.minX() + 0.12 * r.width, r.minY() + 0.08 * r.height});
    p.lineTo({r.maxX() - 0.12 * r.width, r.maxY() - 0.08 * r.height});
    return p;
  });
}

ui::View MVChatRuleGlyph::body(ui::Context&) const {
  ui::View mark;
  if (!slashed) {
    mark = glyphSymbol(systemImage, 18);
  } else {
    // The band is cut out of a full layer that masks the symbol.
    const ui::View cut = ui::ZStack(ui::Alignment::center(),
                                    {ui::fill(ui::Rectangle(), ui::Color::black()),
                                     ui::stroke(chatSlash(), ui::Color::black(), glyphStroke(4.5))
                                         .modifier(ui::blendMode(ui::BlendMode::destinationOut))})
                             .modifier(ui::compositingGroup());
    // The line is laid on after the mask, which would otherwise cut it away too. It leaves (4.5 -
    // 1.6) / 2 = 1.45 points clear on either side.
    mark = glyphSymbol(systemImage, 17)
               .modifier(ui::mask(cut))
               .overlay(ui::stroke(chatSlash(), ink, glyphStroke(1.6)));
  }
  return mark.foregroundStyle(ink)
      .frame(20, 20)
      .padding(ui::EdgeInsets{2, 0, 0, 0})
      .accessibilityHidden();
}

}  // namespace MarvaneChat
