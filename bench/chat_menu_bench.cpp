// What the desktop chat's menu and composer cost: the emoji picker drawn a frame at a time
// over 41 and over 1,800 emoji (its grid is lazy, so both should cost about the same), and a
// composer holding a 100,000-character paste, whose text is counted and folded once per
// change and not at all on a frame where nothing changed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agent/screens/chat/composer_text.hpp"
#include "agent/screens/chat_feed/composer.hpp"
#include "agent/screens/chat_feed/composer_rules.hpp"
#include "agent/screens/chat_feed/reaction_picker.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using MarvaneChatFeed::MVWideComposer;
using MarvaneChatFeed::MVWideReactionPicker;

MVWideReactionPicker menuBenchPicker(std::size_t emoji) {
  MVWideReactionPicker p{
      .quick = {"👍", "❤️", "😂", "😮", "😢", "🙏"}, .mine = "❤️", .title = "More"};
  for (std::size_t i = 0; i < emoji; ++i) p.more.push_back("e" + std::to_string(i));
  return p;
}

void BM_ChatMenuPickerFrame(benchmark::State& state) {
  const MVWideReactionPicker picker = menuBenchPicker(static_cast<std::size_t>(state.range(0)));
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(picker), {.size = {400, 400}});
  h.update();
  for (auto _ : state) {
    h.host().setRoot(f.placed(ui::View(picker)));
    h.update();
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatMenuPickerFrame)->Arg(41)->Arg(1'800)->Unit(benchmark::kMillisecond);

std::string menuBenchPaste() {
  std::string text;
  while (text.size() < 100'000) text += "A long paste, line after line.\n\n\n\n";
  text.resize(100'000);
  return text;
}

// The pure facts of a long text: one count and one fold.
void BM_ChatComposerPasteFacts(benchmark::State& state) {
  const std::string text = menuBenchPaste();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MarvaneChatFeed::MVWideComposerText::of(text));
    benchmark::DoNotOptimize(MarvaneChat::collapsingBlankLines(text));
  }
}
BENCHMARK(BM_ChatComposerPasteFacts)->Unit(benchmark::kMillisecond);

struct ComposerBench {
  std::string text = menuBenchPaste();
  ui::View view() {
    return MVWideComposer{
        .text = ui::Binding<std::string>([this] { return text; },
                                         [this](std::string t) { text = std::move(t); }),
        .placeholder = "Message",
        .sendLabel = "Send"};
  }
};

// A change to the long text: the composer drawn again, its text counted once.
void BM_ChatComposerPasteChange(benchmark::State& state) {
  ComposerBench c;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(c.view(), {.size = {560, 400}});
  h.update();
  for (auto _ : state) {
    c.text.back() = c.text.back() == 'a' ? 'b' : 'a';
    h.host().setRoot(f.placed(c.view()));
    h.update();
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatComposerPasteChange)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: the clock moves, the text is not counted again.
void BM_ChatComposerPasteStillFrame(benchmark::State& state) {
  ComposerBench c;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(c.view(), {.size = {560, 400}});
  h.update();
  for (auto _ : state) {
    f.clock.advance(1.0 / 60);
    h.update();
    benchmark::DoNotOptimize(h.displayList());
  }
}
BENCHMARK(BM_ChatComposerPasteStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
