#pragma once

// Values that views publish to the views around them, gathered after layout:
//
//   struct BubbleKey {
//     using Value = std::optional<Bubble>;  // Bubble{std::string line; ui::RectAnchor spot;}
//     static Value defaultValue() { return std::nullopt; }
//     static void reduce(Value& value, Value next) { if (!value) value = std::move(next); }
//   };
//
//   ui::Color::clear().frame(176, 0).modifier(ui::anchorPreference<BubbleKey>(
//       [line](ui::RectAnchor spot) { return Bubble{line, spot}; }));
//   ...
//   trail.modifier(ui::overlayPreferenceValue<BubbleKey>([](const BubbleKey::Value& b) {
//     return ui::GeometryReader([b](const ui::GeometryProxy& g) {
//       return b ? BubbleView(b->line).offset(g[b->spot].midX(), g[b->spot].minY())
//                : ui::EmptyView();
//     });
//   }));
//
// The values of one key inside a view are combined in tree order with the key's reduce,
// starting from its default; a view that publishes a value stands for the views inside
// it (their values of that key are not read). An anchor is the publishing view's bounds,
// which a reader resolves in its own coordinates with GeometryProxy's operator[]. Readers
// see the values of the layout they are placed in; onPreferenceChange runs after layout,
// the first time and whenever the value changed, and may write state.

#include <functional>
#include <memory>

#include "agent/ui/alignment.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/view.hpp"

namespace ui {

namespace internal {

// What the layer needs of a key, with its value type erased.
struct PreferenceKeyOps {
  const void* tag;
  std::shared_ptr<void> (*makeDefault)();
  void (*reduce)(void* value, const void* next);
  bool (*equal)(const void*, const void*);
};

template <class Key>
const PreferenceKeyOps* preferenceOps() {
  using V = typename Key::Value;
  static const PreferenceKeyOps ops{
      keyTag<Key>(),
      []() -> std::shared_ptr<void> { return std::make_shared<V>(Key::defaultValue()); },
      [](void* value, const void* next) {
        Key::reduce(*static_cast<V*>(value), *static_cast<const V*>(next));
      },
      [](const void* a, const void* b) {
        return *static_cast<const V*>(a) == *static_cast<const V*>(b);
      },
  };
  return &ops;
}

// `make` gives the published value from the view's bounds in the window's coordinates.
ViewModifier preferenceErased(const PreferenceKeyOps* key,
                              std::function<std::shared_ptr<const void>(const Rect&)> make);
ViewModifier onPreferenceChangeErased(const PreferenceKeyOps* key,
                                      std::function<void(const void*)> action);
enum class PreferenceLayer : bool { behind, inFront };
ViewModifier preferenceValueErased(const PreferenceKeyOps* key,
                                   std::function<View(const void*)> content, Alignment alignment,
                                   PreferenceLayer layer);

}  // namespace internal

template <class Key>
ViewModifier preference(typename Key::Value value) {
  auto shared = std::make_shared<const typename Key::Value>(std::move(value));
  return internal::preferenceErased(internal::preferenceOps<Key>(),
                                    [shared](const Rect&) { return shared; });
}

// Publishes a value made from an anchor to this view's bounds.
template <class Key>
ViewModifier anchorPreference(std::function<typename Key::Value(RectAnchor)> transform) {
  return internal::preferenceErased(
      internal::preferenceOps<Key>(),
      [transform = std::move(transform)](const Rect& bounds) -> std::shared_ptr<const void> {
        return std::make_shared<const typename Key::Value>(transform(RectAnchor{bounds}));
      });
}

template <class Key>
ViewModifier onPreferenceChange(std::function<void(const typename Key::Value&)> action) {
  return internal::onPreferenceChangeErased(internal::preferenceOps<Key>(),
                                            [action = std::move(action)](const void* v) {
                                              action(*static_cast<const typename Key::Value*>(v));
                                            });
}

namespace internal {
template <class Key>
ViewModifier preferenceValueOf(std::function<View(const typename Key::Value&)> content,
                               Alignment alignment, PreferenceLayer layer) {
  return preferenceValueErased(
      preferenceOps<Key>(),
      [content = std::move(content)](const void* v) {
        return content(*static_cast<const typename Key::Value*>(v));
      },
      alignment, layer);
}
}  // namespace internal

// A view built from the value gathered inside this one, drawn behind it (or in front),
// offered this view's size and aligned on it.
template <class Key>
ViewModifier backgroundPreferenceValue(std::function<View(const typename Key::Value&)> content,
                                       Alignment alignment = Alignment::center()) {
  return internal::preferenceValueOf<Key>(std::move(content), alignment,
                                          internal::PreferenceLayer::behind);
}
template <class Key>
ViewModifier overlayPreferenceValue(std::function<View(const typename Key::Value&)> content,
                                    Alignment alignment = Alignment::center()) {
  return internal::preferenceValueOf<Key>(std::move(content), alignment,
                                          internal::PreferenceLayer::inFront);
}

}  // namespace ui
