#include "agent/ui/testing/harness.hpp"

#include <algorithm>
#include <functional>

#include "agent/ui/internal/node.hpp"
#include "platform/text/unicode.hpp"

namespace ui {

namespace {

void walk(const Node& n, const std::function<void(const Node&)>& f) {
  f(n);
  for (const auto& c : n.children()) walk(*c, f);
}

void walkAX(const AccessibilityElement& e,
            const std::function<void(const AccessibilityElement&)>& f) {
  f(e);
  for (const auto& c : e.children) walkAX(c, f);
}

bool within(const Node* n, const Node& root) {
  for (; n; n = n->parent())
    if (n == &root) return true;
  return false;
}

template <class T>
const T* firstDrawn(const std::vector<const DisplayItem*>& items) {
  for (const auto* i : items)
    if (const T* t = std::get_if<T>(&i->content)) return t;
  return nullptr;
}

// The n-th view a query matches in `scene`, once its output is up to date; null when
// there are fewer.
const Node* resolveIn(Scene& scene, const Query& q) {
  scene.update();
  const ViewHost& host = scene.host();
  std::vector<const Node*> hits;
  if (q.by == Query::By::label) {
    walkAX(host.accessibilityTree(), [&](const AccessibilityElement& e) {
      if (e.label == q.value && e.source) hits.push_back(e.source);
    });
  } else {
    walk(host.root(), [&](const Node& n) {
      bool match = q.by == Query::By::text
                       ? (std::string_view(n.kind()) == "text" && n.text() == q.value)
                   : q.by == Query::By::testId ? n.testId() == q.value
                                               : std::string_view(n.kind()) == q.value;
      if (match) hits.push_back(&n);
    });
  }
  return q.index < hits.size() ? hits[q.index] : nullptr;
}

const DisplayList& displayListOf(Scene& scene) {
  scene.update();
  return scene.host().displayList();
}

const AccessibilityElement& accessibilityTreeOf(Scene& scene) {
  scene.update();
  return scene.host().accessibilityTree();
}

}  // namespace

std::string Query::describe() const {
  static const char* names[] = {"text", "label", "test id", "kind"};
  return std::string(names[static_cast<int>(by)]) + " \"" + value + "\" #" + std::to_string(index);
}

Harness::Harness(View root, HostOptions options)
    : owned_(std::make_unique<Scene>(std::move(root), withPasteboard(options))),
      scene_(owned_.get()) {}

HarnessSheets& Harness::sheets() {
  update();
  sheets_.sync(scene_->sheets());
  return sheets_;
}

HarnessSheet::HarnessSheet(PresentedSheets::Sheet& sheet)
    : sheet_(&sheet), views_(std::make_unique<Harness>(sheet.views())) {}

HarnessSheet::~HarnessSheet() = default;

// Entries hold on to the sheets still shown, so that a test may keep one across updates.
void HarnessSheets::sync(PresentedSheets& sheets) {
  std::vector<std::unique_ptr<HarnessSheet>> now;
  for (std::size_t i = 0; i < sheets.count(); ++i) {
    PresentedSheets::Sheet& sheet = sheets.at(i);
    auto it = std::find_if(shown_.begin(), shown_.end(),
                           [&](const auto& s) { return s && s->sheet_ == &sheet; });
    now.push_back(it != shown_.end() ? std::move(*it) : std::make_unique<HarnessSheet>(sheet));
  }
  shown_ = std::move(now);
}

void Harness::setScenePhase(ScenePhase phase) {
  EnvironmentValues env = host().environment();
  env.scenePhase = phase;
  host().setEnvironment(std::move(env));
  update();
}

HostOptions& Harness::withPasteboard(HostOptions& options) {
  if (!options.environment.get<PasteboardKey>())
    options.environment.set<PasteboardKey>(pasteboard_.get());
  return options;
}

void Harness::click(const Query& q) {
  const Rect r = get(q).frame();
  const Point at{r.midX(), r.midY()};
  input().pointerDown(at, 0);
  input().pointerUp(at, 0);
  update();
}

bool Harness::key(const KeyPress& press) {
  const bool taken = input().key(press);
  update();
  return taken;
}

void Harness::type(std::string_view text) {
  for (const auto& c : platform::text::characters(text)) key({.key = c, .text = c});
}

const Node* Harness::resolve(const Query& q) { return resolveIn(*scene_, q); }

std::optional<Found> Harness::find(const Query& q) {
  if (!resolve(q)) return std::nullopt;
  return Found(*scene_, q);
}

Found Harness::get(const Query& q) {
  if (!resolve(q)) throw std::runtime_error("no view with " + q.describe());
  return Found(*scene_, q);
}

std::size_t Harness::count(const Query& q) {
  std::size_t n = 0;
  while (resolve({q.by, q.value, n})) ++n;
  return n;
}

const DisplayList& Harness::displayList() { return displayListOf(*scene_); }

const AccessibilityElement& Harness::accessibilityTree() { return accessibilityTreeOf(*scene_); }

bool Harness::tap(const Query& q) {
  bool done = host().tap(get(q).node());
  update();
  return done;
}

void Harness::press(const Query& q) {
  host().setPressed(get(q).node(), true);
  update();
}

void Harness::release(const Query& q) {
  const Node& n = get(q).node();
  host().setPressed(n, false);
  update();
}

void Harness::scroll(const Query& q, double offset) {
  host().scroll(get(q).node(), offset);
  update();
}

void Harness::activate(const Query& q, const std::string& action) {
  const AccessibilityElement& e = get(q).element();
  std::function<void()> f = e.activate;
  if (!action.empty()) {
    f = nullptr;
    for (const auto& a : e.actions)
      if (a.name == action) f = a.perform;
  }
  if (!f) throw std::runtime_error("no accessibility action \"" + action + "\" on " + q.describe());
  f();
  update();
}

// Found.

// Brings the scene up to date once; what the methods below read of its output after this
// must not update it again, as an update may build the views afresh (a timeline due every
// frame) and leave the node found here gone.
const Node& Found::node() const {
  const Node* n = resolveIn(*scene_, q_);
  if (!n) throw std::runtime_error("no view with " + q_.describe());
  return *n;
}

Rect Found::frame() const { return node().frame(); }
std::string_view Found::kind() const { return node().kind(); }

std::vector<const DisplayItem*> Found::drawn() const {
  const Node& root = node();
  std::vector<const DisplayItem*> out;
  for (const auto& item : scene_->host().displayList())
    if (within(item.source, root)) out.push_back(&item);
  return out;
}

std::vector<std::string> Found::linesShown() const {
  std::vector<std::string> out;
  for (const auto* i : drawn())
    if (auto* t = std::get_if<TextItem>(&i->content))
      for (const auto& l : t->lines) out.push_back(l.text);
  return out;
}

std::optional<Font> Found::font() const {
  if (auto* t = firstDrawn<TextItem>(drawn())) return t->font;
  return std::nullopt;
}

std::optional<RGBA> Found::textColor() const {
  if (auto* t = firstDrawn<TextItem>(drawn())) return t->color;
  return std::nullopt;
}

std::optional<Paint> Found::fill() const {
  if (auto* f = firstDrawn<FillItem>(drawn())) return f->paint;
  return std::nullopt;
}

std::optional<RGBA> Found::fillColor() const {
  auto p = fill();
  return p ? solidColor(*p) : std::nullopt;
}

std::optional<StrokeItem> Found::stroke() const {
  if (auto* s = firstDrawn<StrokeItem>(drawn())) return *s;
  return std::nullopt;
}

double Found::opacity() const {
  const Node& root = node();
  std::vector<double> stack{1.0};
  for (const auto& item : scene_->host().displayList()) {
    if (auto* g = std::get_if<BeginGroup>(&item.content)) {
      stack.push_back(stack.back() * g->opacity);
    } else if (std::holds_alternative<EndGroup>(item.content)) {
      stack.pop_back();
    } else if (within(item.source, root)) {
      return stack.back();
    }
  }
  return stack.back();
}

std::vector<ProjectiveTransform> Found::projections() const {
  const Node& root = node();
  std::vector<const BeginGroup*> open;
  for (const auto& item : scene_->host().displayList()) {
    if (auto* g = std::get_if<BeginGroup>(&item.content)) {
      open.push_back(g);
    } else if (std::holds_alternative<EndGroup>(item.content)) {
      if (!open.empty()) open.pop_back();
    } else if (within(item.source, root)) {
      std::vector<ProjectiveTransform> out;
      for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->projection) out.push_back(*(*it)->projection);
      return out;
    }
  }
  return {};
}

Transform Found::drawTransform() const {
  auto items = drawn();
  for (const auto* i : items)
    if (!std::holds_alternative<BeginGroup>(i->content) &&
        !std::holds_alternative<EndGroup>(i->content))
      return i->transform;
  return {};
}

// The element of this view or of a view inside it; failing that, the element of the
// nearest view around it (a text inside a button reads as the button).
const AccessibilityElement& Found::element() const {
  const Node& n = node();
  const AccessibilityElement* inside = nullptr;
  const AccessibilityElement* around = nullptr;
  walkAX(scene_->host().accessibilityTree(), [&](const AccessibilityElement& e) {
    if (!e.source) return;
    if (q_.by == Query::By::label && e.label != q_.value) return;
    if (!inside && within(e.source, n)) inside = &e;
    if (within(&n, *e.source)) around = &e;
  });
  if (inside) return *inside;
  if (around) return *around;
  throw std::runtime_error("no accessibility element for " + q_.describe());
}

}  // namespace ui
