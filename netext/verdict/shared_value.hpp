#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace netext::verdict {

// A container value shared by every copy of its holder: copying the holder copies a reference
// count, not the container. A holder that changes it while others still see it changes a copy
// of its own first, so no copy ever sees another's change. Snapshots of the enforced state are
// taken for every flow, while their lists change only with the policy.
//
// Reading from many threads at once is safe, as with the container itself; a holder is changed
// by one thread at a time, as any value is.
template <class T>
class SharedValue {
 public:
  using value_type = typename T::value_type;
  using const_iterator = typename T::const_iterator;

  SharedValue() = default;
  SharedValue(T value) : value_(std::make_shared<T>(std::move(value))) {}  // NOLINT: a value
  SharedValue(std::initializer_list<value_type> items) : SharedValue(T(items)) {}

  const T& get() const noexcept { return value_ ? *value_ : none(); }
  const T& operator*() const noexcept { return get(); }
  const T* operator->() const noexcept { return &get(); }

  // Reading, as from the container.
  bool empty() const noexcept { return get().empty(); }
  std::size_t size() const noexcept { return get().size(); }
  const_iterator begin() const noexcept { return get().begin(); }
  const_iterator end() const noexcept { return get().end(); }
  template <class Key>
  bool contains(const Key& key) const {
    return get().contains(key);
  }
  template <class Key>
  const_iterator find(const Key& key) const {
    return get().find(key);
  }

  // Changing, on a copy of its own while the value is shared. The reference is good until the
  // holder is next copied.
  T& edit() {
    if (!value_ || value_.use_count() != 1) value_ = std::make_shared<T>(get());
    return *value_;
  }
  template <class... Args>
  auto insert(Args&&... args) {
    return edit().insert(std::forward<Args>(args)...);
  }
  void clear() noexcept { value_.reset(); }

  friend bool operator==(const SharedValue& a, const SharedValue& b) {
    return a.value_ == b.value_ || a.get() == b.get();
  }

 private:
  static const T& none() {
    static const T empty;
    return empty;
  }

  std::shared_ptr<T> value_;  // null for an empty container
};

// A text shared by every copy of its holder, as SharedValue shares a container: copying it copies
// a reference count, not the characters. Read as a string_view.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string_view text)  // NOLINT: a value
      : text_(text.empty() ? nullptr : std::make_shared<const std::string>(text)) {}
  SharedText(const char* text) : SharedText(std::string_view(text)) {}         // NOLINT: a value
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}  // NOLINT: a value

  std::string_view view() const noexcept {
    return text_ ? std::string_view(*text_) : std::string_view();
  }
  operator std::string_view() const noexcept { return view(); }  // NOLINT: read as text
  bool empty() const noexcept { return view().empty(); }

  friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
    return a.text_ == b.text_ || a.view() == b.view();
  }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) {
    return out << text.view();
  }

 private:
  std::shared_ptr<const std::string> text_;  // null for the empty text
};

}  // namespace netext::verdict
