#pragma once

// Views are values. A view is one of the primitives below (texts, shapes, stacks,
// controls) or a struct of your own with a body, wrapped by modifiers:
//
//   struct Counter {
//     std::string title;
//     ui::View body(ui::Context& ctx) const {
//       static constexpr ui::StateKey<int> kCount{"count"};
//       auto count = ctx.state(kCount, 0);  // kept per identity across rebuilds
//       return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8}, {
//                  ui::Text(title).font(ui::Font::system(17, ui::FontWeight::bold)),
//                  ui::Button(ui::Text("Tapped " + std::to_string(count.get())),
//                             [count] { count.set(count.get() + 1); }),
//              })
//           .padding(16)
//           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
//     }
//   };
//   ui::View screen = Counter{"Taps"};
//
// A ViewHost (view_host.hpp) builds, lays out and draws a view; the test harness
// (agent/ui/testing/harness.hpp) does the same for tests and finds nodes in the result.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "agent/ui/accessibility.hpp"
#include "agent/ui/alignment.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/state.hpp"

namespace ui {

class View;
class ViewModifier;
class Node;
class Context;
class Transactions;
namespace internal {
class ViewImpl;
class BuildScope;
}  // namespace internal

enum class Edge : unsigned { top = 1, leading = 2, bottom = 4, trailing = 8 };
struct Edges {
  unsigned bits = 15;
  static Edges all() { return {15}; }
  static Edges horizontal() { return {2 | 8}; }
  static Edges vertical() { return {1 | 4}; }
  static Edges only(Edge e) { return {static_cast<unsigned>(e)}; }
};

// How a value animates when it changes: a timing curve over a duration, or a spring
// by its response (the period of its swing, seconds) and damping fraction (1 stops
// without overshoot), after a delay. motion.hpp samples them. A custom timing curve is
// the cubic Bézier from (0, 0) to (1, 1) through its two control points.
struct Animation {
  enum class Curve { linear, easeIn, easeOut, easeInOut, spring, timingCurve };
  Curve curve = Curve::easeInOut;
  double duration = 0.35;  // curves
  double response = 0.5;   // springs
  double dampingFraction = 0.825;
  double blendDuration = 0;
  double delay = 0;
  Point control1{0, 0}, control2{1, 1};  // timingCurve
  friend bool operator==(const Animation&, const Animation&) = default;
  static Animation easeOut(double d) { return {Curve::easeOut, d}; }
  static Animation easeIn(double d) { return {Curve::easeIn, d}; }
  static Animation easeInOut(double d) { return {Curve::easeInOut, d}; }
  static Animation linear(double d) { return {Curve::linear, d}; }
  static Animation timingCurve(double x1, double y1, double x2, double y2, double d) {
    Animation a{Curve::timingCurve, d};
    a.control1 = {x1, y1};
    a.control2 = {x2, y2};
    return a;
  }
  static Animation spring(double response, double damping, double blend = 0) {
    return {Curve::spring, 0, response, damping, blend};
  }
  Animation delayed(double seconds) const {
    Animation a = *this;
    a.delay += seconds;
    return a;
  }
  // Plays the curve `repeats` times (0: for ever), every other time backwards when it
  // autoreverses; the value rests at the end once the repeats are over.
  int repeats = 1;
  bool autoreverses = false;
  Animation repeatCount(int count, bool reverses = true) const {
    Animation a = *this;
    a.repeats = count < 1 ? 1 : count;
    a.autoreverses = reverses;
    return a;
  }
  Animation repeatForever(bool reverses = true) const {
    Animation a = *this;
    a.repeats = 0;
    a.autoreverses = reverses;
    return a;
  }
};

// How views come and go when an animated change inserts or removes them: faded,
// scaled from a point, moved in from an edge, or shifted.
struct Transition {
  enum class Kind { identity, opacity, scale, move, offset };
  Kind kind = Kind::opacity;
  double scale = 0;  // scale: the size it grows from, as a fraction
  UnitPoint anchor = UnitPoint::center();
  Edge edge = Edge::bottom;  // move
  double dx = 0, dy = 0;     // offset
  friend bool operator==(const Transition&, const Transition&) = default;
  static Transition identity() { return {Kind::identity}; }
  static Transition opacity() { return {Kind::opacity}; }
  static Transition scaled(double from = 0, UnitPoint anchor = UnitPoint::center()) {
    return {Kind::scale, from, anchor};
  }
  static Transition offset(double x, double y) {
    return {Kind::offset, 0, UnitPoint::center(), Edge::bottom, x, y};
  }
  static Transition move(Edge edge) { return {Kind::move, 0, UnitPoint::center(), edge}; }
  // Also fades (the opacity transition together with this one's geometry).
  bool fades = false;
  // Both at once: a geometric transition with the opacity one, as scaled(0.4) with
  // opacity(). Two geometric ones do not combine (std::invalid_argument).
  Transition combined(const Transition& other) const;
  // One way in and another way out (motion.cpp): `insertion` as the view comes, `removal`
  // as it goes; and the one that pushes it in from `edge`, fading in, and out towards the
  // opposite edge, fading out.
  static Transition asymmetric(const Transition& insertion, const Transition& removal);
  static Transition push(Edge from);
  std::shared_ptr<const Transition> removal{};  // set by asymmetric: how it goes
  const Transition& removing() const { return removal ? *removal : *this; }
};

// A value compared across rebuilds by onChange, sensoryFeedback and animation.
struct ErasedValue {
  std::shared_ptr<const void> value;
  bool (*equal)(const void*, const void*) = nullptr;
  template <class V>
  static ErasedValue of(const V& v) {
    return {std::make_shared<const V>(v), [](const void* a, const void* b) {
              return *static_cast<const V*>(a) == *static_cast<const V*>(b);
            }};
  }
};

// The axes a fixedSize modifier fixes at the content's ideal size; both unless named:
//   text.fixedSize({.horizontal = false})   // wraps across, takes its ideal height
struct FixedAxes {
  bool horizontal = true;
  bool vertical = true;
};

struct FlexFrame {
  std::optional<double> minWidth{}, idealWidth{}, maxWidth{};
  std::optional<double> minHeight{}, idealHeight{}, maxHeight{};
  Alignment alignment = Alignment::center();
};

// Gestures that views ask for (input.hpp routes them).
struct DragValue {
  Point startLocation;
  Point location;
  Point translation;
  // How fast the pointer moved over its last moves (points per second), and where it
  // would come to rest carrying on at that speed (predictedDragEnd, scrolling.hpp).
  Point velocity{};
  Point predictedEndLocation{};
  Point predictedEndTranslation{};
};
struct DragGesture {
  double minimumDistance = 10;
  std::function<void(const DragValue&)> onChanged;
  std::function<void(const DragValue&)> onEnded;
  // A drag that ends without a release (the window lost the pointer or the focus, or the
  // view went away) hears this instead of onEnded.
  std::function<void()> onCancelled{};
};
struct LongPressGesture {
  double minimumDuration = 0.5;
  double maximumDistance = 10;
  std::function<void()> perform;
  // Told true when the press starts, false when it ends: released, moved further than
  // maximumDistance, or succeeded (then before perform runs).
  std::function<void(bool)> pressing{};
};
struct ButtonConfiguration {
  const View& label;
  bool isPressed = false;
};
using ButtonStyle = std::function<View(const ButtonConfiguration&)>;

struct ToggleConfiguration {
  const View& label;
  Binding<bool> isOn;
};
using ToggleStyle = std::function<View(const ToggleConfiguration&)>;

class View {
 public:
  View();             // draws nothing and takes no space
  View(Color color);  // fills the space offered  NOLINT(google-explicit-constructor)
  template <class T>
  requires requires(const T& t, Context& c) {
    { t.body(c) } -> std::convertible_to<View>;
  }
  View(T value);  // NOLINT(google-explicit-constructor): a view of your own
  explicit View(std::shared_ptr<const internal::ViewImpl> impl) : impl_(std::move(impl)) {}
  const internal::ViewImpl& impl() const { return *impl_; }

  // Layout.
  View padding(double length = 16) const;
  View padding(EdgeInsets insets) const;
  View padding(Edges edges, double length = 16) const;
  View frame(std::optional<double> width, std::optional<double> height,
             Alignment alignment = Alignment::center()) const;
  View frame(const FlexFrame& flex) const;
  View fixedSize(FixedAxes axes = {}) const;
  View layoutPriority(double priority) const;
  View offset(double x, double y) const;
  View zIndex(double z) const;
  View alignmentGuide(HorizontalAlignment g, std::function<double(const ViewDimensions&)> f) const;
  View alignmentGuide(VerticalAlignment g, std::function<double(const ViewDimensions&)> f) const;
  View overlay(View content, Alignment alignment = Alignment::center()) const;
  View background(View content, Alignment alignment = Alignment::center()) const;
  template <class Key>
  View layoutValue(typename Key::Value v) const {
    return layoutValueErased(keyTag<Key>(),
                             std::make_shared<const typename Key::Value>(std::move(v)));
  }

  // Drawing.
  View foregroundStyle(ShapeStyle style) const;
  View tint(Color color) const;
  View font(Font font) const;
  View lineLimit(std::optional<int> lines) const;
  View multilineTextAlignment(TextAlignment a) const;
  View truncationMode(TruncationMode m) const;
  View fontWeight(FontWeight weight) const;  // also for fonts set inside
  View bold() const { return fontWeight(FontWeight::bold); }
  View tracking(double points) const;
  View lineSpacing(double points) const;
  View textCase(std::optional<TextCase> textCase) const;
  View monospacedDigit() const;
  // Keeps the reader's text size within [lowest, highest] for this view and the views
  // inside it, such as a layout that has no room to grow further.
  View textScaleRange(double lowest, double highest) const;
  View opacity(double value) const;
  View clipShape(Shape shape) const;
  View clipped() const;
  View shadow(Color color, double radius, double x = 0, double y = 0) const;
  View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center()) const;
  View rotationEffect(double radians, UnitPoint anchor = UnitPoint::center()) const;
  View hidden() const;  // keeps its space, draws nothing, hidden from assistive technologies
  View disabled(bool disabled = true) const;
  View allowsHitTesting(bool enabled) const;
  // Pointers hit this view inside `shape` (in its frame) rather than anywhere in its frame.
  View contentShape(Shape shape) const;
  // How this view enters and leaves when an animated change inserts or removes it.
  View transition(Transition t) const;

  // Input (input.hpp).
  View onHover(std::function<void(bool)> f) const;
  View onTapGesture(std::function<void()> f) const;
  View gesture(DragGesture drag) const;
  View onLongPressGesture(LongPressGesture press) const;
  View buttonStyle(ButtonStyle style) const;
  View toggleStyle(ToggleStyle style) const;

  // Environment.
  template <class M>
  View environment(M EnvironmentValues::*field, M value) const {
    return transformEnvironment([field, value](EnvironmentValues& e) { e.*field = value; });
  }
  template <class Key>
  View environment(typename Key::Value value) const {
    return transformEnvironment([value](EnvironmentValues& e) { e.set<Key>(value); });
  }
  View transformEnvironment(std::function<void(EnvironmentValues&)> f) const;

  // Identity.
  template <class Id>
  View id(const Id& value) const {
    return idErased(std::hash<Id>{}(value));
  }
  // Changes of `value` animate with `animation` (recorded for the motion back end).
  template <class V>
  View animation(std::optional<Animation> animation, const V& value) const {
    return animationErased(animation, ErasedValue::of(value));
  }

  // Accessibility.
  View accessibilityLabel(std::string label) const;
  View accessibilityValue(std::string value) const;
  View accessibilityHint(std::string hint) const;
  View accessibilityIdentifier(std::string id) const;  // also the harness's test id
  View accessibilityAddTraits(AccessibilityTrait traits) const;
  View accessibilityRemoveTraits(AccessibilityTrait traits) const;
  View accessibilityHidden(bool hidden = true) const;
  View accessibilityElement(
      AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore) const;
  View accessibilityRepresentation(View representation) const;
  View accessibilityAction(std::string name, std::function<void()> action) const;

  // A modifier declared outside this header (ViewModifier, below).
  View modifier(const ViewModifier& m) const;

 private:
  View layoutValueErased(const void* key, std::shared_ptr<const void> value) const;
  View idErased(std::size_t hash) const;
  View animationErased(std::optional<Animation> a, ErasedValue v) const;

  std::shared_ptr<const internal::ViewImpl> impl_;
};

// What a view's body may ask of the layer while it is built.
class Context {
 public:
  explicit Context(internal::BuildScope& scope) : scope_(scope) {}
  const EnvironmentValues& environment() const;

  // State kept for this view's identity, made from `initial` the first time. Throws
  // std::logic_error when another key of this view has asked for the same name.
  template <class T>
  State<T> state(const StateKey<T>& key, std::type_identity_t<T> initial) {
    std::shared_ptr<void>& slot = stateSlot(key.name(), &key);
    if (!slot)
      slot = std::make_shared<detail::StateBox<T>>(
          detail::StateBox<T>{std::move(initial), invalidator()});
    return State<T>(std::static_pointer_cast<detail::StateBox<T>>(slot));
  }
  // A key is its one declaration: a temporary would be a new key on every build.
  template <class T>
  void state(const StateKey<T>&& key, std::type_identity_t<T> initial) = delete;
  // A model owned by this view's identity, made by `make` (returning a shared_ptr<T>) the
  // first time, and observed:
  //   static constexpr ui::ModelKey<Draft> kDraft{"draft"};
  //   auto draft = ctx.model(kDraft, [] { return std::make_shared<Draft>(); });
  template <class T, class Make>
  std::shared_ptr<T> model(const ModelKey<T>& key, Make make) {
    static_assert(std::is_base_of_v<Observable, T>, "a model announces its changes");
    std::shared_ptr<void>& slot = stateSlot(key.name(), &key);
    if (!slot) slot = std::shared_ptr<T>(make());
    auto m = std::static_pointer_cast<T>(slot);
    observe(*m);
    return m;
  }
  template <class T, class Make>
  void model(const ModelKey<T>&& key, Make make) = delete;
  // Rebuild this view whenever the model announces a change.
  void observe(Observable& model);
  void announce(const std::string& text,
                AnnouncementPriority priority = AnnouncementPriority::normal);
  const MotionClock* clock() const;
  // The host's transactions, for actions that animate their changes.
  std::shared_ptr<Transactions> transactions() const;
  // The feedback devices, for actions to capture (null when the host has none).
  HapticPlayer* haptics() const;
  SoundPlayer* sounds() const;

 private:
  // The slot of `name`, which `key` claims for its own.
  std::shared_ptr<void>& stateSlot(std::string_view name, const void* key);
  std::shared_ptr<Invalidator> invalidator() const;
  internal::BuildScope& scope_;
};

// A text whose parts differ in font or colour:
//
//   ui::Text(ui::AttributedText()
//                .append("3 ", {.font = ui::Font::custom("Nunito-Black", 20)})
//                .append("days clean", {.color = ui::Color::hex(0x7DB82F)}))
//
// Parts without a font or colour take the view's own; a part may be set in italic or
// underlined ({.italic = true, .underline = true}).
struct TextAttributes {
  std::optional<Font> font{};
  std::optional<Color> color{};
  bool italic = false;                    // the part's font, or the view's, in italic
  bool underline = false;                 // a single line under the part
  std::optional<Color> underlineColor{};  // the line's colour, else the text's
  std::optional<Color> background{};      // a colour behind the part's glyphs
  bool monospacedDigits = false;          // digits of one width in the part
  std::string language{};                 // a BCP 47 tag the part is written in
  // An address the part links to, tinted (the tint, unless the part has a colour); the
  // caller's open action takes it.
  std::string link{};
};
struct AttributedText {
  struct Part {
    std::string text;
    TextAttributes attributes;
  };
  std::vector<Part> parts;
  AttributedText& append(std::string text, TextAttributes attributes = {}) {
    parts.push_back({std::move(text), std::move(attributes)});
    return *this;
  }
  std::string plain() const;
};

// Primitives.
View EmptyView();
View Text(std::string text);
View Text(AttributedText text);
View Symbol(std::string name);                            // a named symbol, sized by the font
View Image(std::string name, Size naturalSize);           // a named image at its own size
View ResizableImage(std::string name, Size naturalSize);  // stretched to its frame
View fill(Shape shape, ShapeStyle style);
View stroke(Shape shape, ShapeStyle style, StrokeStyle stroke = {});
// A stroke drawn along the inside of the shape's edge, so it stays within the frame.
View strokeBorder(Shape shape, ShapeStyle style, double lineWidth = 1);
View Spacer(std::optional<double> minLength = std::nullopt);

// Stack spacing, when absent, is the default between the kinds of views beside each other.
struct HStackOptions {
  VerticalAlignment alignment = VerticalAlignment::center();
  std::optional<double> spacing{};
};
struct VStackOptions {
  HorizontalAlignment alignment = HorizontalAlignment::center();
  std::optional<double> spacing{};
};
View HStack(HStackOptions options, std::vector<View> children);
View VStack(VStackOptions options, std::vector<View> children);
inline View HStack(std::vector<View> children) { return HStack({}, std::move(children)); }
inline View VStack(std::vector<View> children) { return VStack({}, std::move(children)); }
View ZStack(Alignment alignment, std::vector<View> children);
inline View ZStack(std::vector<View> children) {
  return ZStack(Alignment::center(), std::move(children));
}
// Children that count as their parent's own (inside a stack, each is a stack child).
View Group(std::vector<View> children);

// One child per item, each identified by its id rather than its position, so state
// follows an item when the list is reordered.
View ForEachErased(std::vector<std::pair<std::size_t, View>> items);
template <class Items, class IdOf, class Make>
View ForEach(const Items& items, IdOf idOf, Make make) {
  std::vector<std::pair<std::size_t, View>> out;
  for (const auto& item : items) {
    auto id = idOf(item);
    out.emplace_back(std::hash<decltype(id)>{}(id), View(make(item)));
  }
  return ForEachErased(std::move(out));
}

// Scrolls its content along `axis`; the content is offered unlimited length that way.
View ScrollView(View content, Axis axis = Axis::vertical);

// A rectangle a view published (anchorPreference, preferences.hpp), kept in the window's
// coordinates until a reader resolves it in its own: proxy[anchor].
struct RectAnchor {
  Rect inRoot{};
  friend bool operator==(const RectAnchor&, const RectAnchor&) = default;
};
struct GeometryProxy {
  Size size{};
  Rect frameInRoot{};
  const Node* node = nullptr;  // the view measured, for frames in named spaces
  // Its frame in the coordinate space named `space` around it (coordinate_spaces.hpp), or
  // in the window's when no view around it has that name.
  Rect frame(std::string_view space) const;
  // A published rectangle in this view's own coordinates.
  Rect operator[](const RectAnchor& a) const;
};
// Takes all the space offered and builds its content knowing that size.
View GeometryReader(std::function<View(const GeometryProxy&)> content);

// Shows the first child whose ideal size fits the space offered along `axes`, or the
// last child when none fits.
struct FitAxes {
  bool horizontal = true;
  bool vertical = true;
};
View ViewThatFits(std::vector<View> children, FitAxes axes = {});

struct GridOptions {
  Alignment alignment = Alignment::center();
  std::optional<double> horizontalSpacing{};
  std::optional<double> verticalSpacing{};
};
// Rows of cells; a column is as wide as its widest cell, a row as tall as its tallest.
View Grid(GridOptions options, std::vector<std::vector<View>> rows);

// Controls.
View Button(View label, std::function<void()> action);
View Button(std::string title, std::function<void()> action);
View Toggle(View label, Binding<bool> isOn);
View Toggle(std::string title, Binding<bool> isOn);

// A modifier declared in a header of its own rather than as a member of View: those of the
// window and of presentation (toolbar.hpp, presentation.hpp, keyboard.hpp, lifecycle.hpp)
// are functions returning one, so that adding such a modifier rebuilds only the files that
// use it. It is applied in a chain like any other:
//
//   content.padding(16)
//       .modifier(ui::navigationSubtitle("3 rules"))
//       .modifier(ui::onAppear([model] { model->load(); }))
class ViewModifier {
 public:
  explicit ViewModifier(std::function<View(const View&)> apply) : apply_(std::move(apply)) {}
  View operator()(const View& content) const { return apply_(content); }

 private:
  std::function<View(const View&)> apply_;
};

inline View View::modifier(const ViewModifier& m) const { return m(*this); }

// Implementation of the template constructor.
namespace internal {
View makeCustom(std::size_t typeHash, std::function<View(Context&)> body);
}

template <class T>
requires requires(const T& t, Context& c) {
  { t.body(c) } -> std::convertible_to<View>;
}
View::View(T value)
    : View(internal::makeCustom(typeid(T).hash_code(),
                                [v = std::move(value)](Context& c) -> View { return v.body(c); })) {
}

}  // namespace ui
