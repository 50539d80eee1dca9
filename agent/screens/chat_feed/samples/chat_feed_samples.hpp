#pragma once

// Sample pages of the desktop chat room: the feed and its skeleton, the message menu in its
// modes, the picker, the composer's states, the viewer, the pinned strip and the rules dialog.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChatFeed {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneChatFeed
