#include "agent/screens/chat_feed/menu_catcher_rules.hpp"

namespace MarvaneChatFeed::MVWideMenuCatcherRules {

namespace {

constexpr Verdict kCatcherPass{};
constexpr Verdict kCatcherCloseAndPass{.close = true};

Verdict catcherKeyVerdict(const Event& e) {
  if (!e.sameWindow) return kCatcherPass;
  if (e.key.command || e.key.option) return kCatcherCloseAndPass;
  if (const auto key = MVWideMenuKeys::keyOf(e.key)) return {.offer = key};
  return kCatcherCloseAndPass;
}

}  // namespace

Verdict decide(const Event& e, bool quiet) {
  if (quiet) return kCatcherPass;
  switch (e.kind) {
    case Event::Kind::pointer:
      // A click elsewhere in the menu's window only closes it: it would otherwise press
      // whatever lies under the menu. One in another window goes on there.
      if (e.inside) return kCatcherPass;
      return {.close = true, .consume = e.sameWindow};
    case Event::Kind::secondary:
      // On the menu, a secondary click opens nothing behind it; elsewhere it reaches the
      // message under it, which may open a menu of its own.
      if (e.inside) return {.consume = true};
      return kCatcherCloseAndPass;
    case Event::Kind::wheel:
      return e.inside ? kCatcherPass : kCatcherCloseAndPass;
    case Event::Kind::key:
      return catcherKeyVerdict(e);
  }
  return kCatcherPass;
}

Verdict afterOffer(bool handled) {
  return handled ? Verdict{.consume = true} : kCatcherCloseAndPass;
}

}  // namespace MarvaneChatFeed::MVWideMenuCatcherRules
