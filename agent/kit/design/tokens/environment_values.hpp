#pragma once

// The small vocabulary the kit hands down its view trees besides the layout family and
// page width (page_layout.hpp): still-render flags, scales and gaps of the narrated
// scenes, a row's bleed, the interface language. Each is a key of the interface layer's
// environment named after its value; a reader that no ancestor writes for gets the
// default.
//
//   content.environment<mvDrawsStill>(true)                  // a still render below here
//   bool still = ctx.environment().get<mvDrawsStill>();

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/formatters.hpp"

namespace MarvaneDesign {

// A key whose value is a plain flag with a fixed default.
template <class T, T Default>
struct SimpleKey {
  using Value = T;
  static Value defaultValue() { return Default; }
};

// A key whose value is a number, its default the key's own `fallback`: a double is no template
// argument to clang 14, which builds the fuzz targets.
template <class Key>
struct NumberKey {
  using Value = double;
  static Value defaultValue() { return Key::fallback; }
};

// Draw without animation (a still render).
struct mvDrawsStill : SimpleKey<bool, false> {};

// How far rows inside a card reach out past the card's padding, in points.
struct mvRowBleed : NumberKey<mvRowBleed> {
  static constexpr double fallback = 0.0;
};

// One accessibility rotor action over a media item.
struct MVMediaRotorAction {
  std::string name;
  std::function<void()> run;
};
struct mvMediaRotor {
  using Value = std::vector<MVMediaRotorAction>;
  static Value defaultValue() { return {}; }
};

// The subtree is laid out only to be measured: nothing in it loads or pins.
struct mvChatMeasuring : SimpleKey<bool, false> {};

// Thread composer, swipe and menu animations off.
struct mvThreadPaperStill : SimpleKey<bool, false> {};
struct mvThreadSwipesStill : SimpleKey<bool, false> {};
struct mvThreadMenusStill : SimpleKey<bool, false> {};

// The pressed state an inbox row hands its content.
struct mvInboxRowPressed : SimpleKey<bool, false> {};

// The language tag of the interface for the subtree. The program's root writes the
// language the app shows (AppLanguage::current) and writes it again when it changes;
// unwritten, it is empty, which the kit reads as a language without special faces.
struct appLanguage {
  using Value = std::string;
  static Value defaultValue() { return {}; }
};

// The formatters the subtree writes dates and numbers with. The program's root writes one for
// its whole tree, so each formatter is made once; unwritten, each read gets a new, empty one.
struct mvFormatters {
  using Value = platform::text::Formatters;
  static Value defaultValue() { return {}; }
};

// Looks a fixed word of the kit up in the interface language (the program's root writes
// AppLanguage::localized here). Unwritten, a word is its English key.
struct mvWords {
  using Value = std::function<std::string(std::string_view)>;
  static Value defaultValue() { return {}; }
};
inline std::string kitWord(const mvWords::Value& words, std::string_view key) {
  return words ? words(key) : std::string(key);
}

// The scale a narrated scene is fitted at, its growth, the gap of the help scenes and
// whether the narration sits at the top.
struct mvFitScale : NumberKey<mvFitScale> {
  static constexpr double fallback = 1.0;
};
struct mvSceneGrow : NumberKey<mvSceneGrow> {
  static constexpr double fallback = 1.0;
};
struct mvHelpGap : NumberKey<mvHelpGap> {
  static constexpr double fallback = 0.0;
};
struct mvSaidAtTop : SimpleKey<bool, false> {};

// Whether the view is in front.
struct mvInFront : SimpleKey<bool, true> {};

// The keyboard hint shown in wide layouts.
struct mvWideKeysHint {
  using Value = std::optional<std::string>;
  static Value defaultValue() { return std::nullopt; }
};

// The scale of the drawings of system windows in guides.
struct mvWideScale : NumberKey<mvWideScale> {
  static constexpr double fallback = 1.0;
};

// The wide sheet draws its own head; the view sits inside a wide sheet.
struct mvWideHeadedSheet : SimpleKey<bool, false> {};
struct mvInWideSheet : SimpleKey<bool, false> {};

// A fixed animation time (milliseconds) for still renders of challenge art.
struct MVChallengeFrozenKey {
  using Value = std::optional<double>;
  static Value defaultValue() { return std::nullopt; }
};

}  // namespace MarvaneDesign
