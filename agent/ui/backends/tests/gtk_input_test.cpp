// The GTK host's input beyond clicks and typing, on the private X server: the cursor the
// views ask for (read back from the server), keys let go and held, Ctrl with the wheel as
// magnification, Ctrl with a click as a secondary click, and a file dropped from another
// GTK window; hover after a scroll the owner asks for; a click through a layer's empty part, a drag
// whose view is built afresh under it, and a click that places a field's caret.

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/drops.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_field.hpp"

namespace ui::backends::xtest {
namespace {

// Drives a GTK window through a simulated person and checks what the views inside it hear. A test
// typically opens its view with show(), which keeps the window's id in id_ and returns its frame;
// adding that frame's origin to a point in the window gives the screen position the person needs.
// Input reaches the views only as the event loop is pumped, so pumpUntil() follows an action whose
// effect can be waited for, and a short runFor() one that should have no effect. Handlers write
// into locals or shared pointers of the test, which are compared at the end. Call show() before
// focus(), since focus() reads id_.
class GtkInputTest : public GtkHostTest {
 protected:
  // Opens `root` in a 300x200 window, waits until it is shown, and gives its frame.
  Rect show(View root) {
    id_ = windows_->open(std::move(root), {.title = "input", .size = {300, 200}});
    waitUntilShown();
    return windows_->frame(id_);
  }
  // Clicks the window and waits until it has the keyboard.
  void focus(Person& person, Rect at) {
    // The click lands five points inside the lower right corner, at (295, 195) in a 300x200
    // window. It is a real click and reaches the view there, so a test that records clicks, drags
    // or hovering has to clear or replace what this one caused.
    person.click({at.x + at.width - 5, at.y + at.height - 5});
    const auto phase = [&] { return windows_->views(id_)->environment().scenePhase; };
    pumpUntil([&] { return phase() == ScenePhase::active; });
    // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(phase(), ScenePhase::active);
  }
  // Picks up what a drag source 100 points wide at (500, 20) offers in its window, carries
  // it in steps (the two windows talk between them) to `to` and lets it go there once
  // `targeted` holds.
  template <class Targeted>
  void carryDrop(Person& person, Point to, Targeted targeted) {
    // This is the middle of the source window, 100 points square with its corner at (500, 20). The
    // numbers have to agree with the size and position DragSource gives its window.
    person.moveTo({550, 70});
    windows_->runFor(0.1);
    person.press(1);
    // GTK starts a drag only after the pointer has moved some way with the button down, and the
    // target hears of it through messages, hence many small moves with the loop run between them.
    // For a target at x = 250 the steps go to 520, 490 and so on, and the tenth is exactly 250.
    for (int step = 1; step <= 10; ++step) {
      person.moveTo({550 + (to.x - 550) * step / 10, 70 + (to.y - 70) * step / 10});
      windows_->runFor(0.05);
    }
    // Letting go before the target has answered would end the drag without a drop. The outcome of
    // the wait is not checked here, so callers assert on what was dropped.
    pumpUntil(targeted, 5);
    person.release(1);
  }
  WindowId id_ = 0;
};

TEST_F(GtkInputTest, TheCursorIsThePointerStyleOfTheViewUnderThePointer) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  // Without spacing the halves meet at x = 150, so 40 and 60 fall in the left one and 220 in the
  // right one.
  const Rect at = show(HStack(
      {.spacing = 0},
      {View(Color::hex(0x336699))
           .frame(150, 200)
           .modifier(pointerStyle(PointerStyle::columnResize)),
       View(Color::hex(0x993366)).frame(150, 200).modifier(pointerStyle(PointerStyle::grabIdle))}));
  const struct {
    Point inWindow;
    // The name the X server reports for the cursor, not the PointerStyle value. The third case
    // goes back to the left half, so the cursor has to change on a return as well as on a first
    // visit.
    const char* cursor;
  } cases[] = {{{40, 100}, "col-resize"}, {{220, 100}, "grab"}, {{60, 120}, "col-resize"}};
  for (const auto& c : cases) {
    person.moveTo({at.x + c.inWindow.x, at.y + c.inWindow.y});
    pumpUntil([&] { return cursorOnScreen(server_->display()) == c.cursor; });
    EXPECT_EQ(cursorOnScreen(server_->display()), c.cursor) << c.inWindow.x;
  }
  // The views change the look they ask for under the resting pointer.
  windows_->views(id_)->setRoot(
      View(Color::hex(0x336699)).frame(300, 200).modifier(pointerStyle(PointerStyle::grabActive)));
  // The pointer still rests at (60, 120) from the last case, so no motion event can bring about
  // this change; it has to come from replacing the root.
  pumpUntil([&] { return cursorOnScreen(server_->display()) == "grabbing"; });
  EXPECT_EQ(cursorOnScreen(server_->display()), "grabbing");
}

TEST_F(GtkInputTest, KeysGoDownRepeatWhileHeldAndGoUp) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<KeyPhase> heard;
  const Rect at = show(View(Color::hex(0x336699))
                           .frame(300, 200)
                           .modifier(focusable())
                           .modifier(onKeyPress({" "}, KeyPhases::all(), [&](const KeyPress& k) {
                             heard.push_back(k.phase);
                             return true;
                           })));
  focus(person, at);
  // The server repeats a held key as presses without releases between.
  person.keyDown(XK_space);
  // Three entries mean the press and at least two repeats, so the key is held until the server's
  // own repeating has shown itself.
  pumpUntil([&] { return heard.size() >= 3; });
  person.keyUp(XK_space);
  // The emptiness test comes first because back() on an empty vector is undefined.
  pumpUntil([&] { return !heard.empty() && heard.back() == KeyPhase::up; });
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard.front(), KeyPhase::down);
  EXPECT_EQ(heard.back(), KeyPhase::up);
  // Everything between the first and the last entry has to be a repeat. With four entries that
  // checks indices 1 and 2; a stray up or a second down in the middle fails.
  for (std::size_t i = 1; i + 1 < heard.size(); ++i) EXPECT_EQ(heard[i], KeyPhase::repeat) << i;
}

TEST_F(GtkInputTest, CtrlWithTheWheelMagnifiesAboutThePointerUntilCtrlGoesUp) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> heard;
  UnitPoint anchor;
  const auto log = [&](const char* what) {
    // `what` is captured by value because it is a parameter of the outer lambda and is gone once
    // that returns; `heard` and `anchor` belong to the test and can be held by reference.
    return [&, what](const MagnifyValue& v) {
      char text[32];
      // Two decimals make the comparison exact although the magnification is a floating-point
      // product.
      std::snprintf(text, sizeof text, "%s %.2f", what, v.magnification);
      heard.emplace_back(text);
      anchor = v.startAnchor;
    };
  };
  const Rect at =
      show(View(Color::hex(0x336699))
               .frame(300, 200)
               .modifier(magnifyGesture({.onChanged = log("changed"), .onEnded = log("ended")})));
  focus(person, at);  // the keyboard tells when Ctrl goes up
  // 75 of 300 across and 50 of 200 down give the anchor (0.25, 0.25) expected below. The move
  // follows focus(), whose click leaves the pointer in the corner.
  person.moveTo({at.x + 75, at.y + 50});
  windows_->runFor(0.1);
  // Button 4 is the wheel turned up in X. The steps multiply: 1.1 after the first and 1.1 * 1.1 =
  // 1.21 after the second, where adding would give 1.20.
  person.wheelWith(XK_Control_L, 4, 2);  // two steps up, towards the user's eyes
  // The third entry is the end, which repeats the last magnification and comes when Ctrl is let
  // go, not when the wheel stops.
  pumpUntil([&] { return heard.size() >= 3; });
  EXPECT_EQ(heard, (std::vector<std::string>{"changed 1.10", "changed 1.21", "ended 1.21"}));
  EXPECT_EQ(anchor, (UnitPoint{0.25, 0.25}));
}

TEST_F(GtkInputTest, CtrlWithAClickIsASecondaryClickAndTheMiddleButtonIsHeard) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<Point> clicks, middle;
  int taps = 0;
  const Rect at = show(View(Color::hex(0x336699))
                           .frame(300, 200)
                           .modifier(onTapGesture([&](Point) { ++taps; }))
                           .modifier(onMiddleClick([&](Point p) { middle.push_back(p); }))
                           .modifier(onSecondaryClick([&](Point p) {
                             // Both ways of asking for a secondary click arrive here, so their
                             // order in `clicks` is the order of the clicks below.
                             clicks.push_back(p);
                             return true;
                           })));
  person.clickWith(XK_Control_L, {at.x + 30, at.y + 40});
  // In X button 3 is the right one and button 2 the middle one.
  person.click({at.x + 60, at.y + 40}, 3);
  person.click({at.x + 90, at.y + 50}, 2);
  pumpUntil([&] { return clicks.size() >= 2 && !middle.empty(); });
  // The view fills the window, so the points it hears equal the offsets added to the window's
  // origin.
  EXPECT_EQ(clicks, (std::vector<Point>{{30, 40}, {60, 40}}));
  EXPECT_EQ(middle, (std::vector<Point>{{90, 50}}));
  // A tap that came late would still be counted during this wait, which gives the zero below its
  // meaning.
  windows_->runFor(0.1);
  EXPECT_EQ(taps, 0);  // the primary button with Ctrl pressed nothing
}

TEST_F(GtkInputTest, FocusMovingToAnotherWindowCancelsADragAndTellsTheViews) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> heard;
  std::vector<WindowEvent> events;
  const auto hear = [&](const char* what) {
    // Runs of the same word are kept as one, because the number of changes depends on how the
    // pointer's moves are delivered.
    if (heard.empty() || heard.back() != what) heard.emplace_back(what);
  };
  const Rect at = show(View(Color::hex(0x336699))
                           .frame(300, 200)
                           .gesture({.minimumDistance = 0,
                                     .onChanged = [&](const DragValue&) { hear("changed"); },
                                     .onEnded = [&](const DragValue&) { hear("ended"); },
                                     .onCancelled = [&] { hear("cancelled"); }})
                           .modifier(onWindowEvent([&](WindowEvent e) { events.push_back(e); })));
  focus(person, at);
  windows_->runFor(0.1);
  // With a minimum distance of 0 the click made by focus() can itself count as a drag, and gaining
  // the keyboard can raise window events. Both lists start empty so that they hold only what
  // follows.
  heard.clear();
  events.clear();
  person.moveTo({at.x + 50, at.y + 50});
  person.press(1);
  person.moveTo({at.x + 80, at.y + 60});
  pumpUntil([&] { return !heard.empty(); });
  // Another window of the application takes the keyboard while the button is still down.
  const WindowId other = windows_->open(Text("other"), {.title = "other", .size = {100, 100}});
  pumpUntil([&] { return !events.empty(); });
  person.release(1);
  // The button went up after the cancellation. The wait gives a wrong "ended" time to appear
  // before the lists are compared.
  windows_->runFor(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "cancelled"}));
  // The keyboard went to a window of the same application, so focusLost stands alone, without
  // applicationInactive.
  EXPECT_EQ(events, std::vector<WindowEvent>{WindowEvent::focusLost});  // the application kept it
  windows_->close(other);
}

// A window of GTK's own that offers one target to drag away, as a file manager offers a
// file's address or an image viewer its picture.
class DragSource {
 public:
  DragSource(std::string target, std::string payload)
      : target_(std::move(target)), payload_(std::move(payload)) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // A group of its own, as another application's window is: a sheet's modal hold on the
    // test's windows leaves it alone.
    group_ = gtk_window_group_new();
    gtk_window_group_add_window(group_, GTK_WINDOW(window_));
    gtk_window_set_default_size(GTK_WINDOW(window_), 100, 100);
    // carryDrop() presses at (550, 70) and relies on this position and on the size above.
    gtk_window_move(GTK_WINDOW(window_), 500, 20);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window_), area);
    // GTK's struct wants a mutable string, hence the cast. The array may be local because GTK
    // builds its own target list from it.
    GtkTargetEntry targets[] = {{const_cast<gchar*>(target_.c_str()), 0, 0}};
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    // The handler keeps a bare pointer to this object, which therefore must stay where it is and
    // outlive the window; the destructor destroys the window first.
    g_signal_connect(area, "drag-data-get", G_CALLBACK(give), this);
    gtk_widget_show_all(window_);
  }
  ~DragSource() {
    gtk_widget_destroy(window_);
    g_object_unref(group_);
  }
  // A copy would destroy the same window and release the same group a second time, and the signal
  // would still point at the first object.
  DragSource(const DragSource&) = delete;
  DragSource& operator=(const DragSource&) = delete;
  bool shown() const { return gtk_widget_get_mapped(window_) != FALSE; }

 private:
  // GTK calls this when the receiving side asks for the data, not when the drag begins, so the
  // payload has to live until the drop is over.
  static void give(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                   gpointer self) {
    const auto& source = *static_cast<DragSource*>(self);
    if (source.target_ == "text/uri-list") {
      // The list of addresses ends with a null pointer, which is how GTK finds its length.
      gchar* uris[] = {const_cast<gchar*>(source.payload_.c_str()), nullptr};
      gtk_selection_data_set_uris(data, uris);
    } else {
      // The 8 says the data is made of bytes. The length is passed explicitly, so the payload is
      // not cut at a zero byte.
      gtk_selection_data_set(data, gdk_atom_intern(source.target_.c_str(), FALSE), 8,
                             reinterpret_cast<const guchar*>(source.payload_.data()),
                             static_cast<gint>(source.payload_.size()));
    }
  }
  std::string target_;
  std::string payload_;
  GtkWidget* window_;
  GtkWindowGroup* group_;
};

TEST_F(GtkInputTest, AFileOrAnImageDraggedFromAnotherWindowDropsOnTheViewThatTakesIt) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  // A writable array, since mkstemp puts the name it chose in place of the X's.
  char path[] = "/tmp/marvane-drop-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the name is needed: the drop is expected to give the path, and the file stays empty.
  close(fd);
  gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
  const std::string fileUri = uri;
  g_free(uri);
  // The length is 8 leading bytes plus 17 characters of text. The bytes need not form a whole
  // picture, because the test only asks for them back unchanged.
  const std::string png("\x89PNG\r\n\x1a\n-not-decoded-here", 25);

  bool targeted = false;
  bool wasTargeted = false;
  std::vector<DroppedItem> dropped;
  const Rect at = show(View(Color::hex(0x336699))
                           .frame(300, 200)
                           .modifier(onDrop({.accepts = {DropKind::file, DropKind::image},
                                             .isTargeted = Binding<bool>([&] { return targeted; },
                                                                         [&](bool v) {
                                                                           // `targeted` follows the drag as it enters and
                                                                           // leaves, while `wasTargeted` stays true once set,
                                                                           // so the test can check both that the view was a
                                                                           // target and that it no longer is.
                                                                           targeted = v;
                                                                           wasTargeted =
                                                                               wasTargeted || v;
                                                                         }),
                                             .perform = [&](const auto& items, Point) {
                                               dropped = items;
                                               return true;
                                             }})));
  const struct {
    const char* target;
    std::string payload;
    DroppedItem expected;
  } cases[] = {
      {"text/uri-list", fileUri, {.kind = DropKind::file, .path = path}},
      {"image/png", png, {.kind = DropKind::image, .mimeType = "image/png", .bytes = png}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // A new source for each case, destroyed at the end of the round, so the next one can take the
    // same place on the screen.
    DragSource source(c.target, c.payload);
    pumpUntil([&] { return source.shown(); });
    windows_->runFor(0.2);
    // Cleared for each case; a value left from the file's drop would let the image's drop pass
    // without happening.
    targeted = wasTargeted = false;
    dropped.clear();
    carryDrop(person, {at.x + 150, at.y + 100}, [&] { return targeted; });
    pumpUntil([&] { return !dropped.empty(); });
    // Stops the test here if nothing came, as the lines below read the first item.
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].kind, c.expected.kind);
    EXPECT_EQ(dropped[0].path, c.expected.path);
    EXPECT_EQ(dropped[0].mimeType, c.expected.mimeType);
    EXPECT_EQ(dropped[0].bytes, c.expected.bytes);
    EXPECT_TRUE(wasTargeted);
    EXPECT_FALSE(targeted);
    windows_->runFor(0.1);
  }
  unlink(path);
}

// A sheet that takes images dropped on it.
struct DropSheet {
  // Shared with the test, which reads both after the drop while the view's handlers write to them.
  std::shared_ptr<std::vector<DroppedItem>> dropped;
  std::shared_ptr<bool> targeted;
  View body(Context& ctx) const {
    static constexpr StateKey<bool> kDropShown{"dropShown"};
    auto shown = ctx.state(kDropShown, false);
    // The handlers capture these copies instead of `this`, so they do not depend on this view
    // value staying alive.
    auto d = dropped;
    auto t = targeted;
    // Unlike in the test above, the targeted flag only ever turns on: a later false leaves it
    // true. It tells that the drag has reached the sheet, not that it is still there.
    View content = View(Color::hex(0x336699))
                       .frame(240, 90)
                       .modifier(onDrop({.accepts = {DropKind::image},
                                         .isTargeted = Binding<bool>([t] { return *t; },
                                                                     [t](bool v) { *t = *t || v; }),
                                         .perform = [d](const auto& items, Point) {
                                           *d = items;
                                           return true;
                                         }}));
    return Button(Text("Open").frame(300, 200), [shown] { shown.set(true); })
        .modifier(sheet(
            shown.binding(), [] {}, content));
  }
};

TEST_F(GtkInputTest, AnImageDraggedFromAnotherWindowDropsOnASheet) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto dropped = std::make_shared<std::vector<DroppedItem>>();
  auto targeted = std::make_shared<bool>(false);
  const auto sheet = openAndPresentSheet(DropSheet{dropped, targeted}, person);
  ASSERT_TRUE(sheet);
  const std::string png("\x89PNG\r\n\x1a\n-not-decoded-here", 25);
  DragSource source("image/png", png);
  pumpUntil([&] { return source.shown(); });
  windows_->runFor(0.2);
  // The content is 240x90, so (120, 45) is its middle.
  carryDrop(person, {sheet->x + 120, sheet->y + 45}, [&] { return *targeted; });
  pumpUntil([&] { return !dropped->empty(); });
  ASSERT_EQ(dropped->size(), 1u);
  EXPECT_EQ((*dropped)[0].mimeType, "image/png");
  EXPECT_EQ((*dropped)[0].bytes, png);
  windows_->close(sheetParent_);
}

TEST_F(GtkInputTest, TheWheelUnderARestingPointerHoversTheRowItBrings) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::optional<int> hovered;
  std::vector<View> rows;
  // Twenty rows of 40 points make 800 points of content in a window 200 high, which leaves plenty
  // to scroll.
  for (int i = 0; i < 20; ++i)
    rows.push_back(View(Color::hex(i % 2 ? 0x336699 : 0x993366))
                       .frame(300, 40)
                       .modifier(onContinuousHover([&hovered, i](const HoverPhase& h) {
                         // Only active phases are recorded, so leaving a row does not clear the
                         // number of the last one hovered.
                         if (h.active()) hovered = i;
                       })));
  const Rect at = show(ScrollView(VStack({.spacing = 0}, rows)).frame(300, 200));
  person.moveTo({at.x + 150, at.y + 20});
  pumpUntil([&] { return hovered == 0; });
  ASSERT_EQ(hovered, 0);
  // Button 5 is the wheel turned down. The pointer rests 20 points from the top and row 2 covers
  // 80 to 120, so the two steps together have to scroll at least 60 and less than 100 points.
  person.wheel(5, 2);  // two steps down, the pointer still
  pumpUntil([&] { return hovered == 2; });
  EXPECT_EQ(hovered, 2);
}

// A key that scrolls the rows through their owner's position hovers the row it brings under
// the resting pointer, without the pointer moving.
TEST_F(GtkInputTest, AScrollFromTheOwnerHoversTheRowItBringsUnderTheRestingPointer) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::optional<int> hovered;
  auto position = std::make_shared<ScrollPosition>();
  std::vector<View> rows;
  for (int i = 0; i < 20; ++i)
    rows.push_back(View(Color::hex(i % 2 ? 0x336699 : 0x993366))
                       .frame(300, 40)
                       .onHover([&hovered, i](bool on) {
                         if (on) hovered = i;
                       })
                       .modifier(scrollTarget(static_cast<std::uint64_t>(i))));
  const Rect at = show(ScrollView(VStack({.spacing = 0}, rows))
                           .modifier(scrollPosition(position))
                           .frame(300, 200)
                           .modifier(focusable())
                           .modifier(onKeyPress({"j"}, KeyPhases{}, [position](const KeyPress&) {
                             // Row 10 covers 400 to 440 of the content. For it to lie under the
                             // pointer, 20 points down, the scroll has to end from 380 up to just
                             // below 420; with the row at the top edge it is 400.
                             position->scrollTo(std::uint64_t{10});
                             return true;
                           })));
  focus(person, at);
  // This has to follow focus(), whose click at y = 195 leaves the pointer over row 4. Starting
  // from row 0 makes the later jump to 10 plain.
  person.moveTo({at.x + 150, at.y + 20});
  pumpUntil([&] { return hovered == 0; });
  ASSERT_EQ(hovered, 0);
  person.key(XK_j);
  pumpUntil([&] { return hovered == 10; });
  EXPECT_EQ(hovered, 10);
}

// A layer of words over a button, as a toast stands over a page: a click in the layer's empty
// part presses the button behind it, a click on its words does not.
TEST_F(GtkInputTest, AClickInTheEmptyPartOfALayerPressesTheButtonBehindIt) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int under = 0;
  // Later children of the stack lie on top. Inside the padding of 10 the spacer pushes the words
  // to the bottom, so they cover y = 150 to 190: the click at 60 meets only the spacer and the one
  // at 170 the words.
  const Rect at = show(ZStack({Button(View(Color::hex(0x336699)).frame(300, 200), [&] { ++under; }),
                               VStack({Spacer(), Text("saved").frame(300, 40)}).padding(10)}));
  person.click({at.x + 150, at.y + 60});
  pumpUntil([&] { return under == 1; });
  EXPECT_EQ(under, 1);
  person.click({at.x + 150, at.y + 170});
  // Nothing is expected to happen, so there is no condition to wait for; the pause lets a wrong
  // second press be counted.
  windows_->runFor(0.3);
  EXPECT_EQ(under, 1);
}

// A drag whose view under the pointer is built afresh at every move hears its end.
struct RebuiltWhileDragged {
  std::shared_ptr<std::vector<std::string>> heard;
  View body(Context& ctx) const {
    // The count serves as the view's id too, so each change gives the view a new identity instead
    // of updating the one being dragged.
    static constexpr StateKey<int> kMoves{"moves"};
    auto moves = ctx.state(kMoves, 0);
    auto h = heard;
    return View(Color::hex(moves.get() % 2 ? 0x336699 : 0x993366))
        .frame(300, 200)
        .id(moves.get())
        .gesture({.minimumDistance = 5,
                  .onChanged =
                      [h, moves](const DragValue&) {
                        // Repeated changes are kept as one entry, so the test can expect an exact
                        // list however many moves arrive.
                        if (h->empty() || h->back() != "changed") h->push_back("changed");
                        // Setting the state from within the gesture's own handler is what has the
                        // view rebuilt in the middle of the drag.
                        moves.set(moves.get() + 1);
                      },
                  .onEnded = [h](const DragValue&) { h->push_back("ended"); },
                  .onCancelled = [h] { h->push_back("cancelled"); }});
  }
};

TEST_F(GtkInputTest, ADragHearsItsEndAfterTheViewUnderThePointerIsBuiltAfresh) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto heard = std::make_shared<std::vector<std::string>>();
  const Rect at = show(RebuiltWhileDragged{heard});
  person.moveTo({at.x + 50, at.y + 50});
  person.press(1);
  // 20 points across and 5 down, well past the minimum distance of 5, so this one move starts the
  // gesture.
  person.moveTo({at.x + 70, at.y + 55});
  pumpUntil([&] { return !heard->empty(); });
  // This move comes after a change was heard, so it meets a view that has been replaced since the
  // press.
  person.moveTo({at.x + 90, at.y + 60});
  windows_->runFor(0.1);
  person.release(1);
  // Two entries are the joined changes and the end. A cancellation in between would show up in the
  // comparison below.
  pumpUntil([&] { return heard->size() == 2; });
  EXPECT_EQ(*heard, (std::vector<std::string>{"changed", "ended"}));
}

// A click into a field with text puts the caret between the characters it falls between.
TEST_F(GtkInputTest, AClickInAFieldPutsTheCaretWhereItFalls) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto text = std::make_shared<std::string>("abcdef");
  const Font font = Font::system(20);
  const Rect at =
      show(VStack({TextField("Name", Binding<std::string>([text] { return *text; },
                                                          [text](std::string t) { *text = t; }))
                       .modifier(textFieldStyle(TextFieldStyle::plain))
                       .font(font),
                   Spacer()})
               .padding(10));
  // Measured with the field's own font, so the test does not depend on the width of a particular
  // typeface.
  const double abc = measurer_->advance("abc", font, {});
  // The text begins after the padding of 10, so this is one point right of the border between c
  // and d. The nearest gap is the one after c, and the x typed next gives "abcxdef".
  person.click({at.x + 10 + abc + 1, at.y + 10 + 8});
  windows_->runFor(0.2);
  person.key(XK_x);
  pumpUntil([&] { return text->size() == 7; });
  EXPECT_EQ(*text, "abcxdef");
}

// The same under openbox, which iconifies and closes windows as a person asks it to.
class GtkWindowEventsTest : public GtkHostWithWindowManagerTest {};

TEST_F(GtkWindowEventsTest, TheWindowsViewsHearItResizedLeftByTheApplicationMinimisedAndClosed) {
  // A connection of the test's own, so that what it sends reaches the server as from another
  // client.
  Display* d = XOpenDisplay(server_->display().c_str());
  ASSERT_NE(d, nullptr);
  std::vector<WindowEvent> heard;
  const WindowId id =
      windows_->open(View(Color::hex(0x336699)).modifier(onWindowEvent([&](WindowEvent e) {
        heard.push_back(e);
      })),
                     {.title = "events", .size = {300, 200}});
  waitUntilShown();
  const auto phase = [&] { return windows_->views(id)->environment().scenePhase; };
  pumpUntil([&] { return phase() == ScenePhase::active; });
  ASSERT_EQ(phase(), ScenePhase::active);
  // Only one window is open, so the first id is its X window.
  const ::Window ours = windows_->systemWindowIds().at(0);
  const auto waitFor = [&](WindowEvent e) {
    // Searches all that was heard so far, so an event that came early counts too. It asserts
    // nothing itself; the counts at the end do.
    pumpUntil([&] { return std::find(heard.begin(), heard.end(), e) != heard.end(); });
  };

  const Rect at = windows_->frame(id);
  // The origin stays the same and only the size changes, from 300x200 to 360x240.
  windows_->setFrame(id, {at.x, at.y, 360, 240});
  waitFor(WindowEvent::resized);

  // A window of another application takes the keyboard.
  const ::Window foreign = XCreateSimpleWindow(d, DefaultRootWindow(d), 600, 300, 80, 80, 0, 0, 0);
  XMapWindow(d, foreign);
  XSync(d, False);
  // X refuses to give the keyboard to a window that is not yet viewable, so the mapping gets time
  // to take effect first.
  windows_->runFor(0.2);
  XSetInputFocus(d, foreign, RevertToParent, CurrentTime);
  XSync(d, False);
  waitFor(WindowEvent::applicationInactive);

  // This only sends a request to the window manager, which does the iconifying; without one
  // running nothing would answer.
  XIconifyWindow(d, ours, DefaultScreen(d));
  XSync(d, False);
  waitFor(WindowEvent::minimised);

  // The window manager's close button: a request to delete the window.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = ours;
  close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  // Format 32 selects the `l` array of the message, where the protocol's name goes first and the
  // time second.
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  // With no event mask X delivers the event to the client that created the window, here the GTK
  // host.
  XSendEvent(d, ours, False, NoEventMask, &close);
  XSync(d, False);
  waitFor(WindowEvent::closed);
  EXPECT_FALSE(windows_->isOpen(id));

  const auto count = [&](WindowEvent e) { return std::count(heard.begin(), heard.end(), e); };
  // Resizing and losing focus may be reported more than once on the way, so these need at least
  // one; the three below must come exactly once.
  EXPECT_GE(count(WindowEvent::resized), 1);
  EXPECT_GE(count(WindowEvent::focusLost), 1);
  EXPECT_EQ(count(WindowEvent::applicationInactive), 1);
  EXPECT_EQ(count(WindowEvent::minimised), 1);
  EXPECT_EQ(count(WindowEvent::closed), 1);
  // The window belongs to this connection, so it goes before the connection is closed.
  XDestroyWindow(d, foreign);
  XCloseDisplay(d);
}

}  // namespace
}  // namespace ui::backends::xtest
