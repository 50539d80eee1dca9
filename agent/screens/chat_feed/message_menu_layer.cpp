/*
 * Puts the open message menu on screen and connects its input. Each drawing gathers the layer's
 * values, its list contents and the lit state in a MenuShared, which the key and hover handlers
 * read and write. The geometry reader's closure asks the placement for frames, wraps each piece
 * that has one in its entrance and its probe, and lets MenuPieces set it at its origin. The
 * catcher in the background shares the probes with the pieces, to tell clicks on the menu from
 * those outside, and sends menu keys to onKey.
 */
#include "agent/screens/chat_feed/message_menu_layer.hpp"

#include <memory>
#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat_feed/menu_catcher.hpp"
#include "agent/screens/chat_feed/menu_keys.hpp"
#include "agent/screens/chat_feed/message_menu_bar.hpp"
#include "agent/screens/chat_feed/message_menu_list.hpp"
#include "agent/screens/chat_feed/message_menu_metrics.hpp"
#include "agent/screens/chat_feed/message_menu_styles.hpp"
#include "agent/screens/chat_feed/reaction_picker.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;
using MVWideMenuKeys::Spot;

namespace {

// Each piece has a slot of its own, so that one leaving takes only its own area out of the probes.
enum MenuPieceSlot { kMenuBarSlot, kMenuListSlot, kMenuPickerSlot };

// The lit entry with what it was lit among: a spot is only read back while the mode and the
// lists are those it was lit in.
struct MenuLit {
  std::optional<Spot> spot{};
  MVWideMessageMenuMode mode = MVWideMessageMenuMode::full;
  std::vector<std::string> lists{};
  friend bool operator==(const MenuLit&, const MenuLit&) = default;
};

// Lists what a lit index can point at, for comparison between drawings. A new order, id or title
// changes the result and puts the lit entry out; a new symbol, dimming or action does not, and the
// entry stays lit.
std::vector<std::string> menuLists(const MVWideMessageMenuLayer& m) {
  std::vector<std::string> lists = m.quick;
  lists.emplace_back();  // between the emoji and the items
  for (const MVWideMessageMenuItem& item : m.items) {
    lists.push_back(item.id);
    lists.push_back(item.title);
  }
  return lists;
}

// Everything the layer's handlers need, shared so that each handler sees the latest lists.
struct MenuShared {
  // A copy, because the handlers run after the body call that made them and cannot count on the
  // original layer still being there.
  MVWideMessageMenuLayer layer;
  std::vector<std::string> lists;
  ui::LayoutDirection direction = ui::LayoutDirection::leftToRight;
  ui::State<MenuLit> lit;

  std::optional<Spot> spot() const {
    const MenuLit& now = lit.get();
    // A spot is only an index. If the items changed under it, row 2 could now be another action,
    // so a spot from other lists or another mode reads as none.
    if (now.mode != layer.mode || now.lists != lists) return std::nullopt;
    return now.spot;
  }
  void setSpot(std::optional<Spot> s) const {
    // Stores the mode and the lists along with the spot; without them spot() would refuse to give
    // it back.
    lit.set({.spot = s, .mode = layer.mode, .lists = lists});
  }
};

// The picker stands on the same floating card as the bar and the list.
struct MenuPickerCard {
  ui::View picker;
  ui::View body(ui::Context& ctx) const {
    return mvWideFloating(picker, ui::RoundedRectangle(MVWideMessageMenuMetrics::cornerRadius),
                          ctx.environment().colorScheme);
  }
};

// chosen has checked the index against these same sizes, so the lists are indexed directly. A
// callback that is not set is passed over, and onClose is not called from here.
void menuChooseSpot(const MVWideMessageMenuLayer& m, std::optional<Spot> spot) {
  const auto c = MVWideMenuKeys::chosen(spot, m.quick.size(), m.items.size());
  switch (c.kind) {
    case MVWideMenuKeys::Choice::Kind::row:
      if (m.items[c.index].action) m.items[c.index].action();
      break;
    case MVWideMenuKeys::Choice::Kind::pick:
      if (m.onPick) m.onPick(m.quick[c.index]);
      break;
    case MVWideMenuKeys::Choice::Kind::more:
      if (m.onMore) m.onMore();
      break;
    case MVWideMenuKeys::Choice::Kind::nothing:
      break;
  }
}

// The entrance every piece makes when it is put in: from a little smaller and clear,
// about the corner nearest the message; only a fade with reduce motion.
struct MenuEntrance {
  ui::View content;
  ui::UnitPoint anchor = ui::UnitPoint::top();
  double scale = 1;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kMenuPieceShown{"menu-piece-shown"};
    const auto shown = ctx.state(kMenuPieceShown, false);
    const ui::EnvironmentValues& env = ctx.environment();
    // Still drawing skips the entrance, so that a piece is visible without waiting to appear.
    const bool in = shown.get() || env.get<mvDrawsStill>();
    const double s = in || env.reduceMotion ? 1 : scale;
    const ui::Animation curve = env.reduceMotion ? ui::Animation::easeOut(0.12)
                                                 : ui::Animation::timingCurve(0.2, 0, 0, 1, 0.18);
    return content.scaleEffect(s, s, anchor)
        .opacity(in ? 1 : 0)
        .modifier(ui::onAppear([shown, tx = ctx.transactions(), curve] {
          // Without a transaction the flag is still set, only with no animation; if it were not,
          // the piece would stay at opacity 0.
          if (tx)
            tx->withAnimation(curve, [&] { shown.set(true); });
          else
            shown.set(true);
        }));
  }
};

// Each piece at its own place in the layer: a layout of absolute origins, so that a piece's
// frame (and where it takes clicks) is its own rectangle and no other piece's padding.
struct MenuPieceOrigin {
  using Value = ui::Point;
  static Value defaultValue() { return {}; }
};

struct MenuPieces final : ui::Layout {
  // Takes all the room it is offered, so that the origins count from the layer's corner. A side
  // with no proposal becomes 0.
  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews&) const override {
    return {proposal.width.value_or(0), proposal.height.value_or(0)};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subs) const override {
    for (std::size_t i = 0; i < subs.size(); ++i) {
      // The origin is relative to the layer: with bounds starting at (10, 20), a piece at (8, 100)
      // is placed at (18, 120).
      const ui::Point o = subs[i].value<MenuPieceOrigin>();
      subs[i].place({bounds.x + o.x, bounds.y + o.y});
    }
  }
};

// The order of wrapping matters. The reading direction goes on the piece itself, because the
// container around it is forced to left to right. The probe goes outside the entrance, and the
// fixed size and the origin go on last, so that the origin sits on the very view MenuPieces
// receives.
ui::View menuPlacedPiece(const ui::View& piece, const ui::Rect& frame,
                         ui::LayoutDirection direction, ui::UnitPoint anchor, double scale,
                         const std::shared_ptr<MVWideMenuProbes>& probes, MenuPieceSlot slot) {
  const ui::View entered =
      MenuEntrance{.content = piece.environment(&ui::EnvironmentValues::layoutDirection, direction),
                   .anchor = anchor,
                   .scale = scale};
  return mvWideMenuProbed(entered, probes, slot)
      .frame(frame.width, frame.height)
      .layoutValue<MenuPieceOrigin>(frame.origin());
}

}  // namespace

ui::View MVWideMessageMenuLayer::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MenuLit> kMenuLit{"menu-lit"};
  static constexpr ui::StateKey<std::shared_ptr<MVWideMenuProbes>> kMenuProbes{"menu-probes"};
  const auto litState = ctx.state(kMenuLit, MenuLit{.mode = mode});
  // Kept in state so that later drawings go on with the same set. A new one would start empty, and
  // a click on the menu would count as outside it until the pieces were entered again.
  const auto probes = ctx.state(kMenuProbes, std::make_shared<MVWideMenuProbes>()).get();
  const auto shared =
      std::make_shared<const MenuShared>(MenuShared{.layer = *this,
                                                    .lists = menuLists(*this),
                                                    .direction = ctx.environment().layoutDirection,
                                                    .lit = litState});
  // A change of mode or of the lists puts the lit entry out for good, so that coming back
  // to the same mode or lists lights nothing either.
  if (const MenuLit& held = litState.get(); held.mode != mode || held.lists != shared->lists)
    litState.set({.spot = std::nullopt, .mode = mode, .lists = shared->lists});
  const auto onKey = [shared](MVWideMenuKeys::Key key) {
    const MVWideMessageMenuLayer& m = shared->layer;
    // Goes through spot(), so that a key pressed after a change of lists starts from nothing lit
    // instead of from an old index.
    const auto pressed = MVWideMenuKeys::press(shared->spot(), key, m.mode, shared->direction,
                                               m.quick.size(), m.items.size());
    switch (pressed.kind) {
      case MVWideMenuKeys::Pressed::Kind::choose:
        menuChooseSpot(m, pressed.spot);
        break;
      case MVWideMenuKeys::Pressed::Kind::close:
        if (m.onClose) m.onClose();
        break;
      case MVWideMenuKeys::Pressed::Kind::spot:
        shared->setSpot(pressed.spot);
        break;
    }
    // True for every menu key, even for an arrow that moves nothing, such as left on the first
    // emoji: false would make the catcher close the menu and pass the key on.
    return true;
  };
  // Makes the hover handler for the bar or the list. The pointer and the arrows write the same
  // spot, so whichever moved last decides what is lit, and the arrows go on from the entry under
  // the pointer. On leaving, the state is set only if something is lit.
  const auto light = [shared](Spot::Kind kind) {
    return [shared, kind](std::optional<int> i) {
      if (i)
        shared->setSpot(Spot{kind, *i});
      else if (shared->spot())
        shared->setSpot(std::nullopt);
    };
  };
  const std::optional<Spot> spot = shared->spot();
  // Gives a piece the index only when the spot is of its kind: row 2 is 2 for the list and nothing
  // for the bar, so the two never show a lit entry together.
  const auto litOf = [spot](Spot::Kind kind) -> std::optional<int> {
    if (!spot || spot->kind != kind) return std::nullopt;
    return static_cast<int>(spot->index);
  };
  const MVWideMessageMenuLayer self = *this;
  const ui::LayoutDirection direction = shared->direction;
  // Captures copies, since the geometry reader calls this with its own size. The presence of a
  // frame, not the mode, decides below which pieces are built.
  const auto pieces = [self, probes, direction, litOf, light](const ui::GeometryProxy& g) {
    const auto f = MVWideMessageMenuPlacement::frames(
        {.mode = self.mode,
         .opener = self.opener,
         .anchor = self.anchor,
         .opensRight = self.opensRight,
         .quickCount = self.quick.size(),
         .rows = self.items.size(),
         .groupStarts = MVWideMessageMenuMetrics::groupStarts(self.items)},
        g.size);
    std::vector<ui::View> shown;
    if (f.bar) {
      const ui::View bar = MVWideReactionBar{.quick = self.quick,
                                             .mine = self.mine,
                                             .lit = litOf(Spot::Kind::bar),
                                             .moreLabel = self.labels.more,
                                             .onLight = light(Spot::Kind::bar),
                                             .onPick = self.onPick,
                                             .onMore = self.onMore};
      // The bar grows away from the message: one at y 110 under a message ending at 100 starts
      // from its top edge, one above the message from its bottom edge.
      const auto from =
          f.bar->minY() > self.anchor.maxY() ? ui::UnitPoint::top() : ui::UnitPoint::bottom();
      shown.push_back(menuPlacedPiece(bar, *f.bar, direction, from, 0.9, probes, kMenuBarSlot));
    }
    if (f.list) {
      const ui::View list = MVWideMessageMenuList{
          .items = self.items, .lit = litOf(Spot::Kind::row), .onLight = light(Spot::Kind::row)};
      // Leading is the left here, as the container runs left to right. For a message from x 100 to
      // 300 the middle is 200: a list at 300 grows from its top left corner, one at 20 from its
      // top right.
      const auto from = f.list->minX() >= self.anchor.midX() ? ui::UnitPoint::topLeading()
                                                             : ui::UnitPoint::topTrailing();
      shown.push_back(menuPlacedPiece(list, *f.list, direction, from, 0.94, probes, kMenuListSlot));
    }
    if (f.picker) {
      // The picker is given no lit entry: entering its mode puts the old one out and the arrows
      // set none, so Return has nothing to choose here.
      const ui::View picker = MVWideReactionPicker{.quick = self.quick,
                                                   .more = self.more,
                                                   .mine = self.mine,
                                                   .title = self.labels.more,
                                                   .onPick = self.onPick};
      shown.push_back(menuPlacedPiece(ui::View(MenuPickerCard{picker}), *f.picker, direction,
                                      ui::UnitPoint::top(), 0.96, probes, kMenuPickerSlot));
    }
    // The origins are counted from the left, so the container must not mirror them in a right to
    // left language; each piece has been given the real direction back.
    return ui::LayoutView(MenuPieces{}, std::move(shown))
        .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
  };
  return ui::GeometryReader(pieces)
      .background(
          MVWideMenuCatcher{.probes = probes, .isOpen = isOpen, .onKey = onKey, .onClose = onClose})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(labels.menu)
      .accessibilityAction(ui::kEscapeAction, [close = onClose] {
        // A request from assistive technology comes without a key press, so it calls onClose
        // directly instead of passing through the catcher and onKey.
        if (close) close();
      });
}

}  // namespace MarvaneChatFeed
