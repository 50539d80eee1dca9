/*
 * Wraps the content in layers whose order matters: the fill goes behind, the clip cuts both, the
 * edge is drawn over them, and the shadow comes last because the clip would cut it away.
 */
#include "agent/screens/wide_threads/wide_thread_box_face.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kBoxFaceRadius = 18;
constexpr double kBoxFaceShadow = 0.16;
constexpr double kBoxFaceShadowRadius = 16;
constexpr double kBoxFaceShadowDrop = 8;

}  // namespace

ui::View mvWideThreadBoxFace(ui::View content, MVWideThreadBoxRaise raise) {
  const ui::Shape shape = ui::RoundedRectangle(kBoxFaceRadius);
  // A flat box keeps its shadow at zero opacity, so both states build the same layers.
  const double shadow = raise == MVWideThreadBoxRaise::raised ? kBoxFaceShadow : 0;
  return content.background(ui::fill(shape, MVColor::surface))
      .clipShape(shape)
      .overlay(ui::strokeBorder(shape, MVColor::line2, 1).allowsHitTesting(false))
      .shadow(ui::Color::black().opacity(shadow), kBoxFaceShadowRadius, 0, kBoxFaceShadowDrop);
}

}  // namespace MarvaneWideThreads
