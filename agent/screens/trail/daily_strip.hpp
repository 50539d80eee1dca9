#pragma once

// A raised card that sums up the day's challenges: an icon tile, a title, the caller's line
// (after a coin in the coin look) and a round mark per slot. Tapping the card runs its action;
// a slot with an action of its own has an invisible target over its mark, which runs the slot's
// action instead and leaves the card as it is. Every mark reports where it stands in the coin
// toss's space, so coins can fly from a slot.
//
//   MVDailyStrip{.icon = MVChallengeIcon::sun, .title = "Today", .line = ui::Text("2 of 3"),
//                .slots = slots, .description = "Today's challenges",
//                .onSlotPlaced = [&](int i, ui::Rect r) { slotFrames[i] = r; },
//                .action = openToday}

#include <functional>
#include <string>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/screens/trail/daily_slot_mark.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVDailyStrip {
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;  // star when golden
  std::string title;
  ui::View line{};  // set in the strip's face and colour
  std::vector<MVDailySlot> slots{};
  bool golden = false;      // gold colours and a star
  bool coin = false;        // done slots are coins, and a coin comes before the line
  std::string description;  // the spoken label's first part
  std::function<void(int, const ui::Rect&)> onSlotPlaced{};  // in the coin toss's space
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
