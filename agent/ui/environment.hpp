#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/text_measurer.hpp"

namespace ui {

// Where the window's scene stands: in front and taking input, shown but not in front, or
// out of sight. The window host sets it; views read it.
enum class ScenePhase { active, inactive, background };

struct OpenURLOptions {
  bool prefersInApp = false;  // the address should open inside the application where it can
};
// Opens an address and says whether it was opened. Views call the environment's:
//   ctx.environment().openURL("https://example.com");
// The view host backs it with its workspace (workspace.hpp); without one nothing opens.
struct OpenURLAction {
  std::function<bool(const std::string&, OpenURLOptions)> handler{};
  bool operator()(const std::string& url, OpenURLOptions options = {}) const {
    return handler ? handler(url, options) : false;
  }
};

// Values that flow down the view tree: a modifier overrides them for its subtree. The
// framework's own are fields; a module defines more as keys:
//
//   struct RowBleedKey { using Value = double; static Value defaultValue() { return 0; } };
//   env.set<RowBleedKey>(14);   double bleed = env.get<RowBleedKey>();
struct EnvironmentValues {
  ColorScheme colorScheme = ColorScheme::light;
  LayoutDirection layoutDirection = LayoutDirection::leftToRight;
  bool isEnabled = true;
  Font font = Font::style(TextStyle::body);
  std::optional<FontWeight> fontWeight;       // overrides the weight of any font set inside
  std::optional<ShapeStyle> foregroundStyle;  // absent: the primary label colour
  std::optional<Color> tint;
  std::optional<int> lineLimit;
  TextAlignment multilineTextAlignment = TextAlignment::leading;
  TruncationMode truncationMode = TruncationMode::tail;
  double tracking = 0;     // points between characters
  double lineSpacing = 0;  // points between lines
  std::optional<TextCase> textCase;
  bool monospacedDigits = false;
  // The reader's settings, which the window host takes from the desktop. The text size is a
  // factor on the fonts that follow a text style (Font::scaled); a view may keep it within
  // bounds for the views inside it (View::textScaleRange).
  double textScale = 1;
  bool reduceMotion = false;         // animations become fades or cuts
  bool increasedContrast = false;    // colours and edges should stand further apart
  bool reduceTransparency = false;   // translucent surfaces should be made opaque
  bool boldText = false;             // the reader asks for heavier text
  bool screenReaderRunning = false;  // a screen reader is reading the screen
  double displayScale = 2;
  ScenePhase scenePhase = ScenePhase::active;
  OpenURLAction openURL{};

  template <class Key>
  typename Key::Value get() const {
    auto it = custom_.find(keyTag<Key>());
    if (it == custom_.end()) return Key::defaultValue();
    return *static_cast<const typename Key::Value*>(it->second.get());
  }
  template <class Key>
  void set(typename Key::Value value) {
    custom_[keyTag<Key>()] = std::make_shared<const typename Key::Value>(std::move(value));
  }

  // The font texts and symbols are set in, at the reader's text size.
  Font resolvedFont() const {
    Font f = font;
    if (fontWeight) f.weight = *fontWeight;
    return f.scaled(textScale);
  }

  // The colour text and symbols take when no foreground style is set.
  static Color primaryLabel() {
    return Color::dynamic(Color::hex(0x000000, 0.85), Color::hex(0xFFFFFF, 0.85));
  }

 private:
  std::map<const void*, std::shared_ptr<const void>> custom_;
};

}  // namespace ui
