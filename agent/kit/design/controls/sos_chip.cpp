/*
 * Builds the coral chip as a button whose look lives in a separate style. The body makes the
 * stroked glyph and the label, and the style passes them with the press state to a face view that
 * adds the capsule, the sinking and the tick. The glyph is parsed from path text once and then
 * scaled to whatever rectangle it is asked to fill. Because the capsule belongs to the style,
 * other labels can wear it too.
 */
#include "agent/kit/design/controls/sos_chip.hpp"

#include <algorithm>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// A heart resting above a cupped hand, drawn to be stroked.
constexpr std::string_view kHandHeart =
    "M12 10.5c-2.2-1.6-4-3-4-4.8 0-1.2 1-2.2 2.1-2.2.8 0 1.5.4 1.9 1.1.4-.7 1.1-1.1 1.9-1.1"
    " 1.2 0 2.1 1 2.1 2.2 0 1.8-1.8 3.2-4 4.8z"
    "M3 14.5h3.5l3.8 1.3c.8.3 1.1 1.1.7 1.8-.3.5-.9.7-1.5.6l-2.5-.6"
    "M10.8 17.5l5.4-2.4c.9-.4 1.9 0 2.2.8.3.7 0 1.5-.7 1.9L12 21H3";

struct ChipFace {
  ui::View label;
  bool pressed;

  ui::View body(ui::Context& ctx) const {
    // A disabled chip neither sinks nor ticks, even if the button reports a press.
    const bool down = pressed && ctx.environment().isEnabled;
    // The motion is picked by the new state: the press motion on the way down, the release motion
    // on the way up. The feedback's condition lets through only the change to pressed.
    return label.padding(ui::Edges::only(ui::Edge::leading), 9)
        .padding(ui::Edges::only(ui::Edge::trailing), 12)
        .frame(std::nullopt, 34)
        .background(ui::fill(ui::Capsule(), MVColor::coralTint).accessibilityIdentifier("sos-chip"))
        .overlay(ui::strokeBorder(ui::Capsule(), MVSOSChip::edgeColor(), 2)
                     .accessibilityIdentifier("sos-chip-edge"))
        .offset(0, down ? 4 : 0)
        .contentShape(ui::Capsule())
        .animation(down ? MVMotion::press : MVMotion::release, down)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, down,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

}  // namespace

const ui::Color& MVSOSChip::edgeColor() { return MVPalette::coralEdge; }

ui::Shape MVSOSChip::glyph() {
  return ui::PathShape("handHeart", [](const ui::Rect& r) {
    // Parsed on the first call and shared by later ones; it is const, and each call transforms a
    // copy of it.
    static const ui::Path art = svgPath(kHandHeart);
    // The shorter side decides the scale, so the art keeps its proportions and is centred along
    // the longer side.
    const double s = std::min(r.width, r.height) / 24;
    const ui::Point c{r.x + r.width / 2, r.y + r.height / 2};
    // The order matters: the art's centre goes to the origin, is scaled there, then moves to the
    // rectangle's centre. In an 18 by 18 box the scale is 0.75, so the corner (0, 0) goes to (-12,
    // -12), then (-9, -9), then back to (0, 0).
    return art.transformed(ui::Transform::translation(-12, -12)
                               .concatenating(ui::Transform::scale(s, s))
                               .concatenating(ui::Transform::translation(c.x, c.y)));
  });
}

ui::View MVSOSChipStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ChipFace{configuration.label, configuration.isPressed};
}

ui::View MVSOSChip::body(ui::Context& ctx) const {
  ui::StrokeStyle line;
  // The path is already scaled when it is stroked, so this width is in points: at 18 points it
  // equals 2.5 units of the 24-unit art.
  line.lineWidth = 1.875;
  line.lineCap = ui::LineCap::round;
  line.lineJoin = ui::LineJoin::round;
  line.miterLimit = 10;
  ui::View mark = ui::stroke(glyph(), MVColor::coralInk, line)
                      .frame(18, 18)
                      .accessibilityIdentifier("sos-glyph")
                      .accessibilityHidden();
  // The fixed size keeps the text at its natural width when less is offered, so the chip widens
  // and the label is not cut.
  ui::View text = ui::Text(label)
                      .font(mvFont(MVFonts::display(ctx.environment().get<appLanguage>()), 16,
                                   ui::TextStyle::headline))
                      .tracking(0.64)
                      .foregroundStyle(MVColor::coralInk)
                      .lineLimit(1)
                      .fixedSize();
  return ui::Button(ui::HStack({.spacing = 5}, {mark, text}), action).buttonStyle(MVSOSChipStyle{});
}

}  // namespace MarvaneDesign
