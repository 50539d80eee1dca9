#pragma once

// Changes made inside withAnimation animate with it: every view they change moves from
// where it was to where it goes, and views they insert or remove come and go with their
// transitions. A completion runs once the animation has logically ended (motion.hpp), on
// the host's next update after that.
//
//   Button("Show", [tx = ctx.transactions(), shown] {
//     tx->withAnimation(ui::Animation::easeOut(0.25), [&] { shown.set(true); });
//   });

#include <functional>
#include <optional>
#include <vector>

#include "agent/ui/view.hpp"

namespace ui {

struct Transaction {
  std::optional<Animation> animation;
  bool disablesAnimations = false;  // also silences the views' own animation modifiers
  // Run at the animation's logical end (at once without one; never for one that repeats
  // for ever).
  std::vector<std::function<void()>> completions{};
};

// The transaction of the changes since a host last built its views. One per host, used
// on the interface thread.
class Transactions {
 public:
  void withAnimation(std::optional<Animation> animation, const std::function<void()>& body,
                     std::function<void()> completion = {}) {
    Transaction t{animation, false};
    if (completion) t.completions.push_back(std::move(completion));
    withTransaction(std::move(t), body);
  }
  void withTransaction(Transaction t, const std::function<void()>& body) {
    // Completions asked for since the last build all wait for the animation that goes.
    if (pending_)
      for (auto& c : pending_->completions) t.completions.push_back(std::move(c));
    pending_ = std::move(t);
    body();
  }
  // Whether changes wait to be built with an animation or completion of their own.
  bool pending() const { return pending_.has_value(); }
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
