/*
 * Builds a chapter's raised header from a flame tile, a headline and a progress line, with the
 * text, face and lip colours taken from the hue. The body picks the title's typeface by the app
 * language and lays out one row of fixed height. That row then goes either into a button with a
 * sinking style or onto a still lip shape of the same radius and depth, so both kinds look alike
 * at rest.
 */
#include "agent/screens/trail/chapter_band.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kBandRadius = 18;

ui::View flameTile(const MVChapterBand& band) {
  return ui::View(MVStageFlame{.stage = band.stage, .size = 30})
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(13), ui::Color::white().opacity(0.94)));
}

ui::View headline(const MVChapterBand& band, const std::string& face) {
  // The chapter label keeps its ideal width through fixedSize, so when space is short it is the
  // title that gets cut to fit its single line.
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
      {ui::Text(platform::text::uppercased(band.chapter))
           .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::footnote))
           .tracking(0.88)
           .opacity(0.88)
           .lineLimit(1)
           .fixedSize(),
       ui::Text(band.title).font(mvFont(face, 17, ui::TextStyle::headline)).lineLimit(1)});
}

ui::View track(const MVChapterBand& band) {
  const double share = MVChapterBand::filled(band.progress);
  const ui::Color fill = ink(band.hue);
  // A light hue gets the dark track and the others a translucent white one, so the track stands
  // out from the band's face.
  return ui::fill(ui::Capsule(),
                  isLight(band.hue) ? MVPalette::darkTrack : ui::Color::white().opacity(0.32))
      .frame(std::nullopt, 6)
      .overlay(ui::GeometryReader([share, fill](const ui::GeometryProxy& g) {
                 // The fill is sized from the measured track: a share of 0.4 on a 200-point track
                 // is 80 points wide, growing from the leading edge.
                 return ui::fill(ui::Capsule(), fill).frame(g.size.width * share, g.size.height);
               }).accessibilityIdentifier("band.fill"),
               ui::Alignment::leading())
      .accessibilityIdentifier("band.track");
}

ui::View progressLine(const MVChapterBand& band) {
  std::vector<ui::View> items;
  if (band.locked)
    items.push_back(ui::Symbol("lock.fill").font(mvSystemFont(12, ui::FontWeight::bold)));
  else
    items.push_back(track(band));
  items.push_back(ui::Text(band.goal)
                      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::footnote))
                      .lineLimit(1)
                      .fixedSize());
  // The track stretches over the spare width, but the lock does not; the spacer takes that width
  // instead and keeps lock and goal at the leading edge.
  if (band.locked) items.push_back(ui::Spacer(0));
  return ui::HStack({.spacing = band.locked ? 5.0 : 8.0}, std::move(items));
}

ui::View bandRow(const MVChapterBand& band, const std::string& face) {
  std::vector<ui::View> items{
      flameTile(band), ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                                  {headline(band, face), progressLine(band)})};
  if (band.action)
    items.push_back(ui::Symbol("chevron.forward")
                        .font(mvSystemFont(17, ui::FontWeight::bold))
                        .opacity(0.9)
                        .accessibilityIdentifier("band.chevron"));
  // Equal minimum and maximum heights pin the row at rowHeight, while the infinite maximum width
  // lets it fill what it is offered. The content shape makes the gaps between the items part of
  // the tap area.
  return ui::HStack({.spacing = 10}, std::move(items))
      .foregroundStyle(ink(band.hue))
      .padding({.leading = 8, .trailing = 10})
      .frame({.maxWidth = ui::infinity,
              .minHeight = MVChapterBand::rowHeight,
              .maxHeight = MVChapterBand::rowHeight})
      .contentShape(ui::Rectangle());
}

}  // namespace

double MVChapterBand::filled(double progress) {
  // Clamping compares, and each comparison with NaN is false, so NaN would pass through and become
  // the fill's width. Otherwise 1.3 gives 1 and -0.2 gives 0.
  if (std::isnan(progress)) return 0;
  return std::clamp(progress, 0.0, 1.0);
}

ui::View MVChapterBand::body(ui::Context& ctx) const {
  const ui::View row = bandRow(*this, MVFonts::display(ctx.environment().get<appLanguage>()));
  // An empty action selects the plain row, the same test that leaves out the chevron in bandRow.
  ui::View band = action
                      ? ui::Button(row, action)
                            .buttonStyle(LipPress{.face = face(hue),
                                                  .lip = lip(hue),
                                                  .radius = kBandRadius,
                                                  .depth = lipDepth,
                                                  .ticks = true})
                      : row.background(ui::View(LipShape{.shape = ui::RoundedRectangle(kBandRadius),
                                                         .face = face(hue),
                                                         .lip = lip(hue),
                                                         .depth = lipDepth}));
  return band.accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneTrail
