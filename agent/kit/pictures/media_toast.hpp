#pragma once

// A capsule that reports a media job (saving an album to the photo library, say): a progress
// ring, a done check or an info sign, an optional message and an optional action button. A
// pure view of its inputs: the screen that shows it places it, times it and replaces them.
//
//   MVMediaToast{.mark = MVMediaToast::Mark::progress(0.35), .text = "Saving 2 of 6…"}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMediaToast {
  struct Mark {
    enum class Kind { progress, done, info };
    Kind kind = Kind::progress;
    double fraction = 0;  // progress: 0 to 1

    // The fraction is kept within 0 to 1, and one that is not a number becomes 0, so that a
    // mark always equals itself and never reads above the whole.
    static Mark progress(double fraction);
    static Mark done() { return {Kind::done}; }
    static Mark info() { return {Kind::info}; }
    friend bool operator==(const Mark& a, const Mark& b) {
      return a.kind == b.kind && (a.kind != Kind::progress || a.fraction == b.fraction);
    }
  };

  Mark mark;
  std::string text;
  std::optional<std::string> action{};
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

// The five toasts of the sample screen on the page colour.
ui::View mvMediaToastPreview();

}  // namespace MarvaneDesign
