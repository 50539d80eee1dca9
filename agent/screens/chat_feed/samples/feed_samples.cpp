#include <vector>

#include "agent/screens/chat_feed/samples/chat_feed_sample_groups.hpp"

namespace MarvaneChatFeed::samples_detail {

std::vector<ui::samples::SampleView> feedSamples() { return {}; }

}  // namespace MarvaneChatFeed::samples_detail
