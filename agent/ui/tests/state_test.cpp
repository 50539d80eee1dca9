// State, bindings and models across rebuilds; identity by position and by id; the
// environment in a subtree; lifecycle callbacks and tasks.

#include <gtest/gtest.h>

#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// The count lives in the context's slot, not in the struct, so a freshly made `Counter` finds the
// old count as long as its identity is the same. The title shows the count for the tests to read,
// while the identifier stays fixed as a target for taps.
struct Counter {
  std::string name;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kCount{"count"};
    auto count = ctx.state(kCount, 0);
    // The handle is captured by value, because the action runs after `body` has returned.
    return Button(Text(name + " " + std::to_string(count.get())),
                  [count] { count.set(count.get() + 1); })
        .accessibilityIdentifier(name);
  }
};

TEST(State, SurvivesRebuildsAndFollowsExplicitIds) {
  testkit::Fixture f;
  std::vector<std::string> names{"a", "b"};
  // Reads `names` by reference, so each call builds the tree for the list as it is then. The name
  // itself is the item's identity.
  auto list = [&] {
    return VStack({ForEach(
        names, [](const std::string& n) { return n; },
        [](const std::string& n) { return Counter{n}; })});
  };
  Harness h(list(), f.options({200, 200}));
  h.tap(Query::testId("b"));
  h.tap(Query::testId("b"));
  h.tap(Query::testId("a"));
  EXPECT_TRUE(h.find(Query::text("a 1")));
  EXPECT_TRUE(h.find(Query::text("b 2")));

  // Reordered: each item keeps its own count.
  names = {"b", "a"};
  h.host().setRoot(list());
  EXPECT_TRUE(h.find(Query::text("b 2")));
  EXPECT_TRUE(h.find(Query::text("a 1")));
  EXPECT_LT(h.get(Query::text("b 2")).frame().y, h.get(Query::text("a 1")).frame().y);

  // Removed and added back: a new identity starts afresh.
  names = {"a"};
  h.host().setRoot(list());
  // Builds the tree without b before b returns, and that is what drops its count. Without this
  // step the list lacking b might never be built.
  h.update();
  names = {"a", "b"};
  h.host().setRoot(list());
  EXPECT_TRUE(h.find(Query::text("b 0")));
}

// The counter stays second in the stack throughout, so only the explicit id can tell the two
// builds apart. With id 0 again the count of 1 stays; with id 1 it starts from 0.
TEST(State, PositionalIdentityKeepsStateAndAnIdChangeResetsIt) {
  testkit::Fixture f;
  int version = 0;
  auto make = [&] { return VStack({Text("title"), View(Counter{"c"}).id(version)}); };
  Harness h(make(), f.options({200, 200}));
  h.tap(Query::testId("c"));
  h.host().setRoot(make());
  EXPECT_TRUE(h.find(Query::text("c 1")));
  version = 1;
  h.host().setRoot(make());
  EXPECT_TRUE(h.find(Query::text("c 0")));
}

// The toggle writes through a binding to the same slot that the text reads, so one tap has to
// change both.
struct Parent {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kOn{"on"};
    auto on = ctx.state(kOn, false);
    return VStack({Toggle("Wi-Fi", on.binding()), Text(on.get() ? "connected" : "offline")});
  }
};

TEST(State, ABindingWritesTheParentsState) {
  testkit::Fixture f;
  Harness h(Parent{}, f.options({300, 200}));
  EXPECT_TRUE(h.find(Query::text("offline")));
  h.tap(Query::text("Wi-Fi"));
  EXPECT_TRUE(h.find(Query::text("connected")));
  // The toggle's on state is read out as "1", which checks the control itself and not just the
  // text that follows it.
  EXPECT_EQ(h.get(Query::label("Wi-Fi")).element().value, "1");
}

class Inbox final : public Observable {
 public:
  int unread() const { return unread_; }
  void receive() {
    ++unread_;
    // Comes after the increment, so that whoever is told of the change reads the new count.
    notifyChanged();
  }

 private:
  int unread_ = 0;
};

struct Badge {
  std::shared_ptr<Inbox> inbox;
  View body(Context& ctx) const {
    // Ties this view to the model. The count is not in the context's state, so without this call a
    // change to it would not ask for a rebuild.
    ctx.observe(*inbox);
    return Text(std::to_string(inbox->unread()) + " unread");
  }
};

TEST(State, AnObservedModelRebuildsItsViews) {
  testkit::Fixture f;
  auto inbox = std::make_shared<Inbox>();
  Harness h(Badge{inbox}, f.options({200, 100}));
  // Settled after the first build, so the flag seen next can only come from `receive`. That call
  // merely marks the host; the lookup afterwards sees the rebuilt text with no explicit update.
  EXPECT_FALSE(h.host().needsUpdate());
  inbox->receive();
  EXPECT_TRUE(h.host().needsUpdate());
  EXPECT_TRUE(h.find(Query::text("1 unread")));
}

// The type itself is the key into the environment. Where no enclosing view sets a value, a lookup
// yields `defaultValue`, which is how the plain swatch comes out blue.
struct Accent {
  using Value = Color;
  static Value defaultValue() { return Color::hex(0x0000FF); }
};

struct Swatch {
  std::string id;
  View body(Context& ctx) const {
    return fill(Rectangle(), ctx.environment().get<Accent>())
        .frame(10, 10)
        .accessibilityIdentifier(id);
  }
};

TEST(Environment, OverridesReachOnlyTheirSubtree) {
  testkit::Fixture f;
  // One colour with a light and a dark form. Both texts use this same object, so their different
  // results come from the colour scheme around each of them.
  Color ink = Color::dynamic(Color::hex(0x19171F), Color::hex(0xEDEBF2));
  View v = VStack({Text("outside").foregroundStyle(ink), Swatch{"plain"},
                   VStack({Text("inside").foregroundStyle(ink), Swatch{"accented"}})
                       .environment(&EnvironmentValues::colorScheme, ColorScheme::dark)
                       .environment<Accent>(Color::hex(0xFF0000))});
  Harness h(v, f.options({200, 200}));
  EXPECT_EQ(h.get(Query::text("outside")).textColor()->hex(), "#19171F");
  EXPECT_EQ(h.get(Query::text("inside")).textColor()->hex(), "#EDEBF2");
  EXPECT_EQ(h.get(Query::testId("plain")).fillColor()->hex(), "#0000FF");
  EXPECT_EQ(h.get(Query::testId("accented")).fillColor()->hex(), "#FF0000");
}

TEST(Environment, FontAndLineLimitFlowDownAndTheInnerOneWins) {
  testkit::Fixture f;
  View v =
      VStack({Text("a"), Text("b").font(Font::custom("Nunito-Black", 20))}).font(Font::system(11));
  // The 11-point font set on the stack reaches the text that has none of its own, while the font
  // set directly on the second text takes precedence over it.
  Harness h(v, f.options({200, 200}));
  EXPECT_EQ(h.get(Query::text("a")).font()->size, 11);
  EXPECT_EQ(h.get(Query::text("b")).font()->face, "Nunito-Black");
}

// Holds a plain pointer to the log, so the log must outlive the view and every callback that can
// still run.
struct Lifecycle {
  std::vector<std::string>* log;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kN{"n"};
    auto n = ctx.state(kN, 0);
    // A local copy for the callbacks to capture. Capturing the struct's own member would capture
    // `this`, and the view value need not live as long as they do.
    auto* l = log;
    return Button(Text("n" + std::to_string(n.get())), [n] { n.set(n.get() + 1); })
        .modifier(onAppear([l] { l->push_back("appear"); }))
        .modifier(onDisappear([l] { l->push_back("disappear"); }))
        .modifier(onChange(n.get(),
                           [l](const int& o, const int& v) {
                             l->push_back(std::to_string(o) + "->" + std::to_string(v));
                           }))
        .modifier(task([l](TaskToken t) {
          l->push_back("task");
          // Registered from inside the running task, so the log shows when the host ends the task,
          // separately from the view's disappearing.
          t.onCancel([l] { l->push_back("cancelled"); });
        }));
  }
};

TEST(Lifecycle, AppearChangeAndDisappearRunOnceEach) {
  testkit::Fixture f;
  // Declared before the harness and so destroyed after it, which keeps the pointer valid for
  // callbacks that run while the harness is torn down.
  std::vector<std::string> log;
  bool shown = true;
  auto make = [&] { return VStack({shown ? View(Lifecycle{&log}) : EmptyView()}); };
  Harness h(make(), f.options({200, 200}));
  // The first value of `n` is no change, so `onChange` stays silent here.
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "task"}));
  h.tap(Query::text("n0"));
  // Setting an equal tree again must not repeat the appearance or restart the task; only the tap's
  // 0->1 is added.
  h.host().setRoot(make());
  h.update();
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "task", "0->1"}));
  shown = false;
  h.host().setRoot(make());
  h.update();
  // The task is cancelled before the disappearance is reported. The final check then shows that no
  // identity is still held, though the stack remains as the root.
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "task", "0->1", "cancelled", "disappear"}));
  EXPECT_EQ(h.host().liveIdentities(), 0u);
}

TEST(Lifecycle, ATaskWithAnIdRestartsWhenTheIdChanges) {
  testkit::Fixture f;
  std::vector<std::string> log;
  int id = 1;
  auto make = [&] {
    // The id is copied into `i`, so the cancel callback still names the run it belongs to. By the
    // time it fires `id` is already 2, and a reference would log "stop 2".
    return Text("t").modifier(task(id, [&log, i = id](TaskToken t) {
      log.push_back("start " + std::to_string(i));
      t.onCancel([&log, i] { log.push_back("stop " + std::to_string(i)); });
    }));
  };
  Harness h(make(), f.options({100, 100}));
  // Same id, so the running task is left alone. Only the later change to 2 stops it, and the old
  // run ends before the new one starts.
  h.host().setRoot(make());
  h.update();
  id = 2;
  h.host().setRoot(make());
  h.update();
  EXPECT_EQ(log, (std::vector<std::string>{"start 1", "stop 1", "start 2"}));
}

TEST(Feedback, HapticsAndAnimationsFollowTheirTrigger) {
  testkit::Fixture f;
  bool on = false;
  auto make = [&] {
    return Text("x")
        .modifier(sensoryFeedback(HapticFeedback::selection, on,
                                  [](const bool&, const bool& now) { return now; }))
        .animation(Animation::spring(0.15, 0.85), on);
  };
  Harness h(make(), f.options({100, 100}));
  EXPECT_TRUE(f.haptics.played.empty());
  on = true;
  h.host().setRoot(make());
  h.update();
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
  EXPECT_EQ(h.host().animations(), std::vector<Animation>{Animation::spring(0.15, 0.85)});
  on = false;  // the condition holds only on the way in
  h.host().setRoot(make());
  h.update();
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST(Feedback, AnnouncementsGoToTheAnnouncer) {
  testkit::Fixture f;
  struct Saver {
    View body(Context& ctx) const {
      ctx.announce("Saved");
      return EmptyView();
    }
  };
  Harness h(Saver{}, f.options({100, 100}));
  // The announcement is made in `body`, so one entry also means one build. The assertion guards
  // the indexing below it.
  ASSERT_EQ(f.announcer.announced.size(), 1u);
  EXPECT_EQ(f.announcer.announced[0].first, "Saved");
}

}  // namespace

namespace {

using namespace ui;

struct Elapsed {
  double since;
  View body(Context& ctx) const {
    // Time comes from the host's clock, which the test moves by hand, and the cast drops fractions
    // of a second.
    return Text(std::to_string(static_cast<int>(ctx.clock()->now() - since)) + " s");
  }
};

TEST(Clock, ViewsReadTheHostsClock) {
  testkit::Fixture f;
  Harness h(Elapsed{0}, f.options({100, 100}));
  EXPECT_TRUE(h.find(Query::text("0 s")));
  f.clock.advance(90);
  // The root is set again to have `body` read the clock after the advance.
  h.host().setRoot(Elapsed{0});
  EXPECT_TRUE(h.find(Query::text("90 s")));
}

}  // namespace

namespace {

using namespace ui;

class Draft final : public Observable {
 public:
  std::string text;
  // Changes must go through here to reach observers. Writing to `text` directly would leave the
  // views showing the old draft.
  void set(std::string t) {
    text = std::move(t);
    notifyChanged();
  }
};

struct Editor {
  int* made;
  View body(Context& ctx) const {
    static constexpr ui::ModelKey<Draft> kDraft{"draft"};
    // The factory runs only when this identity has no model yet, and `made` counts those runs.
    // There is no call to `observe` as in `Badge`: asking for the model is enough to be rebuilt on
    // its changes.
    auto draft = ctx.model(kDraft, [m = made] {
      ++*m;
      return std::make_shared<Draft>();
    });
    return Button(Text("draft: " + draft->text), [draft] { draft->set(draft->text + "x"); });
  }
};

TEST(State, AModelIsMadeOncePerIdentityAndObserved) {
  testkit::Fixture f;
  int made = 0;
  Harness h(Editor{&made}, f.options({200, 100}));
  h.tap(Query::text("draft: "));
  h.tap(Query::text("draft: x"));
  EXPECT_TRUE(h.find(Query::text("draft: xx")));
  // Two taps rebuilt the view twice, and each time it got the same draft, which is also why the
  // text grew to "xx".
  EXPECT_EQ(made, 1);
}

}  // namespace

// Keys: what a key may be asked for, one key asked twice, two keys of one name.
namespace {

using namespace ui;

// The first four share a name on purpose: another value type, a second key of the same type, and a
// model key. Being separate objects, they count as different keys.
constexpr StateKey<bool> kFlag{"flag"};
constexpr StateKey<int> kFlagAsNumber{"flag"};
constexpr StateKey<bool> kFlagAgain{"flag"};
constexpr ModelKey<Draft> kFlagAsModel{"flag"};
constexpr StateKey<int> kTaps{"taps"};

// Turns "does this call compile" into a value, so that refused calls can be asserted as well.
// `Key` is written with its reference when a named key is meant, and without it for a temporary.
template <class Key, class Initial>
concept StateAskable = requires(Context& c, Key&& key, Initial initial) {
  c.state(std::forward<Key>(key), initial);
};
static_assert(std::same_as<decltype(std::declval<Context&>().state(kFlag, true)), State<bool>>);
static_assert(StateAskable<const StateKey<double>&, int>, "an initial value converts");
static_assert(!StateAskable<const StateKey<int>&, std::string>, "the key's type is the state's");
static_assert(!StateAskable<const StateKey<int>, int>, "a key made on the fly is refused");
static_assert(!StateAskable<const ModelKey<Draft>&, std::shared_ptr<Draft>>);
// A copy would be a second key with the same name, which one view may not use beside the first.
static_assert(!std::is_copy_constructible_v<StateKey<int>>);

// Asks for the flag, then for another key of the same name, chosen by `second`.
struct TwoKeys {
  int second;
  View body(Context& ctx) const {
    auto flag = ctx.state(kFlag, false);
    // Each branch asks for a different clash with `kFlag`: another type, another object of the
    // same type, and a model. The results are discarded, since asking is what must fail.
    if (second == 0) (void)ctx.state(kFlagAsNumber, 0);
    if (second == 1) (void)ctx.state(kFlagAgain, true);
    if (second == 2) (void)ctx.model(kFlagAsModel, [] { return std::make_shared<Draft>(); });
    return Text(flag.get() ? "on" : "off");
  }
};

TEST(StateKeys, TwoKeysOfOneViewWithOneNameAreRefused) {
  for (int second : {0, 1, 2}) {
    SCOPED_TRACE(second);
    testkit::Fixture f;
    // Construction and update are both inside the check, so it does not matter which of them first
    // runs `body`. Each round has its own fixture, so one failed build cannot affect the next.
    EXPECT_THROW(Harness(TwoKeys{second}, f.options({100, 40})).update(), std::logic_error);
  }
}

// Counts with one handle and shows the count through another of the same key.
struct SameKeyTwice {
  std::string name;
  View body(Context& ctx) const {
    auto counting = ctx.state(kTaps, 0);
    // The slot already exists, so this initial value of 5 is ignored and both handles see 0. Had
    // it been used, the test would find "a 5" and its tap on "a 0" would miss.
    auto shown = ctx.state(kTaps, 5);
    return Button(Text(name + " " + std::to_string(shown.get())),
                  [counting] { counting.set(counting.get() + 1); });
  }
};

TEST(StateKeys, OneKeyAskedTwiceIsOneSlotAndEachViewHasItsOwn) {
  testkit::Fixture f;
  // Both views use the one global key, so only their places in the stack keep their counts apart.
  Harness h(VStack({SameKeyTwice{"a"}, SameKeyTwice{"b"}}), f.options({100, 80}));
  h.tap(Query::text("a 0"));
  EXPECT_TRUE(h.find(Query::text("a 1")));
  EXPECT_TRUE(h.find(Query::text("b 0")));
}

}  // namespace
