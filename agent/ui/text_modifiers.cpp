// The text modifiers: each writes its setting into the environment for the texts inside.

#include "agent/ui/text_modifiers.hpp"

#include <algorithm>
#include <cstddef>

#include "agent/ui/environment.hpp"
#include "agent/ui/internal/text_keys.hpp"

namespace ui {

namespace {

template <class Key>
ViewModifier settingTextKey(typename Key::Value value) {
  return ViewModifier([value](const View& content) { return content.environment<Key>(value); });
}

}  // namespace

ViewModifier minimumScaleFactor(double factor) {
  // A factor outside (0, 1] would grow the text or shrink it to nothing.
  const double least = factor > 0 ? std::min(factor, 1.0) : 1.0;
  return settingTextKey<internal::MinimumScaleFactorKey>(least);
}

ViewModifier underline(bool active) { return settingTextKey<internal::UnderlineKey>(active); }

ViewModifier italic(bool active) { return settingTextKey<internal::ItalicKey>(active); }

ViewModifier numericTextTransition(NumericDirection direction) {
  return settingTextKey<internal::NumericTransitionKey>(direction);
}

double textScale(DynamicTypeSize size) {
  // The body style's points at each size.
  static constexpr double kBodyPoints[] = {14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53};
  return kBodyPoints[static_cast<std::size_t>(size)] / 17;
}

ViewModifier dynamicTypeSizeUpTo(DynamicTypeSize largest) {
  const double most = textScale(largest);
  return ViewModifier([most](const View& content) { return content.textScaleRange(0, most); });
}

ViewModifier textRenderer(TextRenderer renderer) {
  return settingTextKey<internal::TextRendererKey>(std::move(renderer));
}

}  // namespace ui
