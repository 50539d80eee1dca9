#pragma once

// Another application's accessible tree, as an assistive tool reads it: its windows, and for
// every element its role, identifier, name, value, whether it is selected, where it is on screen
// and its children. The settings guard reads the desktop's settings window through it to know
// which page it shows.
//
//   for (const auto& window : desktop.windows(pid)) {
//     if (window->role() != Role::window) continue;
//     for (const auto& child : window->children()) {
//       if (child->role() == Role::splitGroup) ...
//     }
//   }
//
// Every read asks the application (a call over the accessibility bus) and turns a failure into
// the empty answer: no role (Role::unknown), empty texts, no value, not selected, no frame, no
// children. An element whose application went away reads as empty throughout.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace platform::a11y {

// What an element is. Toolkits name more roles; those without a case here read as `other`, and
// their own word is in AccessibleElement::roleName().
enum class Role {
  unknown,      // the role could not be read
  other,        // a role without a case of ours
  application,  // the root of an application's tree
  window,
  dialog,
  alert,
  splitGroup,  // a view split into panes
  splitter,    // the divider between panes
  group,       // panels, fillers, sections and other containers
  scrollArea,
  list,
  listItem,
  table,
  row,
  cell,
  tree,
  staticText,
  textField,
  button,
  toggleButton,  // toggle buttons and switches
  checkBox,
  radioButton,
  comboBox,
  slider,
  spinButton,
  menuBar,
  menu,
  menuItem,
  tabList,
  tab,
  toolBar,
  image,
  heading,
  link,
  statusBar,
  progressBar,
};

inline constexpr RawValueTable<Role, 36> kRoleWords{{
    {Role::unknown, "unknown"},
    {Role::other, "other"},
    {Role::application, "application"},
    {Role::window, "window"},
    {Role::dialog, "dialog"},
    {Role::alert, "alert"},
    {Role::splitGroup, "splitGroup"},
    {Role::splitter, "splitter"},
    {Role::group, "group"},
    {Role::scrollArea, "scrollArea"},
    {Role::list, "list"},
    {Role::listItem, "listItem"},
    {Role::table, "table"},
    {Role::row, "row"},
    {Role::cell, "cell"},
    {Role::tree, "tree"},
    {Role::staticText, "staticText"},
    {Role::textField, "textField"},
    {Role::button, "button"},
    {Role::toggleButton, "toggleButton"},
    {Role::checkBox, "checkBox"},
    {Role::radioButton, "radioButton"},
    {Role::comboBox, "comboBox"},
    {Role::slider, "slider"},
    {Role::spinButton, "spinButton"},
    {Role::menuBar, "menuBar"},
    {Role::menu, "menu"},
    {Role::menuItem, "menuItem"},
    {Role::tabList, "tabList"},
    {Role::tab, "tab"},
    {Role::toolBar, "toolBar"},
    {Role::image, "image"},
    {Role::heading, "heading"},
    {Role::link, "link"},
    {Role::statusBar, "statusBar"},
    {Role::progressBar, "progressBar"},
}};
constexpr const auto& rawValueTable(Role) { return kRoleWords; }

// A rectangle on the screen: from the top left of the screen, y downwards, in pixels.
struct ScreenRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const ScreenRect&) const = default;
};

// An element's value: nothing, a number, or a text.
using ElementValue = std::variant<std::monostate, double, std::string>;

class AccessibleElement {
 public:
  virtual ~AccessibleElement() = default;

  virtual Role role() const = 0;
  // The toolkit's own word for the role ("split pane", "toggle button"); empty when unreadable.
  virtual std::string roleName() const = 0;
  // The identifier the application gave the element for tools (its accessible id); empty when
  // it gave none.
  virtual std::string identifier() const = 0;
  // The element's name as shown to the user (a label's text, a window's title).
  virtual std::string name() const = 0;
  // Toggle buttons, switches, check boxes and radio buttons: 1 when on, else 0. Elements with a
  // numeric value (sliders, split groups): the number. Texts and text fields: their text.
  virtual ElementValue value() const = 0;
  virtual bool selected() const = 0;
  // Where it is on the screen; nothing when that is unknown or it has no area.
  virtual std::optional<ScreenRect> frame() const = 0;
  // Its children in order.
  virtual std::vector<std::shared_ptr<AccessibleElement>> children() const = 0;
};

using Element = std::shared_ptr<AccessibleElement>;

}  // namespace platform::a11y
