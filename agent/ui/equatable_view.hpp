#pragma once

// A subtree whose body is made again only when the value it is made from changes:
//
//   ui::EquatableView(row, [row] { return RowFace{row}; })
//
// On each rebuild of the views around it, `body` runs only when `value` compares unequal
// (by ==) to the value it last ran for, or when this place shows it for the first time;
// otherwise the view it made last is built again as it is. A body that depends on nothing
// but `value` gives what it would have given, without the work of making it. What the
// subtree keeps of its own (state, focus, hover) follows it as it would without the
// wrapper: its views' own bodies still run when their state changes.

#include <functional>
#include <utility>

#include "agent/ui/view.hpp"

namespace ui {

namespace internal {
View equatableErased(ErasedValue value, std::function<View()> body);
}

template <class V>
View EquatableView(const V& value, std::function<View()> body) {
  return internal::equatableErased(ErasedValue::of(value), std::move(body));
}

}  // namespace ui
