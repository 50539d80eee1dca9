/*
 * Builds the tile's face from a picture above a row of words, adding the badge to that row on a
 * big card, and wraps it all in one button. A press raises a counter kept in the view's state and
 * then runs the caller's action; the counter is what sets off the selection feedback. The face is
 * hidden from assistive technologies as separate parts, and the button speaks for it.
 */
#include "agent/screens/urge/game_card.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/tile_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kGameBadge = 44;
constexpr double kGameBadgeLip = 3;
constexpr double kGamePictureRadius = 18;

// Two circles of the same size make the raised badge: the later background lies behind the earlier
// one and sits 3 points lower, so a crescent of it shows. The bottom padding reserves those 3
// points, making the badge 44 wide and 47 high.
ui::View playBadge() {
  return ui::Symbol("play.fill")
      .font(mvSystemFont(18, ui::FontWeight::bold))
      .foregroundStyle(ui::Color::white())
      .frame(kGameBadge, kGameBadge)
      .background(ui::fill(ui::Circle(), MVPalette::grape500))
      .background(ui::fill(ui::Circle(), MVPalette::grape700).offset(0, kGameBadgeLip))
      .padding(ui::Edges::only(ui::Edge::bottom), kGameBadgeLip)
      .accessibilityIdentifier("game.badge");
}

ui::View gameWords(const MVGameCard& c, const std::string& display) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {ui::Text(c.title)
                  .font(mvFont(display, c.big ? 24 : 20, ui::TextStyle::title2))
                  .foregroundStyle(ui::Color::white())
                  .lineLimit(2),
              ui::Text(c.line)
                  .font(mvFont(MVFace::nunitoBold, c.big ? 15 : 14, ui::TextStyle::subheadline))
                  .foregroundStyle(MVPalette::grape200)
                  .lineLimit(std::nullopt)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View gameFace(const MVGameCard& c, const std::string& display) {
  // A height that is NaN, infinite, zero or negative becomes 0, leaving only the padding: 20
  // points on a big card, 16 on a small one. Equal minimum and maximum heights fix the picture's
  // height while its width stretches.
  const double height = std::isfinite(c.thumbHeight) && c.thumbHeight > 0 ? c.thumbHeight : 0;
  const ui::View picture =
      ui::View(MVGameThumb{.art = c.art})
          .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
          .padding(c.big ? 10 : 8)
          .background(ui::fill(ui::RoundedRectangle(kGamePictureRadius), MVColor::night700)
                          .accessibilityIdentifier("game.picture"));
  // The words come first and take the spare width, so the badge ends up at the trailing edge.
  std::vector<ui::View> row{gameWords(c, display)};
  if (c.big) row.push_back(playBadge());
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
             {picture, ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                  std::move(row))})
      .padding(c.big ? 14 : 12)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

ui::View MVGameCard::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kTaps{"taps"};
  // Nothing displays this count; it exists so that each press gives the feedback modifier a
  // changed value.
  auto taps = ctx.state(kTaps, 0);
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  // Ignoring the children drops their texts from what is spoken, so the label is put together
  // again from title and line, and the button trait is stated explicitly.
  return ui::Button(gameFace(*this, display),
                    [taps, act = action] {
                      taps.set(taps.get() + 1);
                      if (act) act();
                    })
      .buttonStyle(MVTileStyle{.face = MVColor::night800,
                               .lip = MVColor::night700,
                               .border = MVColor::night700,
                               .radius = 26,
                               .depth = 4})
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, taps.get()))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(title + ": " + line)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneUrge
