#pragma once

// What views present beyond their own frame, for the window host to show: popovers, modal
// sheets (sheet.hpp keeps a sheet's own views), context menus and tooltips; and the hints a
// sheet's content gives about the sheet.
//
//   ui::Button("Sort", [shown] { shown.set(true); })
//       .modifier(ui::sheet(shown.binding(), onDismiss, sortOptions))
//       .modifier(ui::contextMenu({{.title = "Delete", .action = remove, .destructive = true}}))
//       .modifier(ui::help("Sorts the list"))

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

enum class PresentationKind { popover, sheet };

// What a view presents, for the window host to show until the view stops presenting it
// or the host sets `isPresented` to false: a popover beside `anchor` (host points), or a
// modal sheet over the presenter's window.
struct Presentation {
  Rect anchor;
  View content;
  Binding<bool> isPresented;
  PresentationKind kind = PresentationKind::popover;
  // Sheets: the same while the same sheet is shown (the presenter and its item).
  std::uint64_t id = 0;
  // Sheets: the presenter's environment, which the sheet's views start from.
  std::shared_ptr<const EnvironmentValues> environment{};
};

// Shows `content` beside the view while isPresented holds; the window host draws it.
ViewModifier popover(Binding<bool> isPresented, View content);

// Presents `content` modally in a sheet of its own while isPresented holds. However it
// closes (the flag, the exit command, the host), onDismiss runs once after.
ViewModifier sheet(Binding<bool> isPresented, std::function<void()> onDismiss, View content);

namespace internal {
ViewModifier sheetErased(std::function<std::optional<std::size_t>()> key,
                         std::function<void()> close, std::function<void()> onDismiss,
                         std::function<View()> content);
}  // namespace internal

// A sheet for an item (a value with an `id`), shown while the item is there and made from
// it; another id dismisses the sheet and presents a new one.
//
//   .modifier(ui::sheet<Rule>(editing.binding(), {}, [](const Rule& r) { return Editor{r}; }))
//
// g++ 12 loses track of the engaged flag when an empty optional is moved through the
// binding and warns of the item's fields; nothing reads them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class Item>
ViewModifier sheet(Binding<std::optional<Item>> item, std::function<void()> onDismiss,
                   std::function<View(const Item&)> content) {
  return internal::sheetErased(
      [item]() -> std::optional<std::size_t> {
        const std::optional<Item> now = item.get();
        if (!now) return std::nullopt;
        return std::hash<std::decay_t<decltype(now->id)>>{}(now->id);
      },
      [item] { item.set(std::nullopt); }, std::move(onDismiss),
      [item, content] {
        const std::optional<Item> now = item.get();
        return now ? content(*now) : View();
      });
}
#pragma GCC diagnostic pop

// How a sheet sizes itself: the platform's default, or to its content's ideal size.
enum class PresentationSizing { automatic, fitted };
// Hints for the sheet that shows the view (its content's outermost modifiers).
ViewModifier presentationSizing(PresentationSizing sizing);
ViewModifier presentationBackground(Color color);

struct MenuItem {
  std::string title;
  std::function<void()> action;
  bool destructive = false;
  std::string systemImage{};  // a registered symbol drawn before the title; empty: none
  bool startsGroup = false;   // a divider before it (none before the first item)
};
// The menu a secondary click on the view opens.
ViewModifier contextMenu(std::vector<MenuItem> items);
// The tooltip shown while the pointer rests on the view.
ViewModifier help(std::string tooltip);

}  // namespace ui
