#pragma once

// The desktop forum's language sheet: while `isPresented` holds, the app's language picker in a
// 440-point wide sheet over `presenter`. A pick closes the sheet, and only once it has gone is
// the pick applied, once: `choose` is told the picked tag (or none, to follow the phone), and
// not told at all when the pick is what is pinned already or the sheet closed without one. The
// caller reads the pinned and system tags from the app's language and passes its pin as
// `choose`, so the sheet itself holds only the pick of one showing.
//
//   mvWideLanguageSheet(chip, {.isPresented = open.binding(), .pinned = language.pinned(),
//                              .system = language.phone(),
//                              .choose = [&](auto tag) { language.pin(tag); }})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideLanguageSheet {
  ui::Binding<bool> isPresented = ui::Binding<bool>::constant(false);
  std::optional<std::string> pinned{};  // the pinned tag; none: the app follows the phone
  std::optional<std::string> system{};  // the tag the app follows when none is pinned
  std::function<void(std::optional<std::string>)> choose{};

  // What a pick asks of the app's language given what is pinned: the tag (or none) to choose,
  // or nothing when the pick changes nothing.
  static std::optional<std::optional<std::string>> change(const std::optional<std::string>& pick,
                                                          const std::optional<std::string>& pinned);
};

ui::View mvWideLanguageSheet(ui::View presenter, MVWideLanguageSheet sheet);

}  // namespace MarvaneWideThreads
