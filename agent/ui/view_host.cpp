#include "agent/ui/view_host.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/workspace.hpp"

namespace ui {

namespace {
constexpr int kMaxPasses = 8;
constexpr internal::Identity kRootId = 0x726F6F74;
}  // namespace

ViewHost::ViewHost(View root, HostOptions options)
    : rootView_(std::move(root)),
      options_(std::move(options)),
      invalidator_(std::make_shared<Invalidator>()) {
  if (!options_.text) throw std::invalid_argument("a view host needs a text measurer");
  internal::Services services{options_.text, options_.haptics, options_.sounds, options_.announcer,
                              options_.clock};
  graph_ = std::make_unique<internal::Graph>(services, invalidator_);
}

ViewHost::~ViewHost() {
  root_.reset();
  graph_.reset();
}

void ViewHost::setRoot(View root) {
  rootView_ = std::move(root);
  structureDirty_ = true;
}
void ViewHost::setSize(Size size) {
  options_.size = size;
  structureDirty_ = true;
}
void ViewHost::setEnvironment(EnvironmentValues env) {
  options_.environment = std::move(env);
  structureDirty_ = true;
}

bool ViewHost::needsUpdate() const {
  if (structureDirty_ || invalidator_->dirty()) return true;
  const auto due = nextUpdateTime();
  return due && (options_.clock ? options_.clock->now() : 0) >= *due;
}

std::optional<double> ViewHost::nextUpdateTime() const {
  const auto built = graph_->deadline();
  const auto timer = graph_->timers()->next();
  if (built && timer) return std::min(*built, *timer);
  return built ? built : timer;
}

void ViewHost::withAnimation(std::optional<Animation> animation, const std::function<void()>& body,
                             std::function<void()> completion) {
  graph_->transactions()->withAnimation(animation, body, std::move(completion));
}

void ViewHost::update() {
  // Sleeping tasks that woke and completions that fell due change state before the build.
  const double now = options_.clock ? options_.clock->now() : 0;
  graph_->timers()->runDue(now);
  auto env = std::make_shared<EnvironmentValues>(options_.environment);
  if (!env->openURL.handler && options_.workspace)
    env->openURL.handler = [w = options_.workspace](const std::string& url, OpenURLOptions o) {
      return w->open(url, o);
    };
  const Size size = options_.size;
  const std::optional<Transaction> transaction = graph_->transactions()->take();
  graph_->clearAnimations();
  graph_->setBuilding(transaction ? &*transaction : nullptr);
  for (int pass = 0; pass < kMaxPasses && (pass == 0 || invalidator_->dirty()); ++pass) {
    // Callbacks that changed state inside withAnimation (an appearing view starting its
    // pulse) leave it to the next update, which builds it with their transaction; this one
    // shows the frame before it, so that there is something to animate from.
    if (pass > 0 && graph_->transactions()->pending()) break;
    invalidator_->clear();
    structureDirty_ = false;
    graph_->beginBuild();
    internal::BuildScope scope(*graph_, kRootId, env);
    root_ = internal::buildChild(rootView_, scope, 0);
    // The root is offered the whole size and centred in it. Layout comes before the
    // end of the build: geometry readers build their content while being placed.
    Size s = root_->measure(ProposedSize::exactly(size));
    root_->place({(size.width - s.width) / 2, (size.height - s.height) / 2, s.width, s.height});
    graph_->endBuild();
  }
  graph_->setBuilding(nullptr);
  auto list = std::make_shared<DisplayList>();
  list->reserve(displayList_->size());
  DrawContext dc{*list, Transform{}};
  root_->draw(dc);
  displayList_ = std::move(list);
  animator_.commit(displayList_, {.records = &graph_->animations(),
                                  .transaction = transaction,
                                  .now = now,
                                  .reduceMotion = options_.environment.reduceMotion});
  if (transaction) {
    const bool animates = transaction->animation && !transaction->disablesAnimations;
    const double end = animates ? animationLogicalDuration(*transaction->animation) : 0;
    if (std::isfinite(end))
      for (auto& c : transaction->completions) graph_->timers()->after(end, std::move(c));
  }
  axRoot_ = AccessibilityElement{.frame = {0, 0, size.width, size.height}, .isContainer = true};
  AXContext ax{axRoot_.children};
  root_->accessibility(ax);
  sortByPriority(axRoot_.children);
  ++updates_;
}

std::vector<Animation> ViewHost::animations() const {
  std::vector<Animation> out;
  for (const auto& a : graph_->animations()) out.push_back(a.animation);
  return out;
}

std::size_t ViewHost::liveIdentities() const { return graph_->liveIdentities(); }

std::size_t ViewHost::nodeCount() const {
  std::size_t n = 0;
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* x = stack.back();
    stack.pop_back();
    if (!x) continue;
    ++n;
    for (const auto& c : x->children()) stack.push_back(c.get());
  }
  return n;
}

namespace {
const Node* firstControlWithin(const Node& n, bool (*isControl)(const Node&)) {
  if (isControl(n)) return &n;
  for (const auto& c : n.children())
    if (const Node* hit = firstControlWithin(*c, isControl)) return hit;
  return nullptr;
}
}  // namespace

// The control a pointer on `target` reaches: the target itself or the first control
// inside it, else the nearest control around it; none when hit testing is off on the
// way down to it.
Node* ViewHost::control(const Node& target, bool (*isControl)(const Node&)) const {
  const Node* found = firstControlWithin(target, isControl);
  for (const Node* n = &target; n && !found; n = n->parent())
    if (isControl(*n)) found = n;
  if (!found) return nullptr;
  for (const Node* n = found; n; n = n->parent())
    if (n->blocksHitTesting()) return nullptr;
  // The tree is this host's own; queries hand out const views of it.
  return const_cast<Node*>(found);
}

namespace {
// Whether a hit on `n` lands on something of its own: a drawing (a leaf) or a shape set
// for hits, rather than the empty part of a container.
bool solidAt(const Node& n) {
  const std::string_view kind = n.kind();
  return n.children().empty() || kind == "contentShape" || kind == "textField";
}

// Whether a press inside `n` that none of its children takes is `n`'s own: a view that
// draws, scrolls or edits, a shape set for hits, or what wraps one (a frame or padding
// around a text, a control around that). A stack, an overlay, a layout of several views,
// and what wraps only such, are empty where nothing of theirs is, and so is a spacer: the
// press goes through to what lies behind.
bool takesPressOfItsOwn(const Node& n) {
  // A view that lets no pointer in (`allowsHitTesting(false)`) is empty all over.
  if (n.blocksHitTesting()) return false;
  const std::string_view kind = n.kind();
  if (kind == "spacer" || kind == "empty" || kind == "layout") return false;
  if (n.children().empty() || kind == "contentShape" || kind == "scrollView" ||
      kind == "feedScroller" || kind == "textEditor" || kind == "canvas")
    return true;
  if (kind == "background")
    return std::any_of(n.children().begin(), n.children().end(),
                       [](const auto& c) { return takesPressOfItsOwn(*c); });
  if (n.children().size() != 1 || kind == "overlay") return false;
  return takesPressOfItsOwn(*n.children().front());
}

// Whether hit testing looks inside `n` for a pointer outside it: a view inside reaches
// past `n`'s frame and `n` clips nothing (a clip or a scroll view cuts the reach off).
bool reachesPast(const Node& n) {
  return n.hasReach() && !n.cutsReach() && std::string_view(n.kind()) != "scrollView";
}

const Node* hitWithin(const Node& n, Point p) {
  if (n.blocksHitTesting() || std::string_view(n.kind()) == "hidden") return nullptr;
  // A view moved where it draws (an offset) is hit where it is seen, not where layout put it.
  const Point shift = n.drawnShift();
  p = {p.x - shift.x, p.y - shift.y};
  // Outside its frame only a view inside that reaches out is hit, never this view itself.
  const bool inside = n.hitContains(p);
  if (!inside && !reachesPast(n)) return nullptr;
  // A text field is one target across its whole frame, also where it draws no text, so a
  // click past its text reaches it and not a background behind it.
  if (std::string_view(n.kind()) == "textField") return inside ? &n : nullptr;
  // Later and higher siblings paint on top, so they are asked first.
  std::vector<const Node*> order;
  for (const auto& c : n.children()) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->zIndex() < b->zIndex(); });
  // A background paints behind its content: the content is asked first, and takes the
  // pointer where it has something drawn or a shape of its own; its empty parts (padding,
  // a frame's margin) let the pointer through to the background.
  if (std::string_view(n.kind()) == "background" && order.size() == 2) {
    if (const Node* hit = hitWithin(*order[0], p); hit && solidAt(*hit)) return hit;
    if (const Node* hit = hitWithin(*order[1], p)) return hit;
    return hitWithin(*order[0], p);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node* hit = hitWithin(**it, p);
    if (!hit) continue;
    // The empty part of a container inside a hit shape is the shape's: a background
    // behind must not take it.
    if (inside && std::string_view(n.kind()) == "contentShape" && !solidAt(*hit)) return &n;
    return hit;
  }
  return inside && takesPressOfItsOwn(n) ? &n : nullptr;
}
}  // namespace

const Node* ViewHost::hitTest(Point p) const { return root_ ? hitWithin(*root_, p) : nullptr; }

namespace {
// Whether pointers can reach `n`: no view on the way down to it passes them over.
bool pointerReaches(const Node* n) {
  for (; n; n = n->parent())
    if (n->blocksHitTesting() || std::string_view(n->kind()) == "hidden") return false;
  return true;
}

const AccessibilityElement* elementAt(const AccessibilityElement& e, Point p) {
  // Later elements are drawn over earlier ones, so they are asked first.
  for (auto it = e.children.rbegin(); it != e.children.rend(); ++it)
    if (const AccessibilityElement* hit = elementAt(*it, p)) return hit;
  if (e.isContainer || !e.frame.contains(p) || !pointerReaches(e.source)) return nullptr;
  return &e;
}
}  // namespace

const AccessibilityElement* ViewHost::accessibilityElementAt(Point p) const {
  return elementAt(axRoot_, p);
}

bool ViewHost::tap(const Node& target) {
  Node* c = control(target, [](const Node& n) { return static_cast<bool>(n.tapAction()); });
  if (!c) return false;
  auto action = c->tapAction();
  c->setPressed(true);
  c->setPressed(false);
  action();
  return true;
}

std::vector<Presentation> ViewHost::presentations() const {
  std::vector<Presentation> out;
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    if (!n) continue;
    if (auto p = n->presentation()) out.push_back(std::move(*p));
    for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
      stack.push_back(it->get());
  }
  return out;
}

Size ViewHost::fittedSize() {
  if (needsUpdate()) update();
  const Size ideal = root_->measure(ProposedSize::unspecified());
  const Size at = root_->measure({ideal.width, std::nullopt});
  return {ideal.width, at.height};
}

Size ViewHost::sizeThatFits(ProposedSize proposal) {
  if (needsUpdate()) update();
  return root_->measure(proposal);
}

std::vector<ToolbarItem> ViewHost::toolbarItems() const {
  return root_ ? internal::toolbarItemsIn(*root_) : std::vector<ToolbarItem>{};
}

std::optional<std::string> ViewHost::navigationSubtitle() const {
  return root_ ? internal::navigationSubtitleIn(*root_) : std::nullopt;
}

bool ViewHost::scroll(const Node& target, double offset) {
  for (const Node* n = &target; n; n = n->parent())
    if (const_cast<Node*>(n)->scrollTo(offset)) return true;
  return false;
}

void ViewHost::setPressed(const Node& target, bool pressed) {
  if (Node* c =
          control(target, [](const Node& n) { return std::string_view(n.kind()) == "button"; }))
    c->setPressed(pressed);
}

}  // namespace ui
