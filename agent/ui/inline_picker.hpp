#pragma once

// A list of options shown in place, one of them checked: a press on a row tells the caller
// which option was picked, and the caller decides what is selected (the picker writes
// nothing). Each row has its title, a subtitle under it and a symbol before it when given,
// and a check mark at its trailing edge when it is the selected one.
//
//   ui::InlinePicker({{.id = "en", .title = "English", .subtitle = "English"},
//                     {.id = "fr", .title = "Français", .subtitle = "French"}},
//                    language, [&](const std::string& id) { chosen = id; })

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace ui {

struct PickerOption {
  std::string id;
  std::string title;
  std::string subtitle{};
  std::string systemImage{};
};

View InlinePicker(std::vector<PickerOption> options, std::optional<std::string> selected,
                  std::function<void(const std::string&)> onPick);

}  // namespace ui
