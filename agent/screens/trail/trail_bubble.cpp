#include "agent/screens/trail/trail_bubble.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/sheets/signature.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

ui::Transition bubbleTransition(bool reduceMotion) {
  if (reduceMotion) return ui::Transition::opacity();
  return ui::Transition::asymmetric(
      ui::Transition::opacity().combined(ui::Transition::scaled(0.85, ui::UnitPoint{0.7, 1})),
      ui::Transition::opacity());
}

// The bubble over the box whose centre stands on the spot's top edge.
ui::View bubbleAt(const MVTrailBubble& bubble, const ui::Rect& spot, bool reduceMotion) {
  const ui::View speech =
      ui::View(MVBubble{.text = bubble.line, .tail = MVBubble::Tail::bottomTrailing})
          .frame(MVTrailBubble::width, std::nullopt, ui::Alignment::leading())
          .fixedSize({.horizontal = false, .vertical = true})
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
          .accessibilityIdentifier("trail.bubble");
  return ui::View(ui::Color::clear())
      .frame(MVTrailBubble::width, 0)
      .overlay(speech, ui::Alignment::bottom())
      .offset(spot.x + spot.width / 2 - MVTrailBubble::width / 2, spot.y)
      .transition(bubbleTransition(reduceMotion));
}

// The bubble over the laid-out trail. The published value is read after layout, a pass after the
// change that made a row publish it, so the caller's animation is over by then: the layer takes
// the value into state with a motion of its own whenever a bubble comes or goes, and builds the
// bubble from that state, so that it runs its transition. Where the layer itself stands is kept
// too, to bring the spot into the layer's own coordinates.
struct TrailBubbleLayer {
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<MVTrailBubble::Key::Value> kTrailBubbleShown{"trail-bubble"};
    static constexpr ui::StateKey<ui::Point> kTrailBubbleOrigin{"trail-bubble-origin"};
    static constexpr ui::StateKey<bool> kTrailBubbleRead{"trail-bubble-read"};
    const auto shown = ctx.state(kTrailBubbleShown, std::nullopt);
    const auto read = ctx.state(kTrailBubbleRead, false);
    const auto origin = ctx.state(kTrailBubbleOrigin, ui::Point{});
    std::vector<ui::View> drawn;
    if (const auto bubble = shown.get()) {
      const ui::Point o = origin.get();
      drawn.push_back(bubbleAt(*bubble, bubble->spot.inRoot.offsetBy(-o.x, -o.y),
                               ctx.environment().reduceMotion));
    }
    const ui::View overlay = ui::ZStack(ui::Alignment::topLeading(), std::move(drawn))
                                 .frame({.maxWidth = ui::infinity,
                                         .maxHeight = ui::infinity,
                                         .alignment = ui::Alignment::topLeading()})
                                 .clipped()
                                 .allowsHitTesting(false);
    return content
        .modifier(ui::onPreferenceChange<MVTrailBubble::Key>(
            [shown, read, tx = ctx.transactions()](const MVTrailBubble::Key::Value& bubble) {
              // The first value is the trail as it opens: shown at once, without a motion.
              const bool comesOrGoes = read.get() && bubble.has_value() != shown.get().has_value();
              read.set(true);
              if (!comesOrGoes || !tx)
                shown.set(bubble);
              else
                tx->withAnimation(MVMotion::standard, [&] { shown.set(bubble); });
            }))
        .modifier(ui::onGeometryChange<ui::Point>(
            [](const ui::GeometryProxy& g) {
              return ui::Point{g.frameInRoot.x, g.frameInRoot.y};
            },
            [origin](const ui::Point& at) { origin.set(at); }))
        .overlay(overlay);
  }
};

}  // namespace

ui::ViewModifier publishTrailBubble(std::string line) {
  return ui::anchorPreference<MVTrailBubble::Key>(
      [line = std::move(line)](ui::RectAnchor spot) -> MVTrailBubble::Key::Value {
        return MVTrailBubble{line, spot};
      });
}

ui::ViewModifier mvTrailBubbleLayer() {
  return ui::ViewModifier(
      [](const ui::View& content) { return ui::View(TrailBubbleLayer{content}); });
}

}  // namespace MarvaneTrail
