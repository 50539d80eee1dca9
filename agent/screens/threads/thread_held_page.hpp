#pragma once

// The page shown right after a writer posts a thread that waits for a moderator's check: the
// mascot, a title and a line about what happens next, the caller's preview of the thread, and
// two ways on (done, or the writer's own threads). A page with a button bar at the foot on the
// phone layout; a sheet body ending in the wide sheet foot, Return and Escape both done, on the
// wide one.
//
//   MVThreadHeldPage{.title = "A moderator is taking a look", .line = line, .done = "Done",
//                    .seeMine = "See my threads", .onDone = close, .onSeeMine = openMine,
//                    .ember = mascot, .card = preview}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadHeldPage {
  std::string title;
  std::string line;
  std::string done;
  std::string seeMine;
  std::function<void()> onDone{};
  std::function<void()> onSeeMine{};
  ui::View ember{};
  ui::View card{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
