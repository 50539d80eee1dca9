/*
 * Draws a bar of three positions with a coloured thumb under the chosen one. The thumb follows the
 * mode the caller passes in: a tap reports the tapped mode through the callback and does not move
 * the thumb itself. A tap counter held in the view's state drives the haptic feedback, apart from
 * the mode that drives the animation. The thumb and the row of buttons are laid out from the same
 * measured width, so they must share the inset and the position width.
 */
#include "agent/kit/design/controls/main_switch.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

using Mode = MVMainSwitch::Mode;

// The fixed red of the Off thumb and the alert badge, the same in both appearances.
const ui::Color& kOffRed = MVPalette::coral600;

// Kept on each side of the thumb and at both ends of the button row; the position width is worked
// out from it as well.
constexpr double kInset = 3;

// Strict leaves the switch and is returned after it, so the function returns a title on every
// path; the two colour functions below follow the same pattern.
const char* defaultTitle(Mode mode) {
  switch (mode) {
    case Mode::off:
      return "Off";
    case Mode::on:
      return "On";
    case Mode::strict:
      break;
  }
  return "Strict";
}

ui::Color thumbColor(Mode mode) {
  switch (mode) {
    case Mode::off:
      return kOffRed;
    case Mode::on:
      return MVColor::brand;
    case Mode::strict:
      break;
  }
  return MVColor::nightTint;
}

ui::Color chosenTitleColor(Mode mode) {
  switch (mode) {
    case Mode::off:
      return ui::Color::white();
    case Mode::on:
      return MVColor::onBrand;
    case Mode::strict:
      break;
  }
  return MVColor::gold;
}

// A "!" in a red disc ringed with the page colour; it sticks out past the thumb's
// top-trailing corner.
ui::View alertBadge() {
  return ui::Text("!")
      .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::caption))
      .foregroundStyle(ui::Color::white())
      .frame(22, 22)
      .background(ui::ZStack(
          {ui::fill(ui::Circle(), kOffRed), ui::strokeBorder(ui::Circle(), MVColor::page, 2)}))
      .accessibilityIdentifier("alert-badge")
      .offset(6, -8)
      .accessibilityHidden();
}

// Plain buttons: the title as it is.
ui::View plainButton(const ui::ButtonConfiguration& c) { return c.label; }

}  // namespace

ui::Animation MVMainSwitch::glide() {
  // A soft start, then a quick rise that settles gently.
  return ui::Animation::timingCurve(0.4, 0, 0.2, 1, 0.26);
}

ui::View MVMainSwitch::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  static constexpr ui::StateKey<int> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  std::array<std::string, 3> shown;
  for (Mode m : allCases) {
    const auto i = static_cast<std::size_t>(index(m));
    // The fallback is chosen per position, so a list with only two titles still leaves the third
    // position with its default word.
    shown[i] =
        titles && titles->size() > i ? (*titles)[i] : kitWord(env.get<mvWords>(), defaultTitle(m));
  }
  const std::string selected = kitWord(env.get<mvWords>(), "Selected");
  const std::string notSelected = kitWord(env.get<mvWords>(), "Not selected");
  const std::string spokenName = label ? *label : kitWord(env.get<mvWords>(), "Protection");

  // Copied into locals because the reader's closure captures by value; naming the members inside
  // it would capture the view's own pointer instead.
  const Mode chosen = mode;
  const bool badge = alert;
  const auto select = onSelect;
  ui::View content = ui::GeometryReader([=](const ui::GeometryProxy& g) {
    const double W = g.size.width, H = g.size.height;
    // A bar 306 wide gives (306 - 6) / 3 = 100 for each position.
    const double w = (W - 2 * kInset) / 3;
    ui::View thumb = ui::fill(ui::RoundedRectangle(11), thumbColor(chosen))
                         .frame(w, H - 2 * kInset)
                         .accessibilityIdentifier("main-switch-thumb");
    // The badge goes on before the offset, so it travels with the thumb.
    if (badge) thumb = thumb.overlay(alertBadge(), ui::Alignment::topTrailing());
    // The row is aligned to the leading edge, so this offset is the thumb's whole position: with
    // positions of 100, index 1 starts at 103.
    thumb = thumb.offset(index(chosen) * w + kInset, 0);

    std::vector<ui::View> positions;
    for (Mode m : allCases) {
      const bool isChosen = m == chosen;
      const std::string& title = shown[static_cast<std::size_t>(index(m))];
      ui::View text = ui::Text(title)
                          .font(mvFont(isChosen ? MVFace::nunitoBlack : MVFace::nunitoExtraBold, 15,
                                       ui::TextStyle::callout))
                          .foregroundStyle(isChosen ? chosenTitleColor(m) : MVColor::text3)
                          .frame({.minWidth = w, .maxWidth = w, .maxHeight = ui::infinity})
                          .contentShape(ui::Rectangle());
      ui::View position = ui::Button(text,
                                     [taps, select, m] {
                                       // Counted before the callback and whether or not the mode
                                       // changes, so a tap on the position already chosen still
                                       // gives feedback. Without a callback the tap does nothing
                                       // else.
                                       taps.set(taps.get() + 1);
                                       if (select) select(m);
                                     })
                              .buttonStyle(plainButton)
                              .accessibilityLabel(title)
                              .accessibilityValue(isChosen ? selected : notSelected);
      // The trait is added to the chosen position alone, beside the spoken value that each
      // position carries.
      if (isChosen) position = position.accessibilityAddTraits(ui::AccessibilityTrait::selected);
      positions.push_back(position);
    }
    ui::View row = ui::HStack({.spacing = 0}, positions).padding(ui::Edges::horizontal(), kInset);
    // The thumb comes first in the stack so that the titles are drawn over it.
    return ui::ZStack(ui::Alignment::leading(), {thumb, row}).frame(W, H);
  });
  // The animation is tied to the chosen mode, so a mode changed by the caller glides too, while
  // the feedback is tied to the counter and stays silent for such a change.
  return content.frame({.maxWidth = maxWidth})
      .frame(std::nullopt, height)
      .background(ui::fill(ui::RoundedRectangle(14), MVColor::text.opacity(0.08))
                      .accessibilityIdentifier("main-switch-bar"))
      .animation(glide(), chosen)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, taps.get()))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(spokenName);
}

}  // namespace MarvaneDesign
