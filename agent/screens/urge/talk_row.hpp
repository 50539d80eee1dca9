#pragma once

// A raised row that leads to a conversation: a blue initial disc, a title, a line and a
// chevron, read as one button. It has no action of its own; the caller attaches one.
//
//   ui::Button(MVTalkRow{.initial = "S", .title = "Talk to Sam", .line = "Last: yesterday"},
//              openChat)

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVTalkRow {
  std::string initial{};
  std::string title{};
  std::string line{};  // wraps

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
