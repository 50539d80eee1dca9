// Typing into an editor that holds a long text: each key is an edit of the buffer, a
// fresh layout of the text at the editor's width, and a frame of the view around it.

#include <benchmark/benchmark.h>

#include <string>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_editor.hpp"

namespace {

using namespace ui;

// Words of five letters, a paragraph every eighty words.
std::string longText(std::size_t characters) {
  std::string out;
  out.reserve(characters);
  for (std::size_t word = 0; out.size() < characters; ++word)
    out += (word % 80 == 79) ? "words\n" : "words ";
  out.resize(characters);
  return out;
}

struct LongDraft {
  std::shared_ptr<std::string> text;
  View body(Context&) const {
    auto t = text;
    return TextEditor(Binding<std::string>([t] { return *t; }, [t](std::string v) { *t = v; }),
                      {.prompt = "Message", .minLines = 1, .maxLines = 8})
        .font(Font::system(15))
        .frame(420, std::nullopt)
        .padding(10);
  }
};

// One typed character and the frame after it, at the text's end and in its middle.
void BM_TypeIntoLongText(benchmark::State& state) {
  testkit::Fixture f;
  auto text = std::make_shared<std::string>(longText(100000));
  Harness h(LongDraft{text}, f.options({480, 400}));
  h.click(Query::kind("textEditor"));
  if (state.range(0) == 1)
    for (int i = 0; i < 200; ++i) h.key({.key = "ArrowUp"});
  for (auto _ : state) {
    h.key({.key = "a", .text = "a"});
    h.update();
    benchmark::DoNotOptimize(h.displayList().data());
  }
  state.counters["chars"] = static_cast<double>(text->size());
}
BENCHMARK(BM_TypeIntoLongText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
