#pragma once

// The full-window introduction a member sees before taking part in the community chat: a run
// of pages, each with the mascot, an optional small heading, a title told word by word and
// one line, over a wash in the page's colour. A wide button or a swipe moves on, skip ends
// early, and the last page adds a warning and, when given, the posting agreement. Every word,
// the pages, the mascot and what finishing does come from the caller; the view keeps only
// the page shown and whether it has made its entrance.
//
//   MVChatRulesIntro{.pages = pages, .footnote = "Breaking a rule can end your access.",
//                    .next = "Next", .done = "I agree", .skip = "Skip",
//                    .ember = [](int page) { return mascotFor(page); }, .onDone = finish}
//
// With no pages there is nothing to tell: only the backdrop and the finishing button.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatRulesPage {
  enum class Tint { brand, coral, sky, sun };
  std::optional<std::string> eyebrow{};
  std::string title{};  // also the page's identity
  std::string line{};
  Tint tint = Tint::brand;
};

struct MVChatRulesIntro {
  std::vector<MVChatRulesPage> pages{};
  std::string footnote{};                         // the warning, on the last page
  std::optional<ui::AttributedText> agreement{};  // on the last page; its links underlined
  std::string next{};
  std::string done{};
  std::string skip{};
  int startPage = 0;   // clamped to the pages
  bool still = false;  // everything at once, with no motion
  std::function<ui::View(int page)> ember{};
  std::function<void()> onDone{};
  std::function<void()> onSkip{};  // none: skipping finishes

  ui::View body(ui::Context& ctx) const;

  // The page a start index shows: within the pages, 0 for none.
  static int clampedPage(int start, std::size_t pages);
  // The mascot's side in a space `height` high: 236, or less to leave the agreement room.
  static double artSize(double height, bool agreement);
  // The agreement with every linked part underlined; nothing else changes.
  static ui::AttributedText underlineLinks(ui::AttributedText text);
  // What a finished swipe does: past 60 points to the left goes on, to the right goes back.
  enum class Swipe { none, forward, back };
  static Swipe swipe(double dx);
};

}  // namespace MarvaneChat
