#pragma once

// Layouts size and place a list of children. The stacks are layouts; so is any value of
// your own deriving from ui::Layout, shown with LayoutView. A layout may read per-child
// values that children set with View::layoutValue:
//
//   struct Gap { using Value = bool; static Value defaultValue() { return true; } };
//
//   struct Row final : ui::Layout {
//     double space = 4;
//     ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews& subs) const override {
//       ui::Size total;
//       for (std::size_t i = 0; i < subs.size(); ++i) {
//         ui::Size s = subs[i].sizeThatFits(ui::ProposedSize::unspecified());
//         total.width += s.width + (i > 0 && subs[i].value<Gap>() ? space : 0);
//         total.height = std::max(total.height, s.height);
//       }
//       return total;
//     }
//     void placeSubviews(ui::Rect bounds, ui::ProposedSize, const ui::LayoutSubviews& subs) const
//     override {
//       double x = bounds.x;
//       for (std::size_t i = 0; i < subs.size(); ++i) {
//         if (i > 0 && subs[i].value<Gap>()) x += space;
//         subs[i].place({x, bounds.y});
//         x += subs[i].sizeThatFits(ui::ProposedSize::unspecified()).width;
//       }
//     }
//   };
//
//   ui::View v = ui::LayoutView(Row{}, {ui::Text("a"), ui::Text(",").layoutValue<Gap>(false)});
//
// Layouts work left to right; under a right-to-left layout direction the layer mirrors
// the placements inside the layout's bounds.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "agent/ui/alignment.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/view.hpp"

namespace ui {

class Node;

// A child as its layout sees it.
class LayoutSubview {
 public:
  LayoutSubview(Node* node, Rect* placement);

  Size sizeThatFits(ProposedSize proposal) const;
  ViewDimensions dimensions(ProposedSize proposal) const;
  double priority() const;
  bool isSpacer() const;
  // The default space between this child and the next one along `axis`.
  double spacingTo(const LayoutSubview& next, Axis axis) const;
  template <class Key>
  typename Key::Value value() const {
    const void* v = rawValue(keyTag<Key>());
    return v ? *static_cast<const typename Key::Value*>(v) : Key::defaultValue();
  }
  // Places the child so that `anchor` of it lies at `at`, sized for `proposal`.
  void place(Point at, UnitPoint anchor = UnitPoint::topLeading(),
             ProposedSize proposal = ProposedSize::unspecified()) const;

 private:
  friend struct StackLayout;  // reads the guides of the sizes it has just measured
  const void* rawValue(const void* key) const;
  Node* node_;
  Rect* placement_;
  // Read once: a built view's priority and kind stay as they are, and stacks ask often.
  double priority_;
  bool spacer_;
};

using LayoutSubviews = std::vector<LayoutSubview>;

class Layout {
 public:
  virtual ~Layout() = default;
  virtual Size sizeThatFits(ProposedSize proposal, const LayoutSubviews& subviews) const = 0;
  virtual void placeSubviews(Rect bounds, ProposedSize proposal,
                             const LayoutSubviews& subviews) const = 0;
  // A guide the layout sets for itself (stacks pass their children's baselines up).
  virtual std::optional<double> explicitAlignment(const AlignmentID*, Rect, ProposedSize,
                                                  const LayoutSubviews&) const {
    return std::nullopt;
  }
  // The stack axis that spacers inside this layout stretch along, if any.
  virtual std::optional<Axis> stackAxis() const { return std::nullopt; }
};

View LayoutView(std::shared_ptr<const Layout> layout, std::vector<View> children);
template <class L>
requires std::derived_from<L, Layout> View LayoutView(L layout, std::vector<View> children) {
  return LayoutView(std::shared_ptr<const Layout>(std::make_shared<L>(std::move(layout))),
                    std::move(children));
}

// The layer's own layouts, for custom layouts that delegate to them.
struct StackLayout final : Layout {
  Axis axis = Axis::vertical;
  const AlignmentID* alignment = &guides::hcenter;  // a guide across the axis
  std::optional<double> spacing;

  Size sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const override;
  void placeSubviews(Rect bounds, ProposedSize p, const LayoutSubviews& subs) const override;
  std::optional<double> explicitAlignment(const AlignmentID* g, Rect bounds, ProposedSize p,
                                          const LayoutSubviews& subs) const override;
  std::optional<Axis> stackAxis() const override { return axis; }
  // Whether the stack's guide `g` comes from its children (its alignment and the
  // baselines); it sets no other.
  bool guideReadsChildren(const AlignmentID* g) const;

 private:
  struct Arrangement {
    struct Child {
      Size size;
      ProposedSize proposal;  // what the child was offered
      double along = 0;       // its offset along the axis
      double across = 0;      // and across it
    };
    // A few children are kept in the arrangement itself, more on the heap: stacks are
    // arranged many times a frame.
    static constexpr std::size_t kInline = 8;
    explicit Arrangement(std::size_t n) : count(n) {
      if (n > kInline) more.resize(n);
    }
    std::span<Child> children() {
      return count > kInline ? std::span<Child>(more) : std::span<Child>(few.data(), count);
    }
    std::size_t count;
    std::array<Child, kInline> few{};
    std::vector<Child> more;
    Size total;
    double line = 0;           // the alignment line across the axis
    bool anyExplicit = false;  // whether a child set the alignment guide itself
  };
  Arrangement arrange(ProposedSize p, const LayoutSubviews& subs) const;
};

struct ZStackLayout final : Layout {
  Alignment alignment = Alignment::center();
  Size sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const override;
  void placeSubviews(Rect bounds, ProposedSize p, const LayoutSubviews& subs) const override;
};

}  // namespace ui
