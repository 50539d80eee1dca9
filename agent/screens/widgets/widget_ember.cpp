/*
 * Turns the ember into an asset name and has the shared still-picture function draw it.
 */
#include "agent/screens/widgets/widget_ember.hpp"

#include "agent/screens/ember/ember_still.hpp"

namespace MarvaneWidgets {

ui::View MVWidgetEmber::body(ui::Context& ctx) const {
  return MarvaneEmber::emberPicture(ctx, ember.assetName());
}

}  // namespace MarvaneWidgets
