#pragma once

namespace ui {

// A unique address per key type, for maps of values typed by their key (environment
// values, layout values).
template <class Key>
const void* keyTag() {
  static const char tag = 0;
  return &tag;
}

}  // namespace ui
