/*
 * Makes a view's body run again only when its value changes. build finds the KeptBody stored in
 * the graph under this place's identity, runs the body if that holds nothing for the current
 * value, then builds a node from the kept view either way.
 */
#include "agent/ui/equatable_view.hpp"

#include <memory>
#include <optional>

#include "agent/ui/internal/graph.hpp"
#include "agent/ui/internal/node.hpp"

namespace ui {

namespace {

// What a place remembers between builds: the value its body last ran for and what it made.
struct KeptBody {
  ErasedValue value;
  std::optional<View> made;
  // The comparators must match before one is called, so a value that came with another comparator
  // counts as changed.
  bool madeFor(const ErasedValue& now) const {
    return made && value.value && value.equal == now.equal &&
           value.equal(value.value.get(), now.value.get());
  }
};

class EquatableImpl final : public internal::ViewImpl {
 public:
  EquatableImpl(ErasedValue value, std::function<View()> body)
      : value_(std::move(value)), body_(std::move(body)) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    auto& box = s.graph().touch(s.id()).values["equatable"];
    if (!box) box = std::make_shared<KeptBody>();
    auto kept = std::static_pointer_cast<KeptBody>(box);
    if (!kept->madeFor(value_)) {
      kept->made = body_ ? body_() : EmptyView();
      // Recorded after the body returns: if it throws, the old pair stays intact.
      kept->value = value_;
    }
    return internal::buildChild(*kept->made, s, 0);
  }

 private:
  ErasedValue value_;
  std::function<View()> body_;
};

}  // namespace

namespace internal {

View equatableErased(ErasedValue value, std::function<View()> body) {
  return View(std::make_shared<EquatableImpl>(std::move(value), std::move(body)));
}

}  // namespace internal

}  // namespace ui
