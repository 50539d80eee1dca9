#include "agent/services/rest/door_cover.hpp"

#include "agent/services/rest/block_cover.hpp"

namespace MarvaneRest {

ui::View doorCoverStandIn(const DoorCoverState& state, std::function<void(DoorCoverAction)> act) {
  const std::string browser(MacBrowsers::displayName(state.browser));
  BlockCover cover;
  cover.tag = BlockCover::Tag{"Browser protection", "lock.shield"};
  cover.title = browser + " runs without Marvane";
  cover.line = "Its door stays shut until Marvane is on in it (" +
               std::string(MacBrowsers::BrowserDoor::name(state.ask)) + ").";
  if (state.pass.usedUntil) cover.caption = "The 3-minute way in was used lately.";
  cover.mainTitle = state.pass.usedUntil ? "Fix it" : "Use 3 minutes";
  // `used` is fixed when the view is built, so label and action agree; a changed pass needs a new
  // view.
  cover.main = [act, used = state.pass.usedUntil.has_value()] {
    act(used ? DoorCoverAction::fix : DoorCoverAction::wayIn);
  };
  cover.secondTitle = "I need help";
  cover.second = [act] { act(DoorCoverAction::help); };
  return blockCoverStandIn(cover);
}

}  // namespace MarvaneRest
