#pragma once

// A board of the community list in its sections (joined, more, first visit) with a loading
// placeholder, or, with `rtl`, two Urdu rows. Joining and leaving work; the Urdu rows stay as
// they are.
//
//   ui::View(MVThreadsBoardCommunities{.rtl = false})

#include <set>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardCommunities {
  bool rtl = false;  // the Urdu rows; the host sets the direction

  // What a row's join control reads: "Joined Urges" or "Join Urges".
  static std::string joinReading(bool joined, const std::string& name);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
