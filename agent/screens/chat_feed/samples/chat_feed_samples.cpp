/*
 * Joins the two sample groups into one list, the feed's pages first and the menu group's moved in
 * after them.
 */
#include "agent/screens/chat_feed/samples/chat_feed_samples.hpp"

#include <utility>

#include "agent/screens/chat_feed/samples/chat_feed_sample_groups.hpp"

namespace MarvaneChatFeed {

std::vector<ui::samples::SampleView> samples() {
  auto all = samples_detail::feedSamples();
  for (auto& sample : samples_detail::menuSamples()) all.push_back(std::move(sample));
  return all;
}

}  // namespace MarvaneChatFeed
