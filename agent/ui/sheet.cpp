// Sheets: the modifier that presents one, the exit-command modifier, the hints a sheet's
// content gives, the sheets a presenter shows, and the scene each of them shows.

#include "agent/ui/sheet.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/keyboard.hpp"

namespace ui {

namespace {

// Stored on a view with layoutValue and read back through keyTag as an untyped pointer, so the
// cast in Sheet::sizing() must name the same type as Value here.
struct SizingKey {
  using Value = PresentationSizing;
  static Value defaultValue() { return PresentationSizing::automatic; }
};
struct BackgroundKey {
  using Value = std::optional<Color>;
  static Value defaultValue() { return std::nullopt; }
};

// What a presenter remembers between builds: the sheet it showed, and what to run when
// that sheet goes.
struct SheetMemo {
  // Key of the sheet shown at the last build; empty when none was shown.
  std::optional<std::size_t> shown;
  std::function<void()> onDismiss;
};

class SheetNode final : public ModifierNode {
 public:
  SheetNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
            std::optional<std::size_t> key, Binding<bool> isPresented,
            std::function<View()> content)
      : ModifierNode(id, std::move(env), std::move(c)),
        key_(key),
        isPresented_(std::move(isPresented)),
        content_(std::move(content)) {}
  std::optional<Presentation> presentation() const override {
    // The node stays in the tree while nothing is shown, and then simply reports no presentation.
    if (!key_) return std::nullopt;
    // The content is made anew at each call, not when the node is built. Mixing the key into the
    // id means that going from item 5 to item 9 yields another id, so PresentedSheets::sync builds
    // a fresh Sheet instead of giving the old one new content.
    return Presentation{.anchor = frame_,
                        .content = content_(),
                        .isPresented = isPresented_,
                        .kind = PresentationKind::sheet,
                        .id = internal::combine(id(), *key_),
                        .environment = envPtr()};
  }
  const char* kind() const override { return "sheet"; }

 private:
  std::optional<std::size_t> key_;
  Binding<bool> isPresented_;
  std::function<View()> content_;
};

class ExitCommandNode final : public ModifierNode {
 public:
  ExitCommandNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                  std::function<void()> action)
      : ModifierNode(id, std::move(env), std::move(c)) {
    // Other keys return false and stay available to other handlers; the exit command counts as
    // taken even when the action is empty.
    h_.keyPress = [action = std::move(action)](const KeyPress& k) {
      if (!isExitCommand(k)) return false;
      if (action) action();
      return true;
    };
  }
  // While the environment is disabled no handlers are offered, so this view does not take the exit
  // command.
  const InputHandlers* input() const override { return env().isEnabled ? &h_ : nullptr; }
  const char* kind() const override { return "exitCommand"; }

 private:
  InputHandlers h_;
};

}  // namespace

namespace internal {

ViewModifier sheetErased(std::function<std::optional<std::size_t>()> key,
                         std::function<void()> close, std::function<void()> onDismiss,
                         std::function<View()> content) {
  internal::Wrap present = [key = std::move(key), close = std::move(close),
                            onDismiss = std::move(onDismiss), content = std::move(content)](
                               const internal::BuildScope& s,
                               std::unique_ptr<Node> child) -> std::unique_ptr<Node> {
    internal::Graph::Slot& slot = s.graph().touch(s.id());
    // The memo lives in the graph's slot for this view, so a later build that touches the same
    // slot finds what the previous one showed.
    auto& box = slot.values["sheet"];
    if (!box) box = std::make_shared<SheetMemo>();
    auto memo = std::static_pointer_cast<SheetMemo>(box);
    // Renewed at each build, so that a disappearance later runs the latest callback and not the
    // one from the first build.
    memo->onDismiss = onDismiss;
    const std::optional<std::size_t> now = key();
    // The sheet shown before has gone (closed, or replaced by another item's).
    if (memo->shown && memo->shown != now && onDismiss) s.graph().after(onDismiss);
    // Must come after the comparison above. Once a closed sheet has set this to empty, a later
    // disappearance finds nothing shown and does not run onDismiss a second time.
    memo->shown = now;
    // Covers the presenter itself leaving while its sheet is still shown: no further build would
    // then notice that the sheet has gone.
    slot.onDisappear = [memo] {
      if (memo->shown && memo->onDismiss) memo->onDismiss();
    };
    // Reads the key afresh, whereas the node below keeps the key of this build. Only writing false
    // has an effect; writing true does not say which sheet to show and is ignored.
    Binding<bool> isPresented([key] { return key().has_value(); },
                              [close](bool shown) {
                                if (!shown) close();
                              });
    return std::make_unique<SheetNode>(s.id(), s.env(), std::move(child), now,
                                       std::move(isPresented), content);
  };
  return ViewModifier(
      [present = std::move(present)](const View& v) { return internal::wrap(v, present); });
}

}  // namespace internal

ViewModifier sheet(Binding<bool> isPresented, std::function<void()> onDismiss, View content) {
  // A flag has a single sheet, so its key is the constant 0 and only the change between 0 and
  // empty matters.
  return internal::sheetErased(
      [isPresented]() -> std::optional<std::size_t> {
        return isPresented.get() ? std::optional<std::size_t>(0) : std::nullopt;
      },
      [isPresented] { isPresented.set(false); }, std::move(onDismiss),
      [content] { return content; });
}

ViewModifier onExitCommand(std::function<void()> action) {
  return internal::wrappingWith<ExitCommandNode>(std::move(action));
}

ViewModifier presentationSizing(PresentationSizing sizing) {
  return ViewModifier([sizing](const View& v) { return v.layoutValue<SizingKey>(sizing); });
}

ViewModifier presentationBackground(Color color) {
  return ViewModifier([color](const View& v) { return v.layoutValue<BackgroundKey>(color); });
}

// The window a sheet's views see.
class PresentedSheets::Sheet::Window final : public SheetWindow {
 public:
  explicit Window(Sheet* sheet) : sheet_(sheet) {}
  // Called when the sheet is destroyed. Views or tasks may still hold the shared window, which
  // from then on answers as unattached and ignores requests.
  void detach() { sheet_ = nullptr; }

  std::optional<SheetParent> parent() const override {
    if (!sheet_) return std::nullopt;
    // The presenter's address serves as the window's identity, so sheets of the same presenter
    // report the same parent.
    return SheetParent{reinterpret_cast<std::uintptr_t>(&sheet_->owner_), sheet_->owner_.area_};
  }
  Size contentSize() const override { return sheet_ ? sheet_->size_ : Size{}; }
  void setContentSize(Size size) override {
    if (sheet_) sheet_->resize(size, true);
  }
  Subscription observeParentResize(std::function<void()> f) override {
    // The caller owns the callback and the presenter keeps only a weak reference, so dropping the
    // returned pointer ends the subscription. After detach the caller still gets a pointer, but it
    // is never called.
    auto sub = std::make_shared<std::function<void()>>(std::move(f));
    if (sheet_) sheet_->owner_.resizeObservers_.push_back(sub);
    return sub;
  }
  void post(double delay, std::function<void()> f) override {
    // The work is queued on the presenter, not on the sheet, so it still runs if the sheet closes
    // first. Negative delays count as 0.
    if (sheet_)
      sheet_->owner_.posted_.push_back({sheet_->owner_.now() + std::max(0.0, delay), std::move(f)});
  }

 private:
  Sheet* sheet_;
};

PresentedSheets::Sheet::Sheet(PresentedSheets& owner, const Presentation& p)
    : owner_(owner),
      id_(p.id),
      isPresented_(p.isPresented),
      window_(std::make_shared<Window>(this)) {
  HostOptions o = owner.options_;
  // Replaces the template's environment with the presenter's, so the window has to be set after
  // this line or it would be lost.
  o.environment = p.environment ? *p.environment : EnvironmentValues{};
  o.environment.set<SheetWindowKey>(window_);
  o.size = {0, 0};
  // Building the scene already runs its first update, during which content may call setContentSize
  // while views_ is still null; resize() then only records the size.
  views_ = std::make_unique<Scene>(p.content, o);
  // Views that sized the window while first built did so before they had a host.
  if (sizedByViews_) views_->host().setSize(size_);
  fit();
}

// Detaching comes before the members are destroyed, so views being torn down can no longer reach
// this sheet through the window.
PresentedSheets::Sheet::~Sheet() { window_->detach(); }

Scene& PresentedSheets::Sheet::views() { return *views_; }
ViewHost& PresentedSheets::Sheet::host() { return views_->host(); }
InputRouter& PresentedSheets::Sheet::input() { return views_->input(); }

bool PresentedSheets::Sheet::needsFrame(double now) const {
  return views_->needsUpdate() || views_->host().isAnimating(now);
}

DisplayList PresentedSheets::Sheet::frame(double now) {
  // Input is ticked first, so that state it changes is picked up by the update and appears in this
  // same frame.
  views_->input().tick(now);
  views_->update();
  return views_->host().presentedList(now);
}

void PresentedSheets::Sheet::present(const Presentation& p) {
  isPresented_ = p.isPresented;
  EnvironmentValues env = p.environment ? *p.environment : EnvironmentValues{};
  // The presenter's environment does not carry this sheet's window, so it is added again each time
  // the content is renewed.
  env.set<SheetWindowKey>(window_);
  views_->host().setEnvironment(std::move(env));
  views_->host().setRoot(p.content);
}

PresentationSizing PresentedSheets::Sheet::sizing() const {
  auto* v = static_cast<const PresentationSizing*>(
      views_->host().root().layoutValue(keyTag<SizingKey>()));
  return v ? *v : PresentationSizing::automatic;
}

std::optional<Color> PresentedSheets::Sheet::background() const {
  auto* v = static_cast<const std::optional<Color>*>(
      views_->host().root().layoutValue(keyTag<BackgroundKey>()));
  return v ? *v : std::nullopt;
}

void PresentedSheets::Sheet::resize(Size size, bool byViews) {
  // Recorded before the early return: views that ask for the size the sheet already has still take
  // over its sizing, and fit() leaves it alone from then on.
  sizedByViews_ = sizedByViews_ || byViews;
  if (size == size_) return;
  size_ = size;
  if (views_) views_->host().setSize(size);
  if (owner_.onResize_) owner_.onResize_(id_, size);
}

// Unless its views size the window themselves, a sheet is as large as its content's
// ideal size, in whole points.
void PresentedSheets::Sheet::fit() {
  if (sizedByViews_) return;
  const Size s = views_->host().fittedSize();
  // Rounding up keeps the content from being cut: an ideal size of 300.2 by 180 gives 301 by 180.
  resize({std::ceil(s.width), std::ceil(s.height)}, false);
}

bool PresentedSheets::Sheet::key(const KeyPress& press) {
  // Updated before the key so that it meets the current focus and nested sheets, and again
  // afterwards so that its effects, such as a closed sheet, are in place on return. A nested sheet
  // gets the key alone; what it declines is not offered to the views beneath it.
  views_->update();
  Sheet* inner = views_->sheets().top();
  const bool taken = inner ? inner->key(press) : views_->input().key(press);
  views_->update();
  return taken;
}

PresentedSheets::PresentedSheets(HostOptions options) : options_(std::move(options)) {}

PresentedSheets::~PresentedSheets() = default;

// Without a clock the time stays 0: work posted with no delay still runs, while work with a
// positive delay does not come due.
double PresentedSheets::now() const { return options_.clock ? options_.clock->now() : 0; }

PresentedSheets::Sheet* PresentedSheets::find(std::uint64_t id) {
  for (auto& s : sheets_)
    if (s->id() == id) return s.get();
  return nullptr;
}

void PresentedSheets::sync(const ViewHost& presenter) {
  const Rect area{0, 0, presenter.size().width, presenter.size().height};
  const bool resized = area != area_;
  // Nothing to do when the presenter has neither updated nor changed size since the last call.
  // area_ starts empty, so the first call with a non-empty size counts as resized.
  if (seen_ == presenter.updates() && !resized) return;
  seen_ = presenter.updates();
  // Set before any sheet is built, because a new sheet's content may ask for its parent's area
  // while it is being built.
  area_ = area;
  std::vector<std::unique_ptr<Sheet>> now;
  for (const Presentation& p : presenter.presentations()) {
    if (p.kind != PresentationKind::sheet) continue;
    // Sheets matched earlier in this loop have been moved out and left null pointers behind, hence
    // the test of s before its id.
    auto it = std::find_if(sheets_.begin(), sheets_.end(),
                           [&](const auto& s) { return s && s->id() == p.id; });
    if (it != sheets_.end()) {
      (*it)->present(p);
      now.push_back(std::move(*it));
    } else {
      now.push_back(std::make_unique<Sheet>(*this, p));
    }
  }
  // Sheets that were not carried over are destroyed here. The new order is that of the
  // presentations, which makes the last one top().
  sheets_ = std::move(now);
  if (resized && !sheets_.empty()) {
    // Callbacks run from a copy because one of them may subscribe again and grow resizeObservers_
    // during the loop.
    auto observers = resizeObservers_;
    std::erase_if(resizeObservers_, [](const auto& w) { return w.expired(); });
    for (const auto& w : observers)
      if (auto f = w.lock()) (*f)();
  }
}

bool PresentedSheets::update() {
  bool any = false;
  const double t = now();
  std::vector<Posted> due;
  // Due work is taken out of the queue before it runs, since it may post more. What it posts, even
  // with no delay, waits for the next update().
  for (auto it = posted_.begin(); it != posted_.end();) {
    if (it->due <= t) {
      due.push_back(std::move(*it));
      it = posted_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& d : due) d.work();
  any = !due.empty();
  // Updating one sheet may change state another one shows, so passes repeat until nothing changes.
  // The limit stops views that keep changing from looping forever; needsUpdate() still reports
  // what is left.
  for (int round = 0; round < 4; ++round) {
    bool changed = false;
    for (auto& s : sheets_) {
      if (!s->views_->needsUpdate()) continue;
      s->views_->update();
      // New content may have another ideal size, so the window is fitted after the update and not
      // before.
      s->fit();
      changed = true;
    }
    if (!changed) break;
    any = true;
  }
  return any;
}

bool PresentedSheets::needsUpdate() const {
  const double t = now();
  for (const auto& p : posted_)
    if (p.due <= t) return true;
  for (const auto& s : sheets_)
    if (s->views_->needsUpdate()) return true;
  return false;
}

std::optional<double> PresentedSheets::nextDue() const {
  std::optional<double> due;
  for (const auto& p : posted_)
    if (!due || p.due < *due) due = p.due;
  // Nested sheets keep queues of their own, so their earliest time is asked for at each level.
  for (const auto& s : sheets_)
    if (auto inner = s->views_->sheets().nextDue(); inner && (!due || *inner < *due)) due = inner;
  return due;
}

// The host is declared before the sheets and so is initialised first; only then may the options be
// moved from.
Scene::Scene(View root, HostOptions options)
    : host_(std::move(root), options), sheets_(std::move(options)) {
  update();
}

// The views first; then the sheets they present, which may change the views' state.
void Scene::update() {
  // Each round takes the host, then focus, then the sheets, because a sheet's work can change
  // state the host shows. It ends with the first round that changes nothing, or after eight.
  for (int round = 0; round < 8; ++round) {
    bool changed = false;
    if (host_.needsUpdate()) {
      host_.update();
      changed = true;
    }
    input_.sync();
    sheets_.sync(host_);
    if (sheets_.update()) changed = true;
    if (!changed) break;
  }
}

bool Scene::needsUpdate() const { return host_.needsUpdate() || sheets_.needsUpdate(); }

DisplayList composeSheets(DisplayList out, Size size, PresentedSheets& sheets, ColorScheme scheme,
                          double now) {
  if (sheets.count() == 0) return out;
  Path whole;
  whole.addRect({0, 0, size.width, size.height});
  // Added once, before the loop, so several sheets do not darken the window several times.
  out.push_back({FillItem{whole, RGBA{0, 0, 0, scheme == ColorScheme::dark ? 0.45 : 0.25}}, {}});
  for (std::size_t i = 0; i < sheets.count(); ++i) {
    PresentedSheets::Sheet& sheet = sheets.at(i);
    const Size s = sheet.size();
    // Whole points keep edges sharp: a 301 wide sheet in an 800 wide window starts at 250, not
    // 249.5.
    const Point at{std::round((size.width - s.width) / 2), 0};
    const Transform move = Transform::translation(at.x, at.y);
    Path face;
    face.addRect({0, 0, s.width, s.height});
    const RGBA background =
        sheet.background()
            ? sheet.background()->resolve(scheme)
            : (scheme == ColorScheme::dark ? RGBA{0.16, 0.16, 0.17, 1} : RGBA{1, 1, 1, 1});
    // The shadow's group holds just the background. The content follows in a second group without
    // a shadow, so its items do not cast one.
    out.push_back({BeginGroup{1, std::nullopt, Shadow{RGBA{0, 0, 0, 0.3}, 12, 0, 4}}, move});
    out.push_back({FillItem{face, background}, move});
    out.push_back({EndGroup{}, move});
    out.push_back({BeginGroup{1, face, std::nullopt}, move});
    for (DisplayItem item : sheet.frame(now)) {
      // Items are in the sheet's own coordinates; the move is appended to whatever transform they
      // already have.
      item.transform = item.transform.concatenating(move);
      item.source = nullptr;
      out.push_back(std::move(item));
    }
    out.push_back({EndGroup{}, move});
  }
  return out;
}

}  // namespace ui
