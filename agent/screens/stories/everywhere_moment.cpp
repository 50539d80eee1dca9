/*
 * Lays out the moment as a centred column of header, stage and ready line. The caller's t passes
 * unchanged to the scene and to the ready line's fade, and both count the same tiles, so the fade
 * starts at the instant the scene's hop does. Compact shrinks the stage and paddings but leaves
 * the fonts alone.
 */
#include "agent/screens/stories/everywhere_moment.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/stories/everywhere_scene.hpp"

namespace MarvaneStories {

// The kit's names one by one: its font faces and the mascot's expressions are both MVFace.
namespace MVColor = MarvaneDesign::MVColor;
using MarvaneDesign::mvFont;
using MarvaneDesign::MVTextStyle;
using MarvaneDesign::mvTextStyle;

namespace {

namespace M = MVEverywhereMotion;

ui::View everywhereHeader(const MVEverywhereMoment& m) {
  return ui::VStack(
             {.spacing = 6},
             {mvTextStyle(ui::Text(m.title), MVTextStyle::headline).foregroundStyle(MVColor::text),
              mvTextStyle(ui::Text(m.line), MVTextStyle::body)
                  .foregroundStyle(MVColor::text2)
                  .fixedSize({.horizontal = false, .vertical = true})})
      .multilineTextAlignment(ui::TextAlignment::center);
}

ui::View everywhereStage(const MVEverywhereMoment& m, double base) {
  // The stage's inputs are copied into the closure, so it holds no reference to the moment.
  const auto tiles = m.tiles;
  const double t = m.t;
  const ui::View ember = m.ember;
  return ui::GeometryReader([tiles, t, ember, base](const ui::GeometryProxy& g) {
           // The width can shrink the stage but not grow it past base: 280 points give 280 / 350 =
           // 0.8, while 700 points still give 1, or 0.86 when compact. The height reserved below
           // stays 244 × base, so a narrower scene sits at the bottom of it.
           const double s = std::min(g.size.width / M::stageWidth, base);
           return ui::View(MVEverywhereScene{.tiles = tiles, .t = t, .scale = s, .ember = ember})
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::bottom()});
         })
      .frame(std::nullopt, M::stageHeight * base)
      .padding(ui::Edges::only(ui::Edge::top), m.compact ? 14 : 26)
      .accessibilityIdentifier("everywhere-stage");
}

}  // namespace

ui::View MVEverywhereMoment::body(ui::Context&) const {
  const double base = compact ? 0.86 : 1;
  const int count = static_cast<int>(tiles.size());
  // Opacity alone hides the ready line, so its room is kept and nothing shifts when it appears.
  return ui::VStack(
             {.spacing = 0},
             {everywhereHeader(*this), everywhereStage(*this, base),
              ui::Text(ready)
                  .font(mvFont(MarvaneDesign::MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                  .foregroundStyle(MVColor::leafInk)
                  .multilineTextAlignment(ui::TextAlignment::center)
                  .padding(ui::Edges::only(ui::Edge::top), compact ? 8 : 14)
                  .opacity(M::readyProgress(count, t))})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneStories
