/*
 * Draws a horizontal slider over a bound number and lets the pointer and the keyboard change it.
 * Drags and key presses both work out a raw number and pass it through sliderValue, which keeps it
 * in range and on a step before it is written to the binding. The knob, the filled part and the
 * spoken percentage come from one fraction computed when the view is made, so a new value shows
 * once the view is made again.
 */
#include "agent/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/keyboard.hpp"

namespace ui {

namespace {

constexpr double kSliderKnob = 20;
constexpr double kSliderTrack = 4;
const Color kSliderAccent = Color::dynamic(Color::hex(0x007AFF), Color::hex(0x0A84FF));
const Color kSliderRail = Color::dynamic(Color::hex(0x000000, 0.1), Color::hex(0xFFFFFF, 0.15));
const Color kSliderEdge = Color::dynamic(Color::hex(0x000000, 0.15), Color::hex(0x000000, 0.4));

double sliderSpan(const SliderOptions& o) { return o.maximum - o.minimum; }

// Where `value` stands along the range, 0 to 1.
double sliderFraction(double value, const SliderOptions& o) {
  // Written as a negation so that a NaN span is caught together with empty and reversed ranges;
  // the division below then has a positive divisor.
  const double span = sliderSpan(o);
  if (!(span > 0) || !std::isfinite(span)) return 0;
  return std::clamp((value - o.minimum) / span, 0.0, 1.0);
}

}  // namespace

double sliderValue(double value, const SliderOptions& o) {
  const double span = sliderSpan(o);
  if (!(span > 0) || !std::isfinite(span) || !std::isfinite(value)) return o.minimum;
  double v = std::clamp(value, o.minimum, o.maximum);
  if (o.step && *o.step > 0 && std::isfinite(*o.step)) {
    // Steps count from the minimum, and the maximum can be reached even off a step. With 0 to 10
    // by 4, 9 becomes 8, while 10 rounds up to 12 and is clamped back to 10.
    v = o.minimum + std::round((v - o.minimum) / *o.step) * *o.step;
    v = std::clamp(v, o.minimum, o.maximum);
  }
  return v;
}

View Slider(Binding<double> value, SliderOptions options) {
  const SliderOptions o = std::move(options);
  const double fraction = sliderFraction(value.get(), o);
  View body = GeometryReader([value, o, fraction](const GeometryProxy& g) {
    // The distance the knob can travel: its leading edge stops one knob width before the end.
    const double room = std::max(0.0, g.size.width - kSliderKnob);
    const auto at = [value, o, room, left = g.frameInRoot.x](double x) {
      // Puts the knob's centre under the pointer. At width 220 and left 0 the room is 200, so x =
      // 110 gives (110 - 10) / 200 = 0.5.
      const double f = room > 0 ? (x - left - kSliderKnob / 2) / room : 0;
      value.set(sliderValue(o.minimum + std::clamp(f, 0.0, 1.0) * sliderSpan(o), o));
    };
    const double knobX = fraction * room;
    return ZStack(Alignment::leading(),
                  {fill(Capsule(), kSliderRail).frame(g.size.width, kSliderTrack),
                   fill(Capsule(), kSliderAccent)
                       .frame(knobX + kSliderKnob / 2, kSliderTrack)
                       .accessibilityIdentifier("slider.fill"),
                   fill(Circle(), Color::white())
                       .overlay(strokeBorder(Circle(), kSliderEdge, 0.5))
                       .frame(kSliderKnob, kSliderKnob)
                       .offset(knobX, 0)
                       .accessibilityIdentifier("slider.knob")})
        .frame(g.size.width, g.size.height, Alignment::leading())
        .contentShape(Rectangle())
        .gesture(DragGesture{.minimumDistance = 0,
                             .onChanged = [at](const DragValue& d) { at(d.location.x); },
                             .onEnded = [at](const DragValue& d) { at(d.location.x); }});
  });
  // Without a usable step an arrow key moves a tenth of the range, 5 for 0 to 50.
  const double stepBy = o.step && *o.step > 0 ? *o.step : sliderSpan(o) / 10;
  return body
      .frame(FlexFrame{.maxWidth = infinity, .minHeight = kSliderKnob, .maxHeight = kSliderKnob})
      .modifier(focusable())
      .modifier(onKeyPress([value, o, stepBy](const KeyPress& k) {
        if (k.command || k.option) return false;
        const double now = value.get();
        double next = now;
        if (k.key == "ArrowRight" || k.key == "ArrowUp")
          next = now + stepBy;
        else if (k.key == "ArrowLeft" || k.key == "ArrowDown")
          next = now - stepBy;
        else if (k.key == "Home")
          next = o.minimum;
        else if (k.key == "End")
          next = o.maximum;
        else
          return false;
        // Rounding applies to keys too: with 0 to 10 by 4, ArrowLeft from 10 gives 6, which lands
        // on 8. At either end the key still counts as taken.
        value.set(sliderValue(next, o));
        return true;
      }))
      .accessibilityElement()
      .accessibilityLabel(o.label)
      .accessibilityValue(std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%")
      .accessibilityAddTraits(AccessibilityTrait::adjustable);
}

}  // namespace ui
