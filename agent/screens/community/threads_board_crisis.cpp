/*
 * Fills the ready-made crisis sheet with fixed words and sets it in the bottom sheet that the
 * board helper draws. One empty callback serves the help lines, the call button and the okay
 * button, so a tap leaves the board as it was.
 */
#include "agent/screens/community/threads_board_crisis.hpp"

#include "agent/screens/community/ember_stand_in.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/thread_crisis_sheet.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVHelpLine;

ui::View MVThreadsBoardCrisis::body(ui::Context&) const {
  const auto none = [] {};
  // The number 14416 stands in three places: the first line's number, that line's label and the
  // sheet's call button. Change them together. The line for other countries passes nullopt as its
  // number, since it points to a web page.
  return internal::sheetBoardPage(ui::View(MarvaneThreads::MVThreadCrisisSheet{
      .title = "You don't have to carry this alone",
      .line = "Someone who read your post was worried about you. Talking to someone today can "
              "really help, too.",
      .lines = {MVHelpLine{"tele-manas", MVThreadIcon::phone, "Tele MANAS",
                           "Free, any time, in many languages", "14416", "Call 14416", none},
                MVHelpLine{"emergency", MVThreadIcon::warning, "Emergency",
                           "If you might act on it now", "112", "Call 112", none},
                MVHelpLine{"abroad", MVThreadIcon::globe, "In another country",
                           "findahelpline.com lists free lines near you", std::nullopt,
                           "Opens findahelpline.com", none}},
      .privacy = "Only you see this. Nobody is told you opened it.",
      .call = "Call 14416",
      .onCall = none,
      .okay = "I'm okay for now",
      .onOkay = none,
      .ember = ui::View(MVEmberStandIn{})}));
}

}  // namespace MarvaneCommunity
