#pragma once

// Lays out a view for a test and reads what it shows:
//
//   ui::testkit::Fixture f;  // agent/ui/testing: fixed text metrics, recorders, a manual clock
//   ui::Harness h(Card{...}, f.options({300, 400}));
//   ui::Found title = h.get(ui::Query::text("Settings"));
//   EXPECT_EQ(title.frame(), ui::Rect(16, 16, 64, 20));
//   EXPECT_EQ(title.textColor()->hex(), "#19171F");
//   h.tap(ui::Query::label("Save"));                 // runs the button, rebuilds
//   EXPECT_TRUE(h.get(ui::Query::label("Wi-Fi")).element().hasTrait(ui::AccessibilityTrait::toggle));
//   h.sheets().at(0).views().tap(ui::Query::label("Done"));  // a presented sheet's views
//
// Found values look their node up again on every read, so they stay valid across rebuilds
// for as long as the scene they were found in.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/sheet.hpp"
#include "agent/ui/testing/in_memory_pasteboard.hpp"
#include "agent/ui/view_host.hpp"

namespace ui {

struct Query {
  enum class By { text, label, testId, kind };
  By by;
  std::string value;
  std::size_t index = 0;  // the n-th match in tree order
  static Query text(std::string s, std::size_t n = 0) { return {By::text, std::move(s), n}; }
  static Query label(std::string s, std::size_t n = 0) { return {By::label, std::move(s), n}; }
  static Query testId(std::string s, std::size_t n = 0) { return {By::testId, std::move(s), n}; }
  static Query kind(std::string s, std::size_t n = 0) { return {By::kind, std::move(s), n}; }
  std::string describe() const;
};

class Found {
 public:
  Found(Scene& scene, Query q) : scene_(&scene), q_(std::move(q)) {}

  const Node& node() const;
  Rect frame() const;
  std::string_view kind() const;
  // Texts drawn within this view: each line as shown (truncated lines end in "…").
  std::vector<std::string> linesShown() const;
  // The first text drawn within this view.
  std::optional<Font> font() const;
  std::optional<RGBA> textColor() const;
  // The first fill or stroke drawn within this view.
  std::optional<Paint> fill() const;
  std::optional<RGBA> fillColor() const;
  std::optional<StrokeItem> stroke() const;
  // Items drawn by this view and the views inside it.
  std::vector<const DisplayItem*> drawn() const;
  // Combined opacity of the groups around this view's first drawing.
  double opacity() const;
  // Where its first drawing lands: the transform of offsets, scales and rotations.
  Transform drawTransform() const;
  // The turns in depth around its first drawing, innermost first, as maps of screen points.
  std::vector<ProjectiveTransform> projections() const;
  // The accessibility element this view gives (throws if none).
  const AccessibilityElement& element() const;

 private:
  Scene* scene_;
  Query q_;
};

class Harness;

// A sheet the harness's views present, with a harness over the sheet's own views.
class HarnessSheet {
 public:
  explicit HarnessSheet(PresentedSheets::Sheet& sheet);
  ~HarnessSheet();
  HarnessSheet(const HarnessSheet&) = delete;
  HarnessSheet& operator=(const HarnessSheet&) = delete;

  PresentedSheets::Sheet& sheet() { return *sheet_; }
  Harness& views() { return *views_; }
  std::uint64_t id() const { return sheet_->id(); }
  Size size() const { return sheet_->size(); }
  PresentationSizing sizing() const { return sheet_->sizing(); }
  std::optional<Color> background() const { return sheet_->background(); }
  bool key(const KeyPress& press) { return sheet_->key(press); }
  void dismiss() const { sheet_->dismiss(); }

 private:
  friend class HarnessSheets;
  PresentedSheets::Sheet* sheet_;
  std::unique_ptr<Harness> views_;
};

// The sheets a harness's views present now, oldest first. A sheet keeps its entry for as
// long as it is shown.
class HarnessSheets {
 public:
  std::size_t count() const { return shown_.size(); }
  HarnessSheet& at(std::size_t i) { return *shown_.at(i); }
  // Brings the entries in line with `sheets`.
  void sync(PresentedSheets& sheets);

 private:
  std::vector<std::unique_ptr<HarnessSheet>> shown_;
};

class Harness {
 public:
  // Builds `root` into a scene of the harness's own; its views get the harness's
  // pasteboard unless the options give one.
  Harness(View root, HostOptions options);
  // Reads and works a scene kept elsewhere, such as the views of a presented sheet. The
  // scene must outlive the harness and what it finds.
  explicit Harness(Scene& scene) : scene_(&scene) {}

  Scene& scene() { return *scene_; }
  ViewHost& host() { return scene_->host(); }
  // Brings the output up to date after state changes; queries call it themselves.
  void update() { scene_->update(); }
  bool needsUpdate() const { return scene_->needsUpdate(); }

  // The sheets the views present now, each with views of its own (sheet.hpp).
  HarnessSheets& sheets();
  // Where the window's scene stands, as a window host would set it.
  void setScenePhase(ScenePhase phase);

  std::optional<Found> find(const Query& q);
  // Like find, but throws std::runtime_error naming the query when nothing matches.
  Found get(const Query& q);
  std::size_t count(const Query& q);

  const DisplayList& displayList();
  const AccessibilityElement& accessibilityTree();

  // Input reaching the view a query finds.
  bool tap(const Query& q);
  void press(const Query& q);
  void release(const Query& q);
  void scroll(const Query& q, double offset);
  // Runs the accessibility element's default action, or the named one.
  void activate(const Query& q, const std::string& action = {});
  // A primary click at the middle of the view a query finds, through the input router,
  // so that focus moves as a person's click moves it.
  void click(const Query& q);
  // Keys to the focused view (then shortcuts); whether a view took the key.
  bool key(const KeyPress& press);
  // Types `text` into the focused view, a key per character.
  void type(std::string_view text);
  InputRouter& input() { return scene_->input(); }
  // The pasteboard the views of the harness's own scene see unless the options gave
  // them one.
  InMemoryPasteboard& pasteboard() { return *pasteboard_; }

  const Node* resolve(const Query& q);

 private:
  HostOptions& withPasteboard(HostOptions& options);

  // On the heap, as the scene is, so that a harness may be moved (as a fixture returns one)
  // while its views point at them.
  std::unique_ptr<InMemoryPasteboard> pasteboard_ = std::make_unique<InMemoryPasteboard>();
  std::unique_ptr<Scene> owned_;
  Scene* scene_;
  HarnessSheets sheets_;
};

}  // namespace ui
