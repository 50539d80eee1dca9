// Modifiers that shape the tree assistive technologies read.

#include <algorithm>
#include <cmath>

#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

using Edit = std::function<void(AccessibilityElement&)>;

// Edits the elements its content produces: one element is edited; several are each
// edited; none makes one element of this view's frame to carry the edit (except for an
// identifier alone, which marks views for tests without making elements).
class AXEditNode final : public ModifierNode {
 public:
  AXEditNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Edit edit,
             std::string testId)
      : ModifierNode(id, std::move(env), std::move(c)),
        edit_(std::move(edit)),
        testId_(std::move(testId)) {}
  void accessibility(AXContext& ax) const override {
    std::vector<AccessibilityElement> mine;
    AXContext inner{mine};
    child().accessibility(inner);
    if (mine.empty() && testId_.empty()) mine.push_back({.frame = frame_, .source = this});
    for (auto& e : mine) {
      edit_(e);
      ax.out.push_back(std::move(e));
    }
  }
  std::string_view testId() const override { return testId_; }
  const char* kind() const override { return "accessibility"; }

 private:
  Edit edit_;
  std::string testId_;
};

class AXHiddenNode final : public ModifierNode {
 public:
  using ModifierNode::ModifierNode;
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "accessibilityHidden"; }
};

std::string joined(const std::vector<AccessibilityElement>& es,
                   std::string AccessibilityElement::*field) {
  std::string out;
  for (const auto& e : es) {
    if ((e.*field).empty()) continue;
    if (!out.empty()) out += ", ";
    out += e.*field;
  }
  return out;
}

// Makes one element of this view: children ignored, combined into it, or kept inside it.
class AXElementNode final : public ModifierNode {
 public:
  AXElementNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                AccessibilityChildBehavior b)
      : ModifierNode(id, std::move(env), std::move(c)), b_(b) {}
  void accessibility(AXContext& ax) const override {
    AccessibilityElement el{.frame = frame_, .source = this};
    std::vector<AccessibilityElement> kids;
    AXContext inner{kids};
    child().accessibility(inner);
    if (b_ == AccessibilityChildBehavior::combine) {
      el.label = joined(kids, &AccessibilityElement::label);
      el.value = joined(kids, &AccessibilityElement::value);
      el.hint = joined(kids, &AccessibilityElement::hint);
      for (auto& k : kids) {
        el.traits = el.traits | k.traits;
        if (!el.activate) el.activate = k.activate;
        for (auto& a : k.actions) el.actions.push_back(a);
      }
    } else if (b_ == AccessibilityChildBehavior::contain) {
      el.isContainer = true;
      sortByPriority(kids);
      el.children = std::move(kids);
    }
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "accessibilityElement"; }

 private:
  AccessibilityChildBehavior b_;
};

// Assistive technologies read another view in place of this one.
class AXRepresentationNode final : public ModifierNode {
 public:
  AXRepresentationNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                       std::unique_ptr<Node> rep)
      : ModifierNode(id, std::move(env), std::move(c)), rep_(std::move(rep)) {}
  void place(const Rect& f) override {
    ModifierNode::place(f);
    rep_->measure(ProposedSize::exactly(f.size()));
    rep_->place(f);
  }
  void accessibility(AXContext& ax) const override {
    std::vector<AccessibilityElement> els;
    AXContext inner{els};
    rep_->accessibility(inner);
    for (auto& e : els) {
      e.frame = frame_;
      ax.out.push_back(std::move(e));
    }
  }
  const char* kind() const override { return "accessibilityRepresentation"; }

 private:
  std::unique_ptr<Node> rep_;
};

View edit(const View& v, Edit e, std::string testId = {}) {
  return internal::wrapWith<AXEditNode>(v, e, testId);
}

}  // namespace

View View::accessibilityLabel(std::string label) const {
  return edit(*this, [label](AccessibilityElement& e) { e.label = label; });
}
View View::accessibilityValue(std::string value) const {
  return edit(*this, [value](AccessibilityElement& e) { e.value = value; });
}
View View::accessibilityHint(std::string hint) const {
  return edit(*this, [hint](AccessibilityElement& e) { e.hint = hint; });
}
View View::accessibilityIdentifier(std::string id) const {
  return edit(
      *this, [id](AccessibilityElement& e) { e.identifier = id; }, id);
}
View View::accessibilityAddTraits(AccessibilityTrait t) const {
  return edit(*this, [t](AccessibilityElement& e) { e.traits = e.traits | t; });
}
View View::accessibilityRemoveTraits(AccessibilityTrait t) const {
  return edit(*this, [t](AccessibilityElement& e) {
    e.traits = static_cast<AccessibilityTrait>(static_cast<std::uint32_t>(e.traits) &
                                               ~static_cast<std::uint32_t>(t));
  });
}
View View::accessibilityHidden(bool hidden) const {
  return hidden ? internal::wrapWith<AXHiddenNode>(*this) : *this;
}
View View::accessibilityElement(AccessibilityChildBehavior b) const {
  return internal::wrapWith<AXElementNode>(*this, b);
}
View View::accessibilityAction(std::string name, std::function<void()> action) const {
  return edit(*this, [name, action](AccessibilityElement& e) {
    e.actions.push_back({name, action});
  });
}
View View::accessibilityRepresentation(View rep) const {
  return internal::wrap(*this, [rep](const internal::BuildScope& s, std::unique_ptr<Node> child) {
    auto r = internal::buildChild(rep, s, 1);
    return std::make_unique<AXRepresentationNode>(s.id(), s.env(), std::move(child), std::move(r));
  });
}

}  // namespace ui

// The default and escape actions (default_actions.hpp).
namespace ui {

ViewModifier accessibilityDefaultAction(std::function<void()> action) {
  return ViewModifier([action = std::move(action)](const View& v) {
    return edit(v, [action](AccessibilityElement& e) { e.activate = action; });
  });
}

ViewModifier accessibilityEscapeAction(std::function<void()> action) {
  return ViewModifier([action = std::move(action)](const View& v) {
    return v.accessibilityAction(kEscapeAction, action);
  });
}

}  // namespace ui

// Reading order and adjustable actions (accessibility_adjusting.hpp).
namespace ui {

ViewModifier accessibilitySortPriority(double priority) {
  const double p = std::isfinite(priority) ? priority : 0;
  return ViewModifier(
      [p](const View& v) { return edit(v, [p](AccessibilityElement& e) { e.sortPriority = p; }); });
}

ViewModifier accessibilityAdjustableAction(std::function<void(AccessibilityAdjustment)> adjust) {
  return ViewModifier([adjust = std::move(adjust)](const View& v) {
    return edit(v, [adjust](AccessibilityElement& e) {
      e.traits = e.traits | AccessibilityTrait::adjustable;
      e.actions.push_back(
          {kIncrementAction, [adjust] { adjust(AccessibilityAdjustment::increment); }});
      e.actions.push_back(
          {kDecrementAction, [adjust] { adjust(AccessibilityAdjustment::decrement); }});
    });
  });
}

void sortByPriority(std::vector<AccessibilityElement>& elements) {
  std::stable_sort(elements.begin(), elements.end(),
                   [](const AccessibilityElement& a, const AccessibilityElement& b) {
                     return a.sortPriority > b.sortPriority;
                   });
}

}  // namespace ui
