#include "agent/ui/input.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/scroll_wheel.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/view_host.hpp"

namespace ui {

namespace {

// Whether a pointer at `p` is on `control`: where hit testing finds it or a view inside it,
// so a hit area that reaches past the control's frame counts as the control.
bool pointerOnControl(const ViewHost& host, const Node& control, Point p) {
  for (const Node* n = host.hitTest(p); n; n = n->parent())
    if (n == &control) return true;
  return false;
}

using internal::Identity;

// The nearest handler of one kind around `n` (the view itself first).
template <class Has>
const Node* nearest(const Node* n, Has has) {
  for (; n; n = n->parent())
    if (const InputHandlers* h = n->input(); h && has(*h)) return n;
  return nullptr;
}

const Node* findId(const Node& n, Identity id) {
  if (n.id() == id) return &n;
  for (const auto& c : n.children())
    if (const Node* hit = findId(*c, id)) return hit;
  return nullptr;
}

void inTreeOrder(const Node& n, const std::function<void(const Node&)>& f) {
  f(n);
  for (const auto& c : n.children()) inTreeOrder(*c, f);
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool isControl(const Node& n) {
  const InputHandlers* h = n.input();
  return n.tapAction() || (h && h->tapAt);
}

// The pointer at `p` (window points) where `n`'s handlers hear it.
Point locationIn(const Node& n, Point p, PointerSpace space) {
  if (space == PointerSpace::window) return p;
  return {p.x - n.frame().x, p.y - n.frame().y};
}

// The pointer at `p` (window points) in the named space around `n`: the space's origin lies
// where `n`'s frame in it says, from `n`'s own corner.
Point locationInSpace(const Node& n, Point p, std::string_view space) {
  const Rect inSpace = frameInSpace(n, space);
  return {p.x - n.frame().x + inSpace.x, p.y - n.frame().y + inSpace.y};
}

bool hasDrag(const InputHandlers& h) { return h.drag.has_value(); }

bool accepts(const DropDestination& d, DropKind kind) {
  return std::find(d.accepts.begin(), d.accepts.end(), kind) != d.accepts.end();
}

// Runs a control tapped at `p`: its action, or its tap handler with the location.
void tapControl(ViewHost& host, const Node& c, Point p) {
  if (const InputHandlers* h = c.input(); h && h->tapAt && !c.tapAction())
    h->tapAt(locationIn(c, p, h->space));
  else
    host.tap(c);
}

}  // namespace

bool isExitCommand(const KeyPress& k) {
  return k.key == "Escape" && !k.shift && !k.command && !k.option && k.phase != KeyPhase::up;
}

const Node* InputRouter::node(Identity id) const { return findId(host_.root(), id); }

// The control a press on `hit` works: the nearest around it that has an action.
const Node* InputRouter::controlAt(const Node& hit) const {
  for (const Node* n = &hit; n; n = n->parent())
    if (isControl(*n)) return n;
  return nullptr;
}

void InputRouter::refresh() {
  if (host_.needsUpdate()) host_.update();
  // Moving focus writes bindings, which may build views that move it again; a few rounds
  // settle any tree that does not fight itself.
  for (int round = 0; round < 4 && followBindings(); ++round)
    if (host_.needsUpdate()) host_.update();
  if (press_ && press_->dragView && !node(*press_->dragView)) cancelPress();
}

namespace {

bool inside(const Node* n, const Node& around) {
  for (; n; n = n->parent())
    if (n == &around) return true;
  return false;
}

const Node* firstFocusable(const Node& n) {
  if (const InputHandlers* h = n.input(); h && h->focusable) return &n;
  for (const auto& c : n.children())
    if (const Node* f = firstFocusable(*c)) return f;
  return nullptr;
}

std::vector<const Node*> focusBound(const Node& root) {
  std::vector<const Node*> out;
  inTreeOrder(root, [&](const Node& n) {
    if (const InputHandlers* h = n.input(); h && h->focusBinding) out.push_back(&n);
  });
  return out;
}

}  // namespace

// Moves focus where a binding the views changed says: one set to true takes focus to its
// view, one set to false inside which focus is ends it. Returns whether focus moved.
bool InputRouter::followBindings() {
  const Node* f = focus_ ? node(*focus_) : nullptr;
  if (focus_ && !f) focus_.reset();  // the focused view has gone
  std::optional<Identity> claim;
  bool release = false;
  for (const Node* n : focusBound(host_.root())) {
    const bool says = n->input()->focusBinding->get(), holds = inside(f, *n);
    if (says && !holds && !claim)
      if (const Node* target = firstFocusable(*n)) claim = target->id();
    if (!says && holds) release = true;
  }
  if (!claim && !release) return false;
  moveFocus(claim);
  return true;
}

// Tells the views focus leaves and reaches, then writes every focus binding to match.
void InputRouter::moveFocus(std::optional<Identity> to) {
  const Node* before = focus_ ? node(*focus_) : nullptr;
  const Node* after = to ? node(*to) : nullptr;
  focus_ = after ? to : std::nullopt;
  if (before != after) {
    if (const InputHandlers* h = before ? before->input() : nullptr; h && h->focusChange)
      h->focusChange(false);
    if (const InputHandlers* h = after ? after->input() : nullptr; h && h->focusChange)
      h->focusChange(true);
  }
  for (const Node* n : focusBound(host_.root())) {
    const Binding<bool>& b = *n->input()->focusBinding;
    if (const bool holds = inside(after, *n); b.get() != holds) b.set(holds);
  }
}

void InputRouter::endEditing() {
  refresh();
  if (!focus_) return;
  moveFocus(std::nullopt);
  refresh();
}

void InputRouter::pointerDown(Point p, double time, PointerButton button) {
  refresh();
  pointer_ = p;
  if (monitored({.kind = MonitoredEvent::Kind::pointerDown, .location = p, .button = button}))
    return;
  const Node* hit = host_.hitTest(p);
  if (!hit) return;
  if (button == PointerButton::secondary) {
    if (secondaryClick(*hit, p)) refresh();
    return;
  }
  if (button == PointerButton::other) {
    if (const Node* m = nearest(hit, [](const InputHandlers& h) { return !!h.middleClick; })) {
      m->input()->middleClick(locationIn(*m, p, m->input()->space));
      refresh();
    }
    return;
  }
  if (const Node* f = nearest(hit, [](const InputHandlers& h) { return h.focusable; }))
    moveFocus(f->id());
  Press press{hit->id(), std::nullopt, p, time};
  press.moves.emplace_back(time, p);
  if (const Node* c = controlAt(*hit)) {
    press.control = c->id();
    host_.setPressed(*c, true);
  }
  if (const Node* l =
          nearest(hit, [](const InputHandlers& h) { return h.longPress.has_value(); })) {
    press.longPressView = l->id();
    press.pressing = l->input()->longPress->pressing;
  }
  press_ = press;
  tooltip_.reset();
  if (press_->pressing) press_->pressing(true);
  if (const Node* d = nearest(hit, hasDrag)) startDrag(*d, p);
  refresh();
}

// A press on a view with a drag: the drag it works, which starts at once when it needs no
// distance (it then reports the press itself).
void InputRouter::startDrag(const Node& d, Point p) {
  const DragGesture& g = *d.input()->drag;
  press_->dragView = d.id();
  press_->dragCancelled = g.onCancelled;
  if (g.minimumDistance > 0) return;
  press_->dragging = true;
  endLongPress();
  if (press_->control)
    if (const Node* c = node(*press_->control)) host_.setPressed(*c, false);
  if (g.onChanged) g.onChanged(dragValue(p));
}

// The innermost handler around `hit` that takes a secondary click: a secondary click
// handler that does not decline it, or a context menu. Returns whether one did.
bool InputRouter::secondaryClick(const Node& hit, Point p) {
  for (const Node* n = &hit; n; n = n->parent()) {
    const InputHandlers* h = n->input();
    if (!h) continue;
    if (h->secondaryClick && h->secondaryClick(locationIn(*n, p, h->space))) return true;
    if (!h->menu.empty()) {
      menus_.push_back({h->menu, p});
      return true;
    }
  }
  return false;
}

bool InputRouter::monitored(const MonitoredEvent& event) {
  bool consumed = false;
  inTreeOrder(host_.root(), [&](const Node& n) {
    if (const InputHandlers* h = n.input(); !consumed && h && h->monitor)
      consumed = h->monitor(event);
  });
  if (consumed) refresh();
  return consumed;
}

void InputRouter::cancelPress() {
  if (!press_) return;
  endLongPress();
  const Press press = std::move(*press_);
  press_.reset();
  if (press.control)
    if (const Node* c = node(*press.control)) host_.setPressed(*c, false);
  if (press.dragging && press.dragCancelled) press.dragCancelled();
  refresh();
}

void InputRouter::windowEvent(WindowEvent event) {
  refresh();
  if (event != WindowEvent::resized) {
    cancelPress();
    if (magnifying_)
      magnify(pointer_.value_or(Point{}), magnifying_->value.magnification, GesturePhase::ended);
  }
  std::vector<std::function<void(WindowEvent)>> told;
  inTreeOrder(host_.root(), [&](const Node& n) {
    if (const InputHandlers* h = n.input(); h && h->windowEvent) told.push_back(h->windowEvent);
  });
  for (const auto& f : told) f(event);
  refresh();
}

void InputRouter::magnify(Point anchor, double magnification, GesturePhase phase) {
  refresh();
  if (phase == GesturePhase::began) {
    magnifying_.reset();
    const Node* hit = host_.hitTest(anchor);
    const Node* m =
        hit ? nearest(hit, [](const InputHandlers& h) { return h.magnify.has_value(); }) : nullptr;
    if (!m) return;
    const Rect& f = m->frame();
    const Point local = locationIn(*m, anchor, PointerSpace::local);
    magnifying_ = Magnification{m->id(),
                                {.startAnchor = {f.width > 0 ? local.x / f.width : 0.5,
                                                 f.height > 0 ? local.y / f.height : 0.5},
                                 .startLocation = local}};
  }
  if (!magnifying_) return;
  const Node* m = node(magnifying_->view);
  if (!m || !m->input() || !m->input()->magnify) {
    magnifying_.reset();
    return;
  }
  const MagnifyGesture g = *m->input()->magnify;
  Magnification& now = *magnifying_;
  now.value.magnification = magnification;
  if (std::abs(magnification - 1) >= g.minimumScaleDelta) now.reporting = true;
  if (phase == GesturePhase::ended) {
    const Magnification ended = *magnifying_;
    magnifying_.reset();
    if (ended.reporting && g.onEnded) g.onEnded(ended.value);
  } else if (now.reporting && g.onChanged) {
    g.onChanged(now.value);
  }
  refresh();
}

// The long press of the current press ends: its pressing callback hears false, once.
void InputRouter::endLongPress() {
  if (!press_ || press_->longPressOver) return;
  press_->longPressOver = true;
  if (auto pressing = press_->pressing) pressing(false);
}

DragValue InputRouter::dragValue(Point p) const {
  DragValue v{press_->start, p, {p.x - press_->start.x, p.y - press_->start.y}};
  const auto& [t0, p0] = press_->moves.front();
  const auto& [t1, p1] = press_->moves.back();
  if (t1 > t0) v.velocity = {(p1.x - p0.x) / (t1 - t0), (p1.y - p0.y) / (t1 - t0)};
  v.predictedEndLocation = predictedDragEnd(p, v.velocity);
  v.predictedEndTranslation = {v.predictedEndLocation.x - press_->start.x,
                               v.predictedEndLocation.y - press_->start.y};
  return v;
}

bool InputRouter::scroll(Point p, double dx, double dy, double time) {
  refresh();
  pointer_ = p;
  if (monitored({.kind = MonitoredEvent::Kind::wheel, .location = p, .delta = {dx, dy}}))
    return true;
  const Node* hit = host_.hitTest(p);
  const Node* off =
      hit ? nearest(hit, [](const InputHandlers& h) { return h.scrollDisabled.has_value(); })
          : nullptr;
  if (off && *off->input()->scrollDisabled) return false;
  const bool moved = hit && internal::scrollWheel(*hit, dx, dy, time);
  refresh();
  if (moved) recheckHover(time);
  return moved;
}

void InputRouter::recheckHover(double time) {
  if (pointer_ && !press_) hover(*pointer_, time);
}

PointerStyle InputRouter::pointerStyle() const {
  const Node* at = press_ ? node(press_->target) : nullptr;
  if (!press_ && pointer_) at = host_.hitTest(*pointer_);
  const Node* s =
      at ? nearest(at, [](const InputHandlers& h) { return h.pointerStyle.has_value(); }) : nullptr;
  return s ? *s->input()->pointerStyle : PointerStyle::arrow;
}

void InputRouter::pointerMove(Point p, double time) {
  refresh();
  pointer_ = p;
  if (!press_) {
    hover(p, time);
    return;
  }
  auto& moves = press_->moves;
  moves.emplace_back(time, p);
  std::erase_if(moves, [&](const auto& m) { return m.first < time - kVelocityWindow; });
  // The views the press works are found by their own identities, so a view under the
  // pointer built afresh (its identity changed) takes nothing from them.
  if (const Node* l = press_->longPressView ? node(*press_->longPressView) : nullptr;
      l && l->input() && l->input()->longPress && !press_->longPressed &&
      distance(p, press_->start) > l->input()->longPress->maximumDistance)
    endLongPress();
  const Node* d = press_->dragView ? node(*press_->dragView) : nullptr;
  if (d && !(d->input() && hasDrag(*d->input()))) d = nullptr;
  if (d && !press_->longPressed) {
    const DragGesture& g = *d->input()->drag;
    press_->dragCancelled = g.onCancelled;
    if (!press_->dragging && distance(p, press_->start) >= g.minimumDistance) {
      press_->dragging = true;
      endLongPress();
      if (press_->control)
        if (const Node* c = node(*press_->control)) host_.setPressed(*c, false);
    }
    if (press_->dragging && g.onChanged) g.onChanged(dragValue(p));
  }
  // A pressed control shows itself pressed only while the pointer is on it.
  if (press_->control && !press_->dragging)
    if (const Node* c = node(*press_->control))
      host_.setPressed(*c, pointerOnControl(host_, *c, p));
  refresh();
}

void InputRouter::pointerUp(Point p, double time) {
  refresh();
  pointerMove(p, time);
  if (!press_) return;
  endLongPress();
  const DragValue ended = dragValue(p);
  const Press press = *press_;
  press_.reset();
  if (press.dragging) {
    // The drag hears its end, or its cancel when its view has gone.
    const Node* d = press.dragView ? node(*press.dragView) : nullptr;
    if (d && d->input() && d->input()->drag) {
      if (d->input()->drag->onEnded) d->input()->drag->onEnded(ended);
    } else if (press.dragCancelled) {
      press.dragCancelled();
    }
  } else if (press.control && !press.longPressed) {
    if (const Node* c = node(*press.control)) {
      host_.setPressed(*c, false);
      if (pointerOnControl(host_, *c, p)) pressControl(*c, p);
    }
  }
  if (press.control)
    if (const Node* c = node(*press.control)) host_.setPressed(*c, false);
  refresh();
}

void InputRouter::pointerExit() {
  for (Identity id : hovered_)
    if (const Node* n = node(id)) n->input()->hover(false);
  hovered_.clear();
  continuousHover(nullptr, {});
  pointer_.reset();
  hoverSince_.reset();
  tooltip_.reset();
  refresh();
}

void InputRouter::hover(Point p, double time) {
  const Node* hit = host_.hitTest(p);
  std::vector<const Node*> now;
  for (const Node* n = hit; n; n = n->parent())
    if (const InputHandlers* h = n->input(); h && h->hover) now.push_back(n);
  std::vector<Identity> ids;
  for (const Node* n : now) ids.push_back(n->id());
  for (Identity id : hovered_)
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
      if (const Node* n = node(id); n && n->input()) n->input()->hover(false);
  for (const Node* n : now)
    if (std::find(hovered_.begin(), hovered_.end(), n->id()) == hovered_.end())
      n->input()->hover(true);
  hovered_ = std::move(ids);
  continuousHover(hit, p);
  // A tooltip waits for the pointer to rest on one view.
  const Node* tip =
      hit ? nearest(hit, [](const InputHandlers& h) { return !h.help.empty(); }) : nullptr;
  if (!tip) {
    hoverSince_.reset();
    tooltip_.reset();
  } else if (!hoverSince_ || hoverSince_->first != tip->id()) {
    hoverSince_ = {tip->id(), time};
    tooltip_.reset();
  }
  refresh();
}

// Tells the continuous hover handlers around `hit` where the pointer is, and those it
// left that it has gone.
void InputRouter::continuousHover(const Node* hit, Point p) {
  std::vector<Identity> now;
  for (const Node* n = hit; n; n = n->parent())
    if (const InputHandlers* h = n->input(); h && h->continuousHover) now.push_back(n->id());
  for (Identity id : continuousHovered_)
    if (std::find(now.begin(), now.end(), id) == now.end())
      if (const Node* n = node(id); n && n->input() && n->input()->continuousHover)
        n->input()->continuousHover({});
  continuousHovered_ = now;
  for (const Node* n = hit; n; n = n->parent())
    if (const InputHandlers* h = n->input(); h && h->continuousHover)
      h->continuousHover({h->spaceName.empty() ? locationIn(*n, p, h->space)
                                               : locationInSpace(*n, p, h->spaceName)});
}

void InputRouter::tick(double time) {
  refresh();
  if (press_ && !press_->dragging && !press_->longPressed && !press_->longPressOver)
    if (const Node* l = press_->longPressView ? node(*press_->longPressView) : nullptr;
        l && l->input() && l->input()->longPress) {
      const LongPressGesture g = *l->input()->longPress;
      if (time - press_->time >= g.minimumDuration) {
        press_->longPressed = true;
        if (press_->control)
          if (const Node* c = node(*press_->control)) host_.setPressed(*c, false);
        endLongPress();
        if (g.perform) g.perform();
      }
    }
  // The views may have moved under a resting pointer since it last moved (a scroll asked
  // for by state or a task, a glide, rows that came or went): hover follows what is under
  // it now.
  recheckHover(time);
  if (hoverSince_ && !tooltip_ && time - hoverSince_->second >= kTooltipDelay)
    if (const Node* n = node(hoverSince_->first)) tooltip_ = Tooltip{n->input()->help, n->frame()};
  refresh();
}

// A menu button's press opens its menu under it; another control runs its action.
void InputRouter::pressControl(const Node& control, Point at) {
  if (const Node* m = nearest(&control, [](const InputHandlers& h) { return h.menuOnPress; });
      m && !m->input()->menu.empty()) {
    menus_.push_back({m->input()->menu, {m->frame().x, m->frame().maxY()}});
    return;
  }
  tapControl(host_, control, at);
}

bool InputRouter::mark(const MarkedText& marked) {
  refresh();
  for (const Node* n = focus_ ? node(*focus_) : nullptr; n; n = n->parent())
    if (const InputHandlers* h = n->input(); h && h->mark) {
      h->mark(marked);
      refresh();
      return true;
    }
  return false;
}

std::optional<Rect> InputRouter::caretRect() const {
  for (const Node* n = focus_ ? node(*focus_) : nullptr; n; n = n->parent())
    if (auto caret = n->caretRect()) return caret;
  return std::nullopt;
}

bool InputRouter::key(const KeyPress& press) {
  refresh();
  const bool up = press.phase == KeyPhase::up;
  if (!up && monitored({.kind = MonitoredEvent::Kind::keyDown, .key = press})) return true;
  if (press.key == "Tab" && !up) {
    std::vector<Identity> order;
    inTreeOrder(host_.root(), [&](const Node& n) {
      if (const InputHandlers* h = n.input(); h && h->focusable) order.push_back(n.id());
    });
    if (order.empty()) return false;
    auto at = focus_ ? std::find(order.begin(), order.end(), *focus_) : order.end();
    std::size_t i = 0;
    if (at != order.end()) {
      const auto k = static_cast<std::size_t>(at - order.begin());
      i = press.shift ? (k + order.size() - 1) % order.size() : (k + 1) % order.size();
    } else if (press.shift) {
      i = order.size() - 1;
    }
    moveFocus(order[i]);
    refresh();
    return true;
  }
  const Node* f = focus_ ? node(*focus_) : nullptr;
  for (const Node* n = f; n; n = n->parent())
    if (const InputHandlers* h = n->input();
        h && h->keyPress && h->keyPhases.contains(press.phase) && h->keyPress(press)) {
      refresh();
      return true;
    }
  // A control bound to the key takes it, also while disabled, when it runs nothing: the
  // key stays its own rather than going on, so that Escape on a busy dialog whose cancel
  // button is off closes nothing. Escape goes to such a control before the exit command.
  const Node* shortcut = nullptr;
  inTreeOrder(host_.root(), [&](const Node& n) {
    if (const InputHandlers* h = n.input(); !shortcut && h && h->shortcut && *h->shortcut == press)
      shortcut = &n;
  });
  const auto runShortcut = [&] {
    host_.tap(*shortcut);
    refresh();
    return true;
  };
  if (shortcut && isExitCommand(press)) return runShortcut();
  // The exit command no focused view took goes to the first exit-command handler.
  if (isExitCommand(press)) {
    const Node* exit = nullptr;
    inTreeOrder(host_.root(), [&](const Node& n) {
      if (!exit && std::string_view(n.kind()) == "exitCommand" && n.input()) exit = &n;
    });
    if (exit && exit->input()->keyPress(press)) {
      refresh();
      return true;
    }
  }
  if (f && !up && (press.key == "Return" || press.key == " ") && controlAt(*f)) {
    const Node& c = *controlAt(*f);
    pressControl(c, {c.frame().midX(), c.frame().midY()});
    refresh();
    return true;
  }
  if (shortcut) return runShortcut();
  return false;
}

bool InputRouter::dropMove(Point p, const std::vector<DropKind>& offered) {
  refresh();
  const Node* hit = host_.hitTest(p);
  const auto takesAny = [&](const InputHandlers& h) {
    return h.drop && std::any_of(offered.begin(), offered.end(),
                                 [&](DropKind k) { return accepts(*h.drop, k); });
  };
  const Node* d = hit ? nearest(hit, takesAny) : nullptr;
  if (!d)
    setDropTarget(std::nullopt);
  else if (!dropTarget_ || dropTarget_->view != d->id())
    setDropTarget(DropTarget{d->id(), d->input()->drop->isTargeted});
  refresh();
  return d != nullptr;
}

void InputRouter::dropExit() {
  setDropTarget(std::nullopt);
  refresh();
}

// The view a drag from elsewhere is over: the one it leaves hears false, the one it
// reaches true.
void InputRouter::setDropTarget(std::optional<DropTarget> target) {
  if (dropTarget_ && dropTarget_->isTargeted) dropTarget_->isTargeted->set(false);
  dropTarget_ = std::move(target);
  if (dropTarget_ && dropTarget_->isTargeted) dropTarget_->isTargeted->set(true);
}

bool InputRouter::drop(Point p, const std::vector<DroppedItem>& items) {
  std::vector<DropKind> kinds;
  for (const DroppedItem& i : items) kinds.push_back(i.kind);
  const bool over = dropMove(p, kinds);
  const Node* d = over && dropTarget_ ? node(dropTarget_->view) : nullptr;
  bool taken = false;
  if (d && d->input() && d->input()->drop) {
    const DropDestination destination = *d->input()->drop;
    std::vector<DroppedItem> accepted;
    for (const DroppedItem& i : items)
      if (accepts(destination, i.kind)) accepted.push_back(i);
    taken = destination.perform &&
            destination.perform(accepted, locationIn(*d, p, PointerSpace::local));
  }
  dropExit();
  return taken;
}

namespace {

// Carries a focus binding for the router to keep in step with its focus.
class FocusBindingNode final : public ModifierNode {
 public:
  FocusBindingNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Binding<bool> b)
      : ModifierNode(id, std::move(env), std::move(c)), h_{.focusBinding = std::move(b)} {}
  const InputHandlers* input() const override { return &h_; }
  const char* kind() const override { return "focused"; }

 private:
  InputHandlers h_;
};

}  // namespace

ViewModifier focused(Binding<bool> isFocused) {
  return internal::wrappingWith<FocusBindingNode>(std::move(isFocused));
}

}  // namespace ui
