#pragma once

// Text entry of the wide pages. mvWideFieldChrome turns a plain text field (or a row
// holding one) into the kit's field box: a rounded surface whose border turns brand while
// the field has focus. MVWideSearchField is a one-line search box on it: a magnifying
// glass, the field, and a clear button while there is text or a keycap hint while there is
// none. Escape clears a field that holds text (an empty one lets the key travel on), Return
// submits, and a change of focusRequest focuses the field.
//
//   ui::View(MVWideSearchField{.placeholder = "Search rules", .label = "Search",
//                              .clearLabel = "Clear search", .height = 44,
//                              .keys = {{"⌘", "f"}}, .focusRequest = bumps,
//                              .onSubmit = search, .text = query.binding()})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

ui::View mvWideFieldChrome(ui::View content, bool focused, double minHeight);

struct MVWideSearchField {
  std::string placeholder;
  std::string label;
  std::string clearLabel;
  double height = 44;
  std::optional<std::vector<std::string>> keys{};
  int focusRequest = 0;
  std::function<void()> onSubmit{};
  ui::Binding<std::string> text = ui::Binding<std::string>::constant("");

  // Whether Escape clears the field (it holds text) and is taken; an empty field leaves it.
  static bool takesEscape(const std::string& text) { return !text.empty(); }

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
