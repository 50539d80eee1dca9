#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {

// Marks the view tree as needing a rebuild; shared by all the state of one host.
class Invalidator {
 public:
  explicit Invalidator(std::function<void()> onInvalidate = {})
      : onInvalidate_(std::move(onInvalidate)) {}
  void invalidate() {
    dirty_ = true;
    if (onInvalidate_) onInvalidate_();
  }
  bool dirty() const { return dirty_; }
  void clear() { dirty_ = false; }

 private:
  bool dirty_ = false;
  std::function<void()> onInvalidate_;
};

// A two-way reference to a value owned elsewhere (a parent's state, a model's field).
template <class T>
class Binding {
 public:
  Binding(std::function<T()> get, std::function<void(T)> set)
      : get_(std::move(get)), set_(std::move(set)) {}
  // A binding that ignores writes, for previews and tests.
  static Binding constant(T value) {
    return Binding([value] { return value; }, [](T) {});
  }
  T get() const { return get_(); }
  void set(T value) const { set_(std::move(value)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
};

namespace detail {
enum class SlotKind { state, model };

// The name of one slot of a view's state or models (StateKey, ModelKey below), declared
// once as a constant with static storage beside the view that keeps it. A slot is found
// by its key's name, which is the same on every build however the code around it moves;
// the type needs no part in it, since one name of a view has one key: the first key to
// ask for a name holds it, and another key asking for that name, of its type or another,
// is refused (Context::state throws) rather than quietly sharing the slot or splitting
// it in two. That is why a key is neither copied nor made on the fly.
template <class T, SlotKind>
class SlotKey {
 public:
  explicit consteval SlotKey(std::string_view name) : name_(name) {}
  SlotKey(const SlotKey&) = delete;
  SlotKey& operator=(const SlotKey&) = delete;
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

template <class T>
struct StateBox {
  T value;
  std::shared_ptr<Invalidator> invalidator;
};
}  // namespace detail

// The key of a value a view keeps, and of a model it owns; the key's type is the value's,
// so asking with a misspelt key or for another type does not compile:
//
//   ui::View Menu::body(ui::Context& ctx) const {
//     static constexpr ui::StateKey<bool> kOpen{"open"};
//     auto open = ctx.state(kOpen, false);  // a ui::State<bool>
template <class T>
using StateKey = detail::SlotKey<T, detail::SlotKind::state>;
template <class T>
using ModelKey = detail::SlotKey<T, detail::SlotKind::model>;

// A value a view keeps per identity across rebuilds (Context::state makes one). Writing
// a different value rebuilds the tree.
template <class T>
class State {
 public:
  explicit State(std::shared_ptr<detail::StateBox<T>> box) : box_(std::move(box)) {}
  const T& get() const { return box_->value; }
  void set(T value) const {
    if constexpr (std::equality_comparable<T>) {
      if (box_->value == value) return;
    }
    box_->value = std::move(value);
    box_->invalidator->invalidate();
  }
  Binding<T> binding() const {
    auto box = box_;
    return Binding<T>([box] { return box->value; },
                      [self = *this](T v) { self.set(std::move(v)); });
  }

 private:
  std::shared_ptr<detail::StateBox<T>> box_;
};

// A model object that announces its changes; views that read it rebuild on a change.
// Models live on the interface thread.
class Observable {
 public:
  using Subscription = std::shared_ptr<std::function<void()>>;
  virtual ~Observable() = default;

  // The observer is called until the returned subscription is dropped.
  [[nodiscard]] Subscription subscribe(std::function<void()> onChange) {
    auto sub = std::make_shared<std::function<void()>>(std::move(onChange));
    std::erase_if(observers_, [](const auto& w) { return w.expired(); });
    observers_.push_back(sub);
    return sub;
  }

 protected:
  void notifyChanged() {
    auto observers = observers_;  // an observer may subscribe or drop others
    for (const auto& w : observers)
      if (auto s = w.lock()) (*s)();
  }

 private:
  std::vector<std::weak_ptr<std::function<void()>>> observers_;
};

}  // namespace ui
