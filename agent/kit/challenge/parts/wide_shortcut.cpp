/*
 * Wraps a view so that its shortcut depends on the layout around it.
 */
#include "agent/kit/challenge/parts/wide_shortcut.hpp"

#include <utility>

#include "agent/kit/design/tokens/page_layout.hpp"

namespace MarvaneDesign {

namespace {

struct WideShortcut {
  ui::View content;
  ui::KeyPress shortcut;

  ui::View body(ui::Context& ctx) const {
    // The layout is read here because the environment is known only when a body is built; the
    // modifier's closure receives just the content.
    if (ctx.environment().get<mvLayout>() != MVLayout::wide) return content;
    return content.modifier(ui::keyboardShortcut(shortcut));
  }
};

}  // namespace

ui::ViewModifier mvWideShortcut(ui::KeyPress shortcut) {
  return ui::ViewModifier([shortcut = std::move(shortcut)](const ui::View& content) {
    return ui::View(WideShortcut{content, shortcut});
  });
}

}  // namespace MarvaneDesign
