/*
 * Draws the scene card on a canvas, with its proportions worked out from the size the canvas is
 * given.
 */
#include "agent/screens/widgets/scene_card.hpp"

#include "agent/ui/canvas.hpp"

namespace MarvaneWidgets {

ui::View MVSceneCard::body(ui::Context&) const {
  return ui::Canvas([card = *this](ui::GraphicsContext& g, ui::Size size) {
           // Calling an empty std::function throws, so a cleared spec falls back to ember.
           const MVSceneSpec spec = card.spec ? card.spec(size) : MVSceneSpec::ember(size);
           MVSkyArt::paintCard(g, card.sky, card.grown, spec, size);
         })
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
