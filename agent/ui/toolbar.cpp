// The toolbar row and the navigation subtitle.

#include "agent/ui/toolbar.hpp"

#include <functional>

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

// Draws nothing of its own: the row is already laid out in its child. It keeps the items in the
// built tree, where toolbarItemsIn finds them by type.
class ToolbarNode final : public ModifierNode {
 public:
  ToolbarNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
              std::vector<ToolbarItem> items)
      : ModifierNode(id, std::move(env), std::move(c)), items_(std::move(items)) {}
  const char* kind() const override { return "toolbar"; }
  const std::vector<ToolbarItem>& items() const { return items_; }

 private:
  std::vector<ToolbarItem> items_;
};

class SubtitleNode final : public ModifierNode {
 public:
  SubtitleNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, std::string subtitle)
      : ModifierNode(id, std::move(env), std::move(c)), subtitle_(std::move(subtitle)) {}
  const char* kind() const override { return "navigationSubtitle"; }
  const std::string& subtitle() const { return subtitle_; }

 private:
  std::string subtitle_;
};

// The items at the leading edge, or the others, in the order given.
std::vector<View> group(const std::vector<ToolbarItem>& items, bool leading) {
  std::vector<View> out;
  // Automatic and primary action items both fail the navigation test, so they share the trailing
  // side in their given order.
  for (const auto& item : items)
    if ((item.placement == ToolbarItemPlacement::navigation) == leading)
      out.push_back(item.isFlexibleSpacer ? Spacer(0) : item.content);
  return out;
}

View row(const std::vector<ToolbarItem>& items) {
  std::vector<View> children = group(items, true);
  // Added even when a side is empty, so trailing items alone still sit at the far edge.
  children.push_back(Spacer(0));
  for (auto& v : group(items, false)) children.push_back(std::move(v));
  // Equal least and greatest heights fix the row's height whatever its items ask for.
  return HStack({.spacing = 8}, std::move(children))
      .padding(Edges::horizontal(), 12)
      .frame({.maxWidth = infinity, .minHeight = kToolbarHeight, .maxHeight = kToolbarHeight})
      .accessibilityIdentifier("toolbar");
}

// Visits a node before its children, so an outer modifier is met before those inside it.
void walk(const Node& n, const std::function<void(const Node&)>& f) {
  f(n);
  for (const auto& c : n.children()) walk(*c, f);
}

}  // namespace

ViewModifier toolbar(std::vector<ToolbarItem> items) {
  // The items are copied on each call rather than moved out, because one modifier may be applied
  // to several views.
  return ViewModifier([items = std::move(items)](const View& content) {
    // The content's unlimited frame takes the room left under the row, which keeps the row at the
    // top.
    View laidOut = VStack(
        {.spacing = 0}, {row(items), content.frame({.maxWidth = infinity, .maxHeight = infinity})});
    return internal::wrapWith<ToolbarNode>(laidOut, items);
  });
}

ViewModifier navigationSubtitle(std::string subtitle) {
  return internal::wrappingWith<SubtitleNode>(std::move(subtitle));
}

namespace internal {

std::vector<ToolbarItem> toolbarItemsIn(const Node& root) {
  std::vector<ToolbarItem> out;
  walk(root, [&](const Node& n) {
    if (auto* t = dynamic_cast<const ToolbarNode*>(&n))
      out.insert(out.end(), t->items().begin(), t->items().end());
  });
  return out;
}

std::optional<std::string> navigationSubtitleIn(const Node& root) {
  std::optional<std::string> out;
  walk(root, [&](const Node& n) {
    // The walk cannot stop early, so `!out` guards the first match. With subtitle "a" applied and
    // then "b" around it, "b" is the outer node and is the one returned.
    if (auto* s = dynamic_cast<const SubtitleNode*>(&n); s && !out) out = s->subtitle();
  });
  return out;
}

}  // namespace internal
}  // namespace ui
