/*
 * Draws one frame of the mock browser from values already worked out in MVHelpFrame; no time is
 * read here. The window stacks the address bar over the page area, where the loading bar, page
 * content, blocked card and wipe edge are layered in that order. The card and the glowing edge
 * share the frame's wipe, so the reveal and its edge travel together. The typed text comes from
 * the caller, who can cut it with typedPart.
 */
#include "agent/screens/stories/help_browser.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/compositing.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneStories {

namespace {

namespace MVColor = MarvaneDesign::MVColor;
namespace MVPalette = MarvaneDesign::MVPalette;
using MarvaneDesign::mvFont;
using MarvaneDesign::mvSystemFont;
using KitFace = MarvaneDesign::MVFace;

// With 12 points of padding on each side, the content is 206 - 24 = 182 points wide, the width
// that the bar shares and the wipe are taken from.
constexpr double kBrowserWidth = 206;
constexpr double kBrowserHeight = 264;
constexpr double kBrowserRadius = 24;
constexpr const char* kBullet = "\u2022";

std::string bullets(int n) {
  std::string s;
  // Whole bullets are appended because one takes three bytes in UTF-8. Zero or a negative n gives
  // an empty string.
  for (int i = 0; i < n; ++i) s += kBullet;
  return s;
}

ui::View addressBar(const MVHelpBrowser& b) {
  // A full press of 1 shrinks the bar to 0.96 of its size; 0 leaves it as it is.
  const double dip = 1 - 0.04 * b.frame.press;
  // The caret is hidden by opacity and keeps its 2 points of width, so the row's layout does not
  // change as it blinks out. The spacer takes the spare width and holds the microphone at the far
  // end.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 7},
             {ui::Symbol("magnifyingglass")
                  .font(mvSystemFont(15, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::text3),
              ui::HStack({.spacing = 2},
                         {ui::Text(b.typed)
                              .font(mvFont(KitFace::nunitoExtraBold, 16, ui::TextStyle::body))
                              .foregroundStyle(MVColor::text)
                              .lineLimit(1),
                          ui::fill(ui::RoundedRectangle(1), MVColor::brand)
                              .frame(2, 19)
                              .opacity(b.caret ? 1 : 0)
                              .accessibilityIdentifier("browser-caret")}),
              ui::Spacer(0),
              ui::Symbol("mic")
                  .font(mvSystemFont(15, ui::FontWeight::semibold))
                  .foregroundStyle(MVColor::text3)})
      .padding(ui::Edges::horizontal(), 12)
      .frame(std::nullopt, 38)
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, 1.5))
      .scaleEffect(dip, dip)
      .accessibilityIdentifier("browser-address");
}

// A bar `share` of the width offered, of height `bar` in a line `line` high.
ui::View skeletonBar(double line, double bar, double share) {
  // The width is known only at layout, hence the reader. In 182 points a share of 0.78 gives a bar
  // of about 142. The outer frame centres the thin bar vertically in its line and keeps it at the
  // leading edge.
  return ui::GeometryReader([line, bar, share](const ui::GeometryProxy& g) {
           return ui::fill(ui::Capsule(), MVColor::well)
               .frame(g.size.width * share, bar)
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::leading()});
         })
      .frame(std::nullopt, line);
}

ui::View pageHeader(const MVHelpFrame& f) {
  const ui::View icon = ui::Symbol("play.fill")
                            .font(mvSystemFont(9, ui::FontWeight::bold))
                            .foregroundStyle(ui::Color::white())
                            .frame(20, 20)
                            .background(ui::fill(ui::Circle(), MVColor::coral));
  const ui::View names =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::Text(bullets(8))
                      .font(mvFont(KitFace::nunitoExtraBold, 10.5, ui::TextStyle::body))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1),
                  ui::Text("https://www." + bullets(5) + ".com")
                      .font(mvFont(KitFace::nunitoBold, 9.5, ui::TextStyle::body))
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(1)});
  // The header uses rows[0]: it starts 6 points low and transparent, and reaches its place as the
  // value gets to 1. rowsAlpha multiplies the opacity, so the whole page can fade without undoing
  // the slide.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 7},
                                {icon, names})
                         .padding(ui::Edges::only(ui::Edge::bottom), 9),
                     ui::fill(ui::Rectangle(), MVColor::line).frame(std::nullopt, 1.5)})
      .offset(0, (1 - f.rows[0]) * 6)
      .opacity(f.rows[0] * f.rowsAlpha)
      .accessibilityIdentifier("browser-header");
}

ui::View skeletonRow(const MVHelpFrame& f, std::size_t i, double title,
                     std::pair<double, double> lines) {
  // i selects the row's own progress and must be a valid index of f.rows; 0 belongs to the header,
  // so the callers pass 1 and 2. The lines add up to a fixed 18 + 3 + 14 + 14 = 49 points,
  // whatever the bar heights.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
             {skeletonBar(18, 10, title),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                         {skeletonBar(14, 7, lines.first), skeletonBar(14, 7, lines.second)})})
      .offset(0, (1 - f.rows[i]) * 6)
      .opacity(f.rowsAlpha * f.rows[i])
      .accessibilityIdentifier("browser-row");
}

ui::View loadingBar(const MVHelpFrame& f) {
  // A negative load means that loading has not begun. The negated test also drops the bar when
  // either value is not a number.
  if (!(f.load >= 0 && f.loadAlpha > 0)) return ui::EmptyView();
  const double load = f.load;
  // The offset follows the full-size frame and lifts the bar out of the page area: at -6 and 3
  // points high, it lies inside the 10-point gap below the address bar.
  return ui::GeometryReader([load](const ui::GeometryProxy& g) {
           return ui::fill(ui::Capsule(), MVColor::brand)
               .frame(g.size.width * load, 3)
               .accessibilityIdentifier("browser-load")
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::topLeading()})
               .offset(0, -6);
         })
      .opacity(f.loadAlpha);
}

ui::View shieldTile(const MVHelpFrame& f) {
  const ui::Shape tile = ui::RoundedRectangle(20);
  // The later background is drawn behind the earlier one, so the darker tile shows as a lip 4
  // points deep under the lighter one. The scale covers both, and they pop as one piece.
  return ui::Symbol("shield.slash")
      .font(mvSystemFont(27, ui::FontWeight::bold))
      .foregroundStyle(ui::Color::white())
      .frame(62, 62)
      .background(ui::fill(tile, MVPalette::coral600))
      .background(ui::fill(tile, MVPalette::coral700).offset(0, 4))
      .scaleEffect(f.shield, f.shield)
      .accessibilityIdentifier("browser-shield");
}

ui::View blockedCard(const MVHelpBrowser& b) {
  const MVHelpFrame& f = b.frame;
  // The card is built at full size and then masked, so its contents do not reflow while it is
  // revealed.
  const ui::View card = ui::ZStack(
      {ui::fill(ui::RoundedRectangle(16), MVColor::wash),
       ui::VStack({.spacing = 12},
                  {shieldTile(f), ui::Text(b.page.blocked)
                                      .font(mvFont(KitFace::nunitoBlack, 19, ui::TextStyle::body))
                                      .foregroundStyle(MVColor::coralInk)
                                      .lineLimit(1)
                                      .offset(0, (1 - f.blocked) * 8)
                                      .opacity(f.blocked)})});
  const double wipe = f.wipe;
  // The mask grows from the leading edge: a wipe of 0 shows nothing and 0.5 shows the left half.
  // The maximum keeps a negative wipe from asking for a negative width. The mask's colour is not
  // seen; its coverage is what counts.
  return ui::GeometryReader([card, wipe](const ui::GeometryProxy& g) {
    return card.modifier(ui::mask(ui::fill(ui::Rectangle(), MVColor::text)
                                      .frame(std::max(0.0, g.size.width * wipe), g.size.height),
                                  ui::Alignment::leading()));
  });
}

ui::View wipeEdge(const MVHelpFrame& f) {
  // The edge exists just while the wipe is under way, so no glow is left at either end.
  if (!(f.wipe > 0 && f.wipe < 1)) return ui::EmptyView();
  const double wipe = f.wipe;
  const ui::LinearGradient glow{
      .stops = {{MVPalette::grape500.opacity(0), 0}, {MVPalette::grape500.opacity(0.85), 1}},
      .startPoint = ui::UnitPoint::leading(),
      .endPoint = ui::UnitPoint::trailing()};
  // The glow's bright right side sits on the reveal line: at half of 182 points it covers 65 to
  // 91. It reaches 2 points beyond the top and bottom. The sine fades it at both ends, and the cap
  // holds it fully opaque from a wipe of about 0.21 to 0.79.
  return ui::GeometryReader([glow, wipe](const ui::GeometryProxy& g) {
           return ui::fill(ui::Rectangle(), glow)
               .frame(26, g.size.height + 4)
               .offset(g.size.width * wipe - 26, -2)
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::topLeading()})
               .accessibilityIdentifier("browser-wipe-edge");
         })
      .opacity(std::min(1.0, 1.6 * std::sin(std::numbers::pi * wipe)))
      .allowsHitTesting(false);
}

ui::View pageArea(const MVHelpBrowser& b) {
  const MVHelpFrame& f = b.frame;
  // Clipping applies to the header and rows alone, so their slide cannot spill out of the page
  // area. The loading bar has to stay outside this view, since it is drawn above the area's top.
  const ui::View content =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                 {pageHeader(f), skeletonRow(f, 1, 0.78, {1.0, 0.7}),
                  skeletonRow(f, 2, 0.52, {0.92, 0.58})})
          .padding(ui::Edges::only(ui::Edge::top), 1)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()})
          .clipped();
  // Later layers cover earlier ones: the card hides the rows as it widens, and the edge must come
  // last to glow over the card.
  return ui::ZStack(ui::Alignment::topLeading(),
                    {loadingBar(f), content, blockedCard(b), wipeEdge(f)});
}

}  // namespace

const std::string& MVHelpBrowser::maskedHost() {
  // Built on the first call and shared from then on, which makes the returned reference valid for
  // the rest of the program.
  static const std::string host = bullets(5) + ".com";
  return host;
}

std::string MVHelpBrowser::typedPart(double share) {
  // std::clamp would let a NaN through, and converting that to an integer is undefined, so it
  // becomes 0 first.
  const double clamped = std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
  // The 9 is the length of maskedHost in characters, five bullets and ".com", and must change with
  // it. Rounding up shows a character as soon as its share begins: 0.01 gives 1 and 0.5 gives
  // ceil(4.5) = 5, the bullets alone. The count is in characters, not bytes.
  const auto count = static_cast<std::size_t>(std::ceil(9 * clamped));
  return platform::text::prefix(maskedHost(), count);
}

ui::View MVHelpBrowser::body(ui::Context&) const {
  const ui::Shape window = ui::RoundedRectangle(kBrowserRadius);
  // The stroke lies over the content and the fills behind it; the last fill, moved down 4 points,
  // shows as the window's lower lip.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    {addressBar(*this), pageArea(*this)})
      .padding(12)
      .frame(kBrowserWidth, kBrowserHeight)
      .background(ui::fill(window, MVColor::surface))
      .overlay(ui::strokeBorder(window, MVColor::line, 2))
      .background(ui::fill(window, MVColor::line).offset(0, 4))
      .accessibilityHidden();
}

}  // namespace MarvaneStories
