/*
 * Watches a window's events around a menu and decides when to close it. Pieces of the menu report
 * their frames to shared probes, each under a slot. A monitored event is translated, tested
 * against those frames and passed to the rules, whose verdict can offer a key to the caller, close
 * the menu or consume the event. The monitor and the window watch share one latch, so a showing is
 * closed at most once.
 */
#include "agent/screens/chat_feed/menu_catcher.hpp"

#include <utility>

#include "agent/screens/chat_feed/menu_catcher_rules.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChatFeed {

namespace {

// The catcher's one-shot guard, shared by its monitor and its window watch.
struct CatcherLatch {
  bool closed = false;
};

MVWideMenuCatcherRules::Event catcherEventOf(const ui::MonitoredEvent& e,
                                             const MVWideMenuProbes* probes) {
  using Kind = MVWideMenuCatcherRules::Event::Kind;
  MVWideMenuCatcherRules::Event out{};
  switch (e.kind) {
    case ui::MonitoredEvent::Kind::pointerDown:
      out.kind = e.button == ui::PointerButton::secondary ? Kind::secondary : Kind::pointer;
      break;
    case ui::MonitoredEvent::Kind::wheel:
      out.kind = Kind::wheel;
      break;
    case ui::MonitoredEvent::Kind::keyDown:
      out.kind = Kind::key;
      out.key = e.key;
      break;
  }
  // A key has no place, so it never counts as inside; without probes nothing does.
  out.inside =
      e.kind != ui::MonitoredEvent::Kind::keyDown && probes != nullptr && probes->hits(e.location);
  return out;
}

}  // namespace

bool MVWideMenuProbes::hits(ui::Point p) const {
  for (const auto& [slot, area] : areas_)
    if (area.contains(p)) return true;
  return false;
}

// The slot is given up when the piece goes, so that its old area no longer counts as inside the
// menu.
ui::View mvWideMenuProbed(const ui::View& piece, std::shared_ptr<MVWideMenuProbes> probes,
                          int slot) {
  return piece
      .modifier(
          ui::onGeometryChange<ui::Rect>([](const ui::GeometryProxy& g) { return g.frame(""); },
                                         [probes, slot](const ui::Rect& r) {
                                           if (probes) probes->place(slot, r);
                                         }))
      .modifier(ui::onDisappear([probes, slot] {
        if (probes) probes->remove(slot);
      }));
}

ui::View MVWideMenuCatcher::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<CatcherLatch>> kCatcherLatch{"menu-catcher"};
  const auto latch = ctx.state(kCatcherLatch, std::make_shared<CatcherLatch>()).get();
  const auto close = [latch, onClose = onClose] {
    if (latch->closed) return;
    // Set before the callback, so that a close asked for again from within onClose is ignored.
    latch->closed = true;
    if (onClose) onClose();
  };
  const auto monitor = [latch, close, probes = probes, isOpen = isOpen,
                        onKey = onKey](const ui::MonitoredEvent& e) {
    // Without an isOpen the menu counts as open. A quiet event still goes through the rules, which
    // are told that it is quiet.
    const bool quiet = latch->closed || (isOpen && !isOpen());
    auto verdict = MVWideMenuCatcherRules::decide(catcherEventOf(e, probes.get()), quiet);
    // The verdict drawn from the caller's answer replaces the first one whole; without an onKey
    // the key counts as not taken.
    if (verdict.offer) verdict = MVWideMenuCatcherRules::afterOffer(onKey && onKey(*verdict.offer));
    if (verdict.close) close();
    return verdict.consume;
  };
  return ui::View(ui::Color::clear())
      .allowsHitTesting(false)
      .accessibilityHidden()
      .modifier(ui::onEventMonitor(monitor))
      .modifier(ui::onWindowEvent([latch, close, isOpen = isOpen](ui::WindowEvent) {
        if (!latch->closed && (!isOpen || isOpen())) close();
      }))
      // Shown again (in this window or another), it listens afresh.
      .modifier(ui::onAppear([latch] { latch->closed = false; }));
}

}  // namespace MarvaneChatFeed
