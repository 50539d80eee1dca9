#pragma once

// The room's samples come in two groups, each kept in its own file: the feed with what scrolls
// in it, and the overlays and editors that stand over it.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChatFeed::samples_detail {

// The feed, its rows, glides and the loading skeleton (feed_samples.cpp).
std::vector<ui::samples::SampleView> feedSamples();

// The message menu, picker, composer, viewer, pinned strip, rules dialog and crop keys
// (menu_samples.cpp).
std::vector<ui::samples::SampleView> menuSamples();

}  // namespace MarvaneChatFeed::samples_detail
