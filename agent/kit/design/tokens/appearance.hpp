#pragma once

// The appearance a user may choose for the interface: always light, always dark, or the
// system's. Stored as its word ("light", "dark", "auto") under MVAppearanceKey.
//
//   auto choice = platform::fromRawValue<MVAppearance>("dark");   // MVAppearance::dark
//   colorScheme(*choice);                                          // ui::ColorScheme::dark
//   colorScheme(MVAppearance::automatic);                          // nullopt: the system's

#include <optional>
#include <string_view>

#include "agent/ui/color.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

// `automatic` travels as "auto" (the word the stored choice uses).
enum class MVAppearance { light, dark, automatic };

inline constexpr platform::RawValueTable<MVAppearance, 3> kAppearanceWords{{
    {MVAppearance::light, "light"},
    {MVAppearance::dark, "dark"},
    {MVAppearance::automatic, "auto"},
}};
constexpr const auto& rawValueTable(MVAppearance) { return kAppearanceWords; }

// The key under which the chosen appearance is stored.
inline constexpr std::string_view MVAppearanceKey = "appearance.mode";

// The scheme the choice imposes; nothing for `automatic`, under which views follow the
// system's appearance.
std::optional<ui::ColorScheme> colorScheme(MVAppearance appearance);

// The symbol that pictures the choice in a picker.
std::string_view systemImage(MVAppearance appearance);

}  // namespace MarvaneDesign
