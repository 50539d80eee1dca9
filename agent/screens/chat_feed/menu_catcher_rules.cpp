#include "agent/screens/chat_feed/menu_catcher_rules.hpp"

namespace MarvaneChatFeed::MVWideMenuCatcherRules {

namespace {

constexpr Verdict kPass{};
constexpr Verdict kCloseAndPass{.close = true};

Verdict keyVerdict(const Event& e) {
  if (!e.sameWindow) return kPass;
  if (e.key.command || e.key.option) return kCloseAndPass;
  if (const auto key = MVWideMenuKeys::keyOf(e.key)) return {.offer = key};
  return kCloseAndPass;
}

}  // namespace

Verdict decide(const Event& e, bool quiet) {
  if (quiet) return kPass;
  switch (e.kind) {
    case Event::Kind::pointer:
      // A click elsewhere in the menu's window only closes it: it would otherwise press
      // whatever lies under the menu. One in another window goes on there.
      if (e.inside) return kPass;
      return {.close = true, .consume = e.sameWindow};
    case Event::Kind::secondary:
      // On the menu, a secondary click opens nothing behind it; elsewhere it reaches the
      // message under it, which may open a menu of its own.
      if (e.inside) return {.consume = true};
      return kCloseAndPass;
    case Event::Kind::wheel:
      return e.inside ? kPass : kCloseAndPass;
    case Event::Kind::key:
      return keyVerdict(e);
  }
  return kPass;
}

Verdict afterOffer(bool handled) { return handled ? Verdict{.consume = true} : kCloseAndPass; }

}  // namespace MarvaneChatFeed::MVWideMenuCatcherRules
