#pragma once

// The urge room's timer: a capsule with a small gold ring and the caller's time text. Once the
// caller says the timer is released, the ring closes round a check mark, the text gives way to
// the closing words and the chip becomes a button that runs `onDone`.
//
//   MVTimerChip{.text = "4:32", .fraction = left / total, .released = left <= 0,
//               .doneText = imOkay, .onDone = [&] { room.close(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVTimerChip {
  std::string text{};   // as the caller formats it, while running
  double fraction = 0;  // the ring's share while running
  bool released = false;
  std::string doneText{};  // shown in place of `text` once released
  std::function<void()> onDone{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
