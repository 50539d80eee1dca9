#pragma once

// Changes made inside withAnimation animate with it: every view they change moves from
// where it was to where it goes, and views they insert or remove come and go with their
// transitions.
//
//   Button("Show", [tx = ctx.transactions(), shown] {
//     tx->withAnimation(ui::Animation::easeOut(0.25), [&] { shown.set(true); });
//   });

#include <functional>
#include <optional>

#include "agent/ui/view.hpp"

namespace ui {

struct Transaction {
  std::optional<Animation> animation;
  bool disablesAnimations = false;  // also silences the views' own animation modifiers
};

// The transaction of the changes since a host last built its views. One per host, used
// on the interface thread.
class Transactions {
 public:
  void withAnimation(std::optional<Animation> animation, const std::function<void()>& body) {
    withTransaction({animation, false}, body);
  }
  void withTransaction(Transaction t, const std::function<void()>& body) {
    pending_ = t;
    body();
  }
  // What the next build animates with, once.
  std::optional<Transaction> take() {
    auto t = pending_;
    pending_.reset();
    return t;
  }

 private:
  std::optional<Transaction> pending_;
};

}  // namespace ui
