// What a chat room's words and reactions cost as it scrolls: composing 10,000 distinct
// messages (links, a mention, the time trailer) into a fresh store, the same messages again
// once kept, and laying out a message with 200 reaction chips in their wrapping flow.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using MarvaneChat::MVChatComposedWords;

std::vector<MVChatComposedWords::Message> chatBenchMessages(std::size_t count) {
  std::vector<MVChatComposedWords::Message> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back({.text = "Message " + std::to_string(i) +
                           " from @Ada, plans on example.com/day/" + std::to_string(i % 97),
                   .mentions = {{"u-ada", "Ada", i % 2 == 0}},
                   .time = "9:" + std::to_string(10 + i % 50),
                   .outgoing = i % 3 == 0});
  }
  return out;
}

void BM_ChatWordsComposedAfresh(benchmark::State& state) {
  const auto messages = chatBenchMessages(static_cast<std::size_t>(state.range(0)));
  const auto detector = MarvaneChat::MVChatLinkDetector::make();
  for (auto _ : state) {
    MVChatComposedWords store{detector};
    for (const auto& m : messages) benchmark::DoNotOptimize(store.words(m).get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChatWordsComposedAfresh)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ChatWordsKept(benchmark::State& state) {
  const auto messages = chatBenchMessages(static_cast<std::size_t>(state.range(0)));
  MVChatComposedWords store{MarvaneChat::MVChatLinkDetector::make()};
  // The newest 2,000 are kept: ask for those again and again, as a scrolled room does.
  const std::vector<MVChatComposedWords::Message> kept(messages.end() - 2000, messages.end());
  for (const auto& m : messages) store.words(m);
  for (auto _ : state) {
    for (const auto& m : kept) benchmark::DoNotOptimize(store.words(m).get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kept.size()));
}
BENCHMARK(BM_ChatWordsKept)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ChatChipsInAFlow(benchmark::State& state) {
  std::vector<MarvaneDesign::MVChatBubble::Reaction> reactions;
  for (std::int64_t i = 0; i < state.range(0); ++i)
    reactions.push_back({"r" + std::to_string(i), i * 7, i % 5 == 0});
  const ui::View chips(
      MarvaneDesign::MVChatChips{.reactions = reactions, .onTap = [](std::string) {}});
  for (auto _ : state) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(chips, {.size = {320, 2000}});
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatChipsInAFlow)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
