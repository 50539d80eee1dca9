#pragma once

// One field of the thread composer's paper: the title (one line to start, Return reported, never
// a line break kept) or the words (four lines to start, growing without end), with the caller's
// counter under its trailing end, red while over its limit, and marked ranges washed under the
// glyphs. Under `mvThreadPaperStill` the text is drawn still, with the same metrics.
//
//   MVThreadPaperField{.text = title, .kind = MVThreadPaperField::Kind::title,
//                      .label = "Title", .prompt = "What’s on your mind?",
//                      .count = "162/150", .over = true, .marks = {{150, 162}},
//                      .onReturn = focusWords}
//
// Limits, counts and marks are the caller's: the field only shows them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/threads/thread_paper_rules.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPaperField {
  enum class Kind { title, words };

  ui::Binding<std::string> text;
  Kind kind = Kind::words;
  std::string label;
  std::string prompt;
  std::optional<std::string> count{};
  bool over = false;
  std::vector<MVThreadMark> marks{};
  std::optional<ui::Binding<bool>> focus{};  // else the field keeps its own
  std::function<void()> onReturn{};

  // The lines a kind starts with.
  static int minimumLines(Kind kind);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
