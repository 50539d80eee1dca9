/*
 * Styles a button by handing its configuration to the kit's LipPress with fixed colours, radius
 * and depth; how the key moves under a press is left to LipPress.
 */
#include "agent/screens/challenge_page/raised_press.hpp"

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVRaisedPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return LipPress{.face = MVColor::surface,
                  .lip = MVColor::brandLip,
                  .radius = 18,
                  .border = MVColor::brand,
                  .depth = 4,
                  .ticks = true}(configuration);
}

// The 4 points of bottom padding equal the lip's depth, so change the two together; MVRaisedPress
// adds no such room.
ui::View MVKeyPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return LipPress{.face = MVColor::surface,
                  .lip = MVColor::line,
                  .radius = 16,
                  .border = MVColor::line,
                  .depth = 4,
                  .ticks = true}(configuration)
      .padding(ui::Edges::only(ui::Edge::bottom), 4);
}

}  // namespace MarvaneChallengePage
