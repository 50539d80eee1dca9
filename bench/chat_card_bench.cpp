// What the message action card costs with long lists: its emoji grid open over 1,800 emoji and
// its page of who reacted over 10,000 people, each beside a short list of the same kind. Both
// are built lazily, so a frame should cost about the same whatever the count.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "agent/screens/chat/chat_action_card.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using MarvaneChat::MVChatActionCard;
using MarvaneChat::MVChatReactionGroup;

MVChatActionCard chatBenchCard(std::size_t emoji, std::size_t people) {
  MVChatActionCard card{.quick = {"👍", "❤️", "😂"},
                        .words = MarvaneChat::ChatWords::cardWords(MarvaneCore::StringTable{})};
  std::vector<std::string> picker;
  for (std::size_t i = 0; i < emoji; ++i) picker.push_back("e" + std::to_string(i));
  card.picker = std::move(picker);
  std::vector<MVChatReactionGroup> groups(4);
  for (std::size_t g = 0; g < groups.size(); ++g) groups[g].emoji = "g" + std::to_string(g);
  for (std::size_t i = 0; i < people; ++i) {
    auto& group = groups[i % groups.size()];
    group.people.push_back({.id = "p" + std::to_string(i),
                            .name = "Person " + std::to_string(i),
                            .initials = "P",
                            .hue = static_cast<int>(i % 8)});
    ++group.count;
  }
  card.reactions = groups;
  return card;
}

// The grid open: the card's toggle pressed and its motion run to the end, then frames.
void BM_ChatCardEmojiGrid(benchmark::State& state) {
  const MVChatActionCard card = chatBenchCard(static_cast<std::size_t>(state.range(0)), 3);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(card), {.size = {320, 600}});
  h.tap(ui::Query::label("More reactions"));
  h.update();
  f.clock.advance(1);
  h.update();
  for (auto _ : state) {
    h.host().setRoot(f.placed(ui::View(card)));
    h.update();
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatCardEmojiGrid)->Arg(21)->Arg(1'800)->Unit(benchmark::kMillisecond);

void BM_ChatCardWhoReacted(benchmark::State& state) {
  MVChatActionCard card = chatBenchCard(21, static_cast<std::size_t>(state.range(0)));
  card.startsOnReactors = true;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(card), {.size = {320, 600}});
  for (auto _ : state) {
    h.host().setRoot(f.placed(ui::View(card)));
    h.update();
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatCardWhoReacted)->Arg(20)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
