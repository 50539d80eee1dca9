/*
 * Hands the ready-made held page its fixed words, empty callbacks, a mascot view and a card.
 */
#include "agent/screens/community/threads_board_held.hpp"

#include "agent/kit/threads/thread_card.hpp"
#include "agent/screens/community/ember_stand_in.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_held_page.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

ui::View MVThreadsBoardHeld::body(ui::Context&) const {
  // The card comes from the samples shared through MVThreadsBoard, so a change to that sample
  // shows here too. Nothing is read from the context.
  return ui::View(MarvaneThreads::MVThreadHeldPage{
      .title = "Your thread is being checked",
      .line = "It appears once a moderator looks at it, usually within a day.",
      .done = "Done",
      .seeMine = "See my threads",
      .onDone = [] {},
      .onSeeMine = [] {},
      .ember = ui::View(MVEmberStandIn{}),
      .card = ui::View(MVThreadsBoard::checkedCard())});
}

}  // namespace MarvaneCommunity
