/*
 * Shows small interactive views in the state that input leaves them in. Each view keeps what it
 * heard in its context's state and draws itself from that, with a caption that puts part of it
 * into words. A sample pairs such a view with a settle step, which sends pointer, key, scroll or
 * drop events through an input router at fixed points. Those points are worked out from the shared
 * panel's layout, so a change to the panel's padding, spacing or caption font, or to a view's
 * size, has to be carried over to them.
 */
#include "agent/ui/samples/input_samples.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/drops.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"

namespace ui::samples {

namespace {

const Color kInputInk = Color::hex(0x2B2A33);
const Color kInputAccent = Color::hex(0x3D7BF2);
const Color kInputWarm = Color::hex(0xF28A3D);
const Color kInputWell = Color::hex(0xE8E6F0);

// Rounds to the nearest whole number, halves away from zero, so 119.6 reads as 120. Going through
// an integer also keeps "-0" out of the captions.
std::string pointText(Point p) {
  return std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
         std::to_string(static_cast<int>(std::lround(p.y)));
}

// Each sample: a caption over the views that show one way of taking input.
View inputPanel(std::string caption, View content) {
  // The panel fills the whole sample and pins its content to the top left corner. Content
  // therefore starts at x 14 whatever the sample's size, which the settle steps count on.
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 10},
                {Text(std::move(caption)).font(Font::system(13, FontWeight::semibold)), content})
      .padding(14)
      .foregroundStyle(kInputInk)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
}

// A knob whose drag needs no distance: held without moving, it shows its halo already.
struct PressedKnob {
  View body(Context& ctx) const {
    static constexpr StateKey<bool> kHeld{"held"};
    auto held = ctx.state(kHeld, false);
    // Shared by the end and the cancel of a drag, so that the halo goes out either way.
    const auto drop = [held] { held.set(false); };
    // While the knob is up the halo is drawn in a clear colour and not left out, so the stack
    // stays 64 by 64 and the knob does not shift when pressed.
    return inputPanel(
        held.get() ? "Held at the press, not moved" : "Press the knob",
        ZStack(
            {fill(Circle(), held.get() ? kInputAccent.opacity(0.25) : Color::clear()).frame(64, 64),
             fill(Circle(), kInputAccent)
                 .frame(40, 40)
                 .scaleEffect(held.get() ? 1.08 : 1, held.get() ? 1.08 : 1)
                 .gesture({.minimumDistance = 0,
                           .onChanged = [held](const DragValue&) { held.set(true); },
                           .onEnded = [drop](const DragValue&) { drop(); },
                           .onCancelled = drop})}));
  }
};

// A strip that marks where the pointer hovers.
struct HoverStrip {
  View body(Context& ctx) const {
    static constexpr StateKey<std::optional<Point>> kAt{"at"};
    auto at = ctx.state(kAt, std::nullopt);
    const std::optional<Point> p = at.get();
    // The bar is 4 wide, so taking 2 off centres it on the pointer: at x 120 it covers 118 to 122.
    // The offset counts from the strip's left edge because the stack below aligns to leading.
    View marker =
        p ? View(fill(Capsule(), kInputAccent).frame(4, 40).offset(p->x - 2, 0)) : EmptyView();
    return inputPanel(
        p ? "Pointer at " + pointText(*p) : "Pointer away",
        ZStack(Alignment::leading(), {View(kInputWell), marker})
            .frame(260, 40)
            .modifier(onContinuousHover([at](const HoverPhase& h) { at.set(h.location); })));
  }
};

// Zones with the pointer's look over each, the hovered one lit.
struct PointerZones {
  View body(Context& ctx) const {
    static constexpr StateKey<int> kLit{"lit"};
    // -1 matches no zone's index, so nothing is lit until the pointer enters one.
    auto lit = ctx.state(kLit, -1);
    const PointerStyle styles[] = {PointerStyle::columnResize, PointerStyle::grabIdle,
                                   PointerStyle::grabActive, PointerStyle::link};
    std::vector<View> zones;
    // Each handler captures its own i by value, since it runs long after the loop has ended.
    for (int i = 0; i < 4; ++i)
      zones.push_back(Text(cursorName(styles[i]))
                          .font(Font::system(11))
                          .frame(64, 48)
                          .background(lit.get() == i ? kInputAccent.opacity(0.3) : kInputWell)
                          .modifier(pointerStyle(styles[i]))
                          .onHover([lit, i](bool on) { lit.set(on ? i : -1); }));
    return inputPanel("The cursor each zone asks for", HStack({.spacing = 4}, zones));
  }
};

// A key cap that stays down while its key is held, with the phases it heard.
struct HeldKey {
  View body(Context& ctx) const {
    static constexpr StateKey<std::string> kHeard{"heard"};
    static constexpr StateKey<bool> kDown{"down"};
    auto heard = ctx.state(kHeard, std::string());
    auto down = ctx.state(kDown, false);
    // Takes all three phases. A repeat counts as still down, so only the release lifts the cap.
    const auto hear = [heard, down](const KeyPress& k) {
      const char* phase = k.phase == KeyPhase::down     ? "down"
                          : k.phase == KeyPhase::repeat ? "repeat"
                                                        : "up";
      // The first phase stands alone and later ones follow a comma: a press and one repeat read
      // "down, repeat".
      heard.set(heard.get().empty() ? phase : heard.get() + ", " + phase);
      down.set(k.phase != KeyPhase::up);
      return true;
    };
    return inputPanel("Space: " + (heard.get().empty() ? std::string("not pressed") : heard.get()),
                      Text("space")
                          .frame(120, 36)
                          .background(fill(RoundedRectangle(6),
                                           down.get() ? kInputAccent.opacity(0.4) : kInputWell))
                          .offset(0, down.get() ? 2 : 0)
                          .modifier(focusable())
                          .modifier(onKeyPress({" "}, KeyPhases::all(), hear)));
  }
};

// A tap leaves a dot where it was; a secondary click a ring, declined on the left half.
struct ClickMarks {
  View body(Context& ctx) const {
    static constexpr StateKey<std::optional<Point>> kTap{"tap"};
    static constexpr StateKey<std::optional<Point>> kMenu{"menu"};
    auto tap = ctx.state(kTap, std::nullopt);
    auto menu = ctx.state(kMenu, std::nullopt);
    // Half of the 12 point mark is taken off each coordinate, so that its centre and not its
    // corner lies on the click. Without a point nothing is drawn.
    const auto mark = [](const std::optional<Point>& p, View v) {
      return p ? v.offset(p->x - 6, p->y - 6) : EmptyView();
    };
    return inputPanel(
        "Tap " + (tap.get() ? pointText(*tap.get()) : "-") + ", secondary click " +
            (menu.get() ? pointText(*menu.get()) : "-"),
        ZStack(Alignment::topLeading(),
               {View(kInputWell), mark(tap.get(), fill(Circle(), kInputAccent).frame(12, 12)),
                mark(menu.get(), strokeBorder(Circle(), kInputWarm, 2).frame(12, 12))})
            .frame(240, 110)
            .modifier(onTapGesture([tap](Point p) { tap.set(p); }))
            .modifier(onSecondaryClick([menu](Point p) {
              // 120 is half of the well's width of 240. A declined click returns before the state
              // is set, so an earlier ring stays where it was.
              if (p.x < 120) return false;
              menu.set(p);
              return true;
            })));
  }
};

// What a monitor and the window's events told, newest last.
struct EventLog {
  View body(Context& ctx) const {
    static constexpr StateKey<std::vector<std::string>> kLines{"lines"};
    auto lines = ctx.state(kLines, std::vector<std::string>());
    // Copies the list, appends to the copy and stores it whole, so each new line goes through the
    // state's setter and the body can be drawn from it.
    const auto add = [lines](std::string line) {
      auto all = lines.get();
      all.push_back(std::move(line));
      lines.set(std::move(all));
    };
    std::vector<View> shown;
    for (const std::string& l : lines.get()) shown.push_back(Text(l).font(Font::system(12)));
    return inputPanel("Heard before the views, and by the window",
                      VStack({.alignment = HorizontalAlignment::leading(), .spacing = 2}, shown)
                          .frame({.maxWidth = infinity, .alignment = Alignment::leading()})
                          .modifier(onEventMonitor([add](const MonitoredEvent& e) {
                            // Kinds without a case here add no line.
                            switch (e.kind) {
                              case MonitoredEvent::Kind::pointerDown:
                                add("pointer down at " + pointText(e.location));
                                break;
                              case MonitoredEvent::Kind::keyDown:
                                add("key down " + e.key.key);
                                break;
                              case MonitoredEvent::Kind::wheel:
                                add("wheel by " + pointText(e.delta));
                                break;
                            }
                            // The answer is false for each event, logged or not, so the monitor
                            // claims none of them for itself.
                            return false;
                          }))
                          .modifier(onWindowEvent([add](WindowEvent e) {
                            // Only the loss of focus is named; other window events share one
                            // general line.
                            add(e == WindowEvent::focusLost ? "window lost focus" : "window event");
                          })));
  }
};

// A well that lights while a file is dragged over it.
struct DropWell {
  View body(Context& ctx) const {
    static constexpr StateKey<bool> kTargeted{"targeted"};
    auto targeted = ctx.state(kTargeted, false);
    // The view never sets the flag itself: the drop modifier writes it through the binding, and
    // the label, the fill and the border all follow it.
    return inputPanel(
        "Drop a file",
        Text(targeted.get() ? "Release to attach" : "Drop files here")
            .frame(240, 90)
            .background(
                fill(RoundedRectangle(10), targeted.get() ? kInputAccent.opacity(0.2) : kInputWell))
            .overlay(strokeBorder(RoundedRectangle(10), targeted.get() ? kInputAccent : kInputInk,
                                  targeted.get() ? 2 : 1))
            .modifier(onDrop({.accepts = {DropKind::file},
                              .isTargeted = targeted.binding(),
                              .perform = [](const auto&, Point) { return true; }})));
  }
};

// A board magnified about where the pinch began.
struct MagnifiedBoard {
  View body(Context& ctx) const {
    static constexpr StateKey<double> kScale{"scale"};
    static constexpr StateKey<UnitPoint> kAnchor{"anchor"};
    auto scale = ctx.state(kScale, 1.0);
    auto anchor = ctx.state(kAnchor, UnitPoint::center());
    std::vector<View> cells;
    // Six cells of 30 with gaps of 6 are 210 wide, which leaves 15 free at each side of the 240
    // well at normal size.
    for (int i = 0; i < 6; ++i)
      cells.push_back(fill(RoundedRectangle(4), i % 2 ? kInputAccent : kInputWarm).frame(30, 30));
    char caption[48];
    // snprintf stops at the buffer's end, so a very large scale would be cut short and not overrun
    // it.
    std::snprintf(caption, sizeof caption, "Magnified x%.2f", scale.get());
    // Scaling comes before the frame and the clip, so the cells grow while the well keeps its 240
    // by 80 and cuts off what passes its edges.
    return inputPanel(
        caption, HStack({.spacing = 6}, cells)
                     .scaleEffect(scale.get(), scale.get(), anchor.get())
                     .frame(240, 80)
                     .clipped()
                     .background(kInputWell)
                     .modifier(magnifyGesture({.onChanged = [scale, anchor](const MagnifyValue& v) {
                       // The reported magnification replaces the stored scale and is not
                       // multiplied into it, so the caption shows the latest report alone.
                       scale.set(v.magnification);
                       anchor.set(v.startAnchor);
                     }})));
  }
};

// Where a panel's content starts: below the padding, the caption's line and the spacing.
constexpr double kPanelTop = 40;

// The release follows 0.1 after the press at the same point, so there is no movement that could
// make it a drag.
void click(InputRouter& input, Point at) {
  input.pointerDown(at, 0);
  input.pointerUp(at, 0.1);
}

}  // namespace

// The routers live only inside the settle steps. What has to last until the picture is taken is
// the views' state, so steps that need a held press, key or drag simply leave out the release.
std::vector<SampleView> inputSamples() {
  return {
      {.name = "input-drag-at-press",
       .size = {250, 120},
       .make = [] { return View(PressedKnob{}); },
       .settle =
           [](ViewHost& h) {
             // The middle of the 64 by 64 stack: 14 + 32 across and 32 below the panel's top. No
             // release follows, so the halo stays.
             InputRouter(h).pointerDown({46, kPanelTop + 32}, 0);
           }},
      {.name = "input-hover-location",
       .size = {290, 100},
       .make = [] { return View(HoverStrip{}); },
       .settle =
           [](ViewHost& h) {
             // Lands 120 into the strip and halfway down its height of 40.
             InputRouter(h).pointerMove({14 + 120, kPanelTop + 20}, 0);
           }},
      {.name = "input-pointer-styles",
       .size = {300, 110},
       .make = [] { return View(PointerZones{}); },
       .settle =
           [](ViewHost& h) {
             // Zones repeat every 68 (64 wide and a gap of 4), so this is the middle of the second
             // one.
             InputRouter(h).pointerMove({14 + 68 + 32, kPanelTop + 24}, 0);
           }},
      {.name = "input-key-phases",
       .size = {240, 100},
       .make = [] { return View(HeldKey{}); },
       .settle =
           [](ViewHost& h) {
             InputRouter input(h);
             // The key handler sits on a focusable view, so the click has to come before the keys.
             click(input, {74, kPanelTop + 18});  // focus
             input.key({.key = " ", .text = " "});
             // No release is sent, so the cap is pictured down.
             input.key({.key = " ", .text = " ", .phase = KeyPhase::repeat});
           }},
      {.name = "input-taps-and-clicks",
       .size = {300, 170},
       .make = [] { return View(ClickMarks{}); },
       .settle =
           [](ViewHost& h) {
             InputRouter input(h);
             // 60, 40 in the well's own coordinates.
             click(input, {14 + 60, kPanelTop + 40});
             input.pointerDown({14 + 40, kPanelTop + 80}, 1, PointerButton::secondary);  // declined
             // 180 across the well, in the half that accepts, so the ring appears here.
             input.pointerDown({14 + 180, kPanelTop + 70}, 2, PointerButton::secondary);
           }},
      {.name = "input-event-monitor",
       .size = {280, 140},
       .make = [] { return View(EventLog{}); },
       .settle =
           [](ViewHost& h) {
             InputRouter input(h);
             // This point is over the caption, above the view that carries the monitor, and the
             // key that follows is sent without focusing anything first.
             input.pointerDown({40, 20}, 0);
             input.key({.key = "a", .text = "a"});
             input.scroll({40, 20}, 0, 40, 0.2);
             input.windowEvent(WindowEvent::focusLost);
           }},
      {.name = "input-drop-targeted",
       .size = {280, 150},
       .make = [] { return View(DropWell{}); },
       .settle =
           [](ViewHost& h) {
             // Halfway down the well. The file is only moved over it and not released, so the
             // picture shows the targeted look.
             InputRouter(h).dropMove({120, kPanelTop + 45}, {DropKind::file});
           }},
      {.name = "input-magnify",
       .size = {280, 130},
       .make = [] { return View(MagnifiedBoard{}); },
       .settle =
           [](ViewHost& h) {
             InputRouter input(h);
             // A pinch needs its beginning before any change. Both reports use the same point, a
             // quarter of the way across the well.
             input.magnify({14 + 60, kPanelTop + 40}, 1.2, GesturePhase::began);
             input.magnify({14 + 60, kPanelTop + 40}, 1.5, GesturePhase::changed);
           }},
  };
}

}  // namespace ui::samples
