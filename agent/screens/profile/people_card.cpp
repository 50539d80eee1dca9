/*
 * Builds a card with a row of three count tiles over a footnote. The card hands each tile its
 * cell, count, label and the shared `onOpen`, and the tile turns the count's kind into what is
 * seen and what is spoken. A tap comes back through `onOpen` with that tile's cell, so one closure
 * serves all three. The tiles keep no state; a count moves from loading to ready when the caller
 * passes a new value.
 */
#include "agent/screens/profile/people_card.hpp"

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/profile/me_card.hpp"
#include "agent/screens/profile/profile_words.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kPeopleCount = 24;
constexpr double kPeopleLabel = 13;
constexpr double kPeopleTileRadius = 14;
constexpr double kPeopleTileGap = 8;
constexpr double kPeopleBar = 40;
constexpr double kPeopleBarInset = 6;
constexpr double kPeopleDot = 8;
constexpr double kPeopleDotInset = 8;
constexpr double kPeopleLock = 11;
constexpr double kPeopleFootnote = 13;
constexpr const char* kUnavailableDash = "\u2013";

// One tile, drawn as a button whose label is the number over its caption. The closure may be
// empty: the tile then still presses, but a tap does nothing.
struct PeopleTile {
  MVPeopleCard::Cell cell;
  MVPeopleCard::Count count;
  std::string label;
  bool dot;
  std::function<void(MVPeopleCard::Cell)> onOpen;

  ui::View body(ui::Context& ctx) const {
    const auto& env = ctx.environment();
    // Left empty only while loading, and that emptiness drives the rest: the hidden number, the
    // pulsing bar and the animation's trigger. A ready 0 is a real text and shows as a number.
    std::optional<std::string> text;
    if (count.kind == MVPeopleCard::Count::Kind::ready)
      text = env.get<mvFormatters>().number(static_cast<double>(count.value),
                                            env.get<ui::UserLocaleKey>());
    else if (count.kind == MVPeopleCard::Count::Kind::unavailable)
      text = kUnavailableDash;
    // An unavailable count leaves this empty, so the dash is seen but not passed on as the spoken
    // value.
    std::string spoken;
    if (count.kind == MVPeopleCard::Count::Kind::ready) spoken = *text;
    if (count.kind == MVPeopleCard::Count::Kind::loading)
      spoken = kitWord(env.get<mvWords>(), ProfileWords::kCountLoading.key);
    // While loading, an invisible "0" holds the line's height, so the tile doesn't jump when the
    // real number arrives.
    ui::View number =
        ui::Text(text.value_or("0"))
            .font(mvFont(MVFace::fredokaSemiBold, kPeopleCount, ui::TextStyle::title2))
            .monospacedDigit()
            .foregroundStyle(MVColor::text)
            .lineLimit(1)
            .modifier(ui::minimumScaleFactor(0.7))
            .opacity(text ? 1 : 0);
    // The bar is an overlay and so adds nothing to the tile's size. Its width is 40, and its
    // height is what the number's line leaves after 6 above and 6 below.
    if (!text)
      number = number.overlay(mvLoadingPulse(ui::fill(ui::Capsule(), MVColor::line)
                                                 .frame(kPeopleBar, std::nullopt)
                                                 .padding(ui::Edges::vertical(), kPeopleBarInset)
                                                 .accessibilityIdentifier("people-loading"))
                                  .transition(ui::Transition::opacity()));
    ui::View tile =
        ui::VStack({.spacing = 0}, {number, ui::Text(label)
                                                .font(mvFont(MVFace::nunitoExtraBold, kPeopleLabel,
                                                             ui::TextStyle::footnote))
                                                .foregroundStyle(MVColor::text2)
                                                .lineLimit(1)
                                                .modifier(ui::minimumScaleFactor(0.8))})
            .padding(ui::Edges::vertical(), 10)
            .padding(ui::Edges::horizontal(), 6)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
            .background(ui::fill(ui::RoundedRectangle(kPeopleTileRadius), MVColor::well)
                            .accessibilityIdentifier("people-tile"));
    // The frame comes before the padding, so the dot stays 8 across and sits 8 in from the top and
    // trailing edges; the other order would squeeze the padding into the 8.
    if (dot)
      tile = tile.overlay(ui::fill(ui::Circle(), MVColor::brand)
                              .frame(kPeopleDot, kPeopleDot)
                              .accessibilityIdentifier("people-dot")
                              .padding(kPeopleDotInset)
                              .accessibilityHidden(),
                          ui::Alignment::topTrailing());
    // The content shape makes the whole rounded tile take the tap. The closure copies `onOpen` and
    // `cell` because it can run after this tile value is gone.
    return ui::Button(tile.contentShape(ui::RoundedRectangle(kPeopleTileRadius)),
                      [onOpen = onOpen, cell = cell] {
                        if (onOpen) onOpen(cell);
                      })
        .buttonStyle(MVTilePress{})
        .accessibilityLabel(label)
        .accessibilityValue(spoken)
        .animation(ui::Animation::easeOut(0.22), text);
  }
};

}  // namespace

// The feedback condition returns the new pressed value, so it ticks when the press begins and
// stays quiet on release.
ui::View MVTilePress::operator()(const ui::ButtonConfiguration& c) const {
  const bool pressed = c.isPressed;
  return c.label.scaleEffect(pressed ? 0.96 : 1, pressed ? 0.96 : 1)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                    [](const bool&, const bool& now) { return now; }))
      .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
}

// The tiles stretch to the height they are offered, so the row is fixed to its own ideal height:
// all three match the tallest tile instead of growing to fill the page. Only the followers tile
// can carry a dot.
ui::View MVPeopleCard::body(ui::Context&) const {
  ui::View tiles =
      ui::HStack({.spacing = kPeopleTileGap},
                 {PeopleTile{Cell::friends, friends, labels.friends, false, onOpen},
                  PeopleTile{Cell::followers, followers, labels.followers, newFollowers, onOpen},
                  PeopleTile{Cell::following, following, labels.following, false, onOpen}})
          .fixedSize({.horizontal = false, .vertical = true});
  // Aligning on the first baseline keeps the lock beside the first line when the footnote wraps.
  ui::View foot =
      ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                 {ui::Symbol("lock.fill")
                      .font(mvSystemFont(kPeopleLock, ui::FontWeight::semibold))
                      .accessibilityHidden(),
                  ui::Text(footnote)
                      .font(mvFont(MVFace::nunitoBold, kPeopleFootnote, ui::TextStyle::footnote))
                      .lineSpacing(2)})
          .foregroundStyle(MVColor::text3)
          .padding(ui::Edges::horizontal(), 2);
  return MVMeCard{.padding = 12, .spacing = 10, .content = {tiles, foot}};
}

}  // namespace MarvaneProfile
