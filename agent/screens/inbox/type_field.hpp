#pragma once

// The field the user types the asked words into. Its border says how the text stands: green
// once done, red while wrong, purple while it has the focus or holds text, else the line
// colour. It keeps at most 40 user-perceived characters, hands the caller the text after
// every change, can take the focus by itself after a delay, and reports Return:
//
//   MVTypeField{.text = typed.binding(), .committed = last.binding(),
//               .placeholder = words.typeHere, .label = words.yourWords,
//               .wrong = check.wrong, .done = check.done, .focusAfter = 0.6,
//               .onDone = [&] { next(); }}
//
// It compares nothing; wrong and done change only the border.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVTypeField {
  // The most user-perceived characters the field keeps.
  static constexpr std::size_t longest = 40;

  ui::Binding<std::string> text;
  ui::Binding<std::optional<std::string>> committed;  // the text after every change
  std::string placeholder;
  std::string label;  // the field's spoken name
  bool wrong = false;
  bool done = false;
  // Seconds after it appears at which the field takes the focus; none, or a number that is no
  // time, never. A negative wait is none.
  std::optional<double> focusAfter{};
  std::function<void()> onDone{};

  enum class Edge { line, active, wrong, done };
  // What the border shows; done wins over wrong.
  static Edge edge(const MVTypeField& field, bool focused);
  static ui::Color edgeColor(Edge edge);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
