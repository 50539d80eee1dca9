/*
 * Chooses between two renderings of the same request by testing the version handed to each
 * function, so nothing about the running system is stored between calls. Most wrappers apply their
 * modifier at once. The button style instead wraps its content in a small view whose body runs
 * later, because the tint is known only from the environment. The toolbar wrapper first has its
 * items built as plain data, then passes them to the toolbar modifier.
 */
#include "agent/kit/design/bridges/older_systems.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/toolbar.hpp"

namespace MarvaneDesign {

namespace {

// An environment without a tint falls back to the system accent, so both button faces always have
// a fill.
ui::Color tintOf(const ui::EnvironmentValues& env) {
  return env.tint.value_or(MVSystemColor::accent);
}

// The older prominent style: the label in white on a rounded face of the tint.
ui::View borderedProminent(const ui::ButtonConfiguration& c, ui::Color tint) {
  return c.label.foregroundStyle(ui::Color::white())
      .padding(ui::EdgeInsets::symmetric(10, 4))
      .background(ui::fill(ui::RoundedRectangle(6), tint))
      .opacity(c.isPressed ? 0.8 : 1);
}

// The newer one: a capsule of the tint with a glassy light along its top.
ui::View glassProminent(const ui::ButtonConfiguration& c, ui::Color tint) {
  const ui::LinearGradient shine =
      ui::LinearGradient::of({MVSystemColor::glassShine, MVSystemColor::glassShineEnd},
                             ui::UnitPoint::top(), ui::UnitPoint::center());
  // The shine comes second in the stack so that it lies over the tint; in the other order the tint
  // would cover it.
  return c.label.foregroundStyle(ui::Color::white())
      .padding(ui::EdgeInsets::symmetric(14, 6))
      .background(ui::ZStack({ui::fill(ui::Capsule(), tint), ui::fill(ui::Capsule(), shine)}))
      .opacity(c.isPressed ? 0.8 : 1);
}

struct ProminentButtons {
  ui::View content;
  bool newer;
  ui::View body(ui::Context& ctx) const {
    const ui::Color tint = tintOf(ctx.environment());
    // The closure gets copies of the flag and the tint, so it holds no reference to this struct or
    // to the context and can run after body returns.
    const bool glass = newer;
    return content.buttonStyle([tint, glass](const ui::ButtonConfiguration& c) {
      return glass ? glassProminent(c, tint) : borderedProminent(c, tint);
    });
  }
};

}  // namespace

void mvOpenInApp(const ui::OpenURLAction& openURL, const std::string& url, MVSystemVersion system) {
  // Versions compare by major, then minor, then patch: the default 15.4.0 is below 26.0.0 and
  // takes the plain call, while 26.0.0 itself counts as newer.
  if (system.hasNewerLooks())
    openURL(url, {.prefersInApp = true});
  else
    openURL(url);
}

ui::View mvProminentButtonStyle(ui::View view, MVSystemVersion system) {
  return ui::View(ProminentButtons{std::move(view), system.hasNewerLooks()});
}

ui::View mvSoftTopEdge(ui::View view, MVSystemVersion system) {
  if (!system.hasNewerLooks()) return view;
  // The page's own colour fading out over the first points of the scroll view.
  const ui::LinearGradient fade =
      ui::LinearGradient::of({MVSystemColor::softEdge, MVSystemColor::softEdgeEnd},
                             ui::UnitPoint::top(), ui::UnitPoint::bottom());
  // The strip lies over the content, so it lets clicks through and stays out of accessibility.
  // Equal minimum and maximum heights hold it at 16 points while its width stretches.
  return view.overlay(ui::fill(ui::Rectangle(), fade)
                          .frame({.maxWidth = ui::infinity, .minHeight = 16, .maxHeight = 16})
                          .allowsHitTesting(false)
                          .accessibilityHidden()
                          .accessibilityIdentifier("softTopEdge"),
                      ui::Alignment::top());
}

std::vector<ui::ToolbarItem> mvToolbarItems(bool leadingSpacer, std::vector<ui::ToolbarItem> items,
                                            MVSystemVersion system) {
  std::vector<ui::ToolbarItem> out;
  const bool newer = system.hasNewerLooks();
  // Added before the loop, the spacer comes first and its background flag is left untouched; two
  // items with a spacer give three.
  if (leadingSpacer)
    out.push_back(newer ? ui::ToolbarItem::flexibleSpacer(ui::ToolbarItemPlacement::automatic)
                        : ui::ToolbarItem{.placement = ui::ToolbarItemPlacement::automatic,
                                          .content = ui::Spacer()});
  // The list was taken by value, so changing and moving its items leaves the caller's own copy
  // alone.
  for (auto& item : items) {
    if (newer) item.sharedBackgroundHidden = true;
    out.push_back(std::move(item));
  }
  return out;
}

ui::View mvToolbar(ui::View view, bool leadingSpacer, std::vector<ui::ToolbarItem> items,
                   MVSystemVersion system) {
  return view.modifier(ui::toolbar(mvToolbarItems(leadingSpacer, std::move(items), system)));
}

ui::View mvDrawOnTransition(ui::View view, MVSystemVersion system) {
  if (system.hasNewerLooks())
    return view.transition(ui::Transition::scaled(0, ui::UnitPoint::leading()));
  return view.transition(ui::Transition::opacity());
}

}  // namespace MarvaneDesign
