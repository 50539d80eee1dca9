/*
 * Draws the capsule button that starts a thread. The body works out one text scale, builds the
 * face from it (pencil and title, or pencil alone) and hands that to a button whose style adds the
 * capsule, its shadows and the press feedback. No state is kept here: the caller owns `folded`,
 * and a change in it drives the morph or, with reduce motion, the cross-fade.
 */
#include "agent/screens/threads/new_thread_button.hpp"

#include <cmath>
#include <vector>

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kNewThreadSide = 48;

// The brand capsule with its shadows, 96 % while held, a tick as a press begins.
struct NewThreadPress {
  ui::ColorScheme scheme;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    const bool pressed = configuration.isPressed;
    const bool dark = scheme == ui::ColorScheme::dark;
    // In light the capsule casts two shadows tinted with the text colour, one tight and one wide;
    // in dark it casts a single, stronger black one.
    const ui::View capsule = dark ? ui::fill(ui::Capsule(), MVColor::brand)
                                        .shadow(ui::Color::black().opacity(0.45), 10, 0, 4)
                                  : ui::fill(ui::Capsule(), MVColor::brand)
                                        .shadow(MVColor::text.opacity(0.08), 1.5, 0, 1)
                                        .shadow(MVColor::text.opacity(0.18), 12, 0, 6);
    // The capsule goes behind the label before the scale, so both shrink together: a 48-point side
    // is drawn at 46.08 while held. The feedback's test returns the new value, so the change to
    // held ticks and the release does not.
    return configuration.label.background(capsule)
        .contentShape(ui::Capsule())
        .scaleEffect(pressed ? 0.96 : 1, pressed ? 0.96 : 1)
        .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

ui::View newThreadFace(const std::string& title, bool folded, double scale) {
  const double height = kNewThreadSide * scale;
  std::vector<ui::View> parts{
      ui::View(MVThreadGlyph{MVThreadIcon::pencil, folded ? 22.0 : 20.0, 2.4, MVColor::onBrand})};
  if (!folded)
    parts.push_back(ui::Text(title)
                        .font(mvFont(MVChatType::faceName(MVChatType::Weight::semibold), 15,
                                     ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::onBrand)
                        .lineLimit(1)
                        .fixedSize()
                        .transition(ui::Transition::scaled(0.85, ui::UnitPoint::leading())
                                        .combined(ui::Transition::opacity())));
  // Folded, there is no padding and both minimums are equal, so the face is as wide as it is high
  // and the capsule becomes a circle. As these are minimums, an open title can still push the
  // width out.
  return ui::HStack({.spacing = folded ? 0.0 : 8.0}, std::move(parts))
      .padding(
          {.top = 0, .leading = folded ? 0.0 : 16.0, .bottom = 0, .trailing = folded ? 0.0 : 20.0})
      .frame({.minWidth = height, .minHeight = height});
}

}  // namespace

ui::View MVNewThreadButton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  // Its text grows with the reader's size up to the first accessibility size.
  const double largest = ui::textScale(ui::DynamicTypeSize::accessibility1);
  // A NaN or infinite scale counts as 1, since clamping NaN would give NaN back and pass it to the
  // frame. The upper limit matches the one set on the button below, so capsule and words stop
  // growing together.
  const double scale = std::isfinite(env.textScale) ? std::clamp(env.textScale, 0.0, largest) : 1;
  ui::View face = newThreadFace(title, folded, scale);
  // With reduce motion nothing morphs: a fold makes a new face, and the two cross-fade, held
  // at their trailing edges.
  if (env.reduceMotion)
    face = ui::ZStack(ui::Alignment::trailing(),
                      {face.id(folded).transition(ui::Transition::opacity())});
  return ui::Button(face, action)
      .buttonStyle(NewThreadPress{env.colorScheme})
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
      .animation(env.reduceMotion ? ui::Animation::easeInOut(0.2) : ui::Animation::spring(0.34, 1),
                 folded)
      .accessibilityLabel(title)
      .modifier(mvLargeContent(
          {.glyph =
               [](double side) {
                 return ui::View(MVThreadGlyph{MVThreadIcon::pencil, side, 2.4, MVColor::text});
               },
           .title = title}));
}

}  // namespace MarvaneThreads
