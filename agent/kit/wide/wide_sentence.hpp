#pragma once

// A sentence of large display type in which some words are values the user changes in
// place. The caller writes the sentence as one template with a one-character marker for
// each value; the sentence flows like text, never parting a value from the punctuation
// glued to it, draws each value in the caller's ink over a dotted underline with a hover
// wash, and opens the caller's editor for a value in a popover under it.
//
//   static constexpr ui::StateKey<std::optional<std::string>> kEditing{"editing"};
//   auto editing = ctx.state(kEditing, std::nullopt);
//   const std::string tpl = "Block after " + MVWideSentenceMarker::value(0) + " minutes.";
//   ui::View(MVWideSentence{.templateText = tpl,
//                           .values = {{"limit", "30", "Time limit"}},
//                           .size = 28, .ink = MVColor::ink,
//                           .editing = editing.binding(),
//                           .editor = [](const std::string& id) { return limitPicker(id); }})
//
// Markers address at most 256 values (U+E000 to U+E0FF); a marker for an index above 255
// is refused rather than wrapped onto another value's marker.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideSentenceMarker {
inline constexpr int kMaxValues = 256;
// The marker of value `index`: the one character U+E000 + index, a negative index counting
// as 0. Throws std::out_of_range for an index above 255.
std::string value(int index);
}  // namespace MVWideSentenceMarker

// One token of a parsed template: a run of non-blank text or a value, and whether blanks
// parted it from the token before.
struct MVWideSentenceTokens {
  struct Kind {
    enum class Type { words, value };
    Type type = Type::words;
    std::string words{};
    int index = 0;
    static Kind ofWords(std::string text) { return {Type::words, std::move(text), 0}; }
    static Kind ofValue(int i) { return {Type::value, {}, i}; }
    friend bool operator==(const Kind& a, const Kind& b) {
      if (a.type != b.type) return false;
      return a.type == Type::words ? a.words == b.words : a.index == b.index;
    }
  };
  Kind kind;
  bool spaceBefore = false;

  // The tokens of `templateText` for `valueCount` values. Blanks collapse; a marker of an
  // index at or past the count (or carrying a combining mark) stays text in its word.
  static std::vector<MVWideSentenceTokens> parse(std::string_view templateText, int valueCount);
};

// Whether a gap goes before a token's view in the flow: the kit flow's own flag.
using MVWideSentenceSpace = MVFlowGap;

// The kit's flow over glued groups of subviews (a group starts at each subview whose space
// flag is set), `space` between groups and `lineGap` between lines; the items of a line share
// a bottom edge, and the flow is as wide as its widest line up to the proposal.
MVFlowLayout MVWideSentenceFlow(double space, double lineGap);

struct MVWideSentence {
  struct Value {
    std::string id;  // what `editing` holds; unique within one sentence
    std::string text;
    std::string label;  // the spoken name of the value's button
  };

  std::string templateText;
  std::vector<Value> values;
  double size = 28;
  ui::Color ink;
  ui::Binding<std::optional<std::string>> editing;
  std::function<ui::View(const std::string&)> editor;

  // The template with each marker of a value replaced by the value's text, in one pass, so
  // that a value whose text holds a marker is not rewritten again.
  std::string spokenSentence() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
