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
//
// Found values look their node up again on every read, so they stay valid across rebuilds.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/sheet.hpp"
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

class Harness;

class Found {
 public:
  Found(Harness& h, Query q) : h_(&h), q_(std::move(q)) {}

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
  // The accessibility element this view gives (throws if none).
  const AccessibilityElement& element() const;

 private:
  Harness* h_;
  Query q_;
};

class Harness {
 public:
  Harness(View root, HostOptions options);

  ViewHost& host() { return host_; }
  // Brings the output up to date after state changes; queries call it themselves.
  void update();
  bool needsUpdate() const;

  // The sheets the views present now, each with views of its own (sheet.hpp).
  PresentedSheets& sheets() {
    update();
    return sheets_;
  }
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
  InputRouter& input() { return input_; }
  // The pasteboard the views see unless the options gave them one.
  InMemoryPasteboard& pasteboard() { return pasteboard_; }

  const Node* resolve(const Query& q);

 private:
  HostOptions& withPasteboard(HostOptions& options);

  InMemoryPasteboard pasteboard_;
  ViewHost host_;
  PresentedSheets sheets_;
  InputRouter input_{host_};
};

}  // namespace ui
