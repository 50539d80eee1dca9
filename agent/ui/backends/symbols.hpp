#pragma once

// Our own vector drawings of the symbols that views name, by the names the kit and the
// screens use ("checkmark", "chevron.down", "lock.fill"...):
//
//   const SymbolDrawing* drawing = findSymbol("lock.fill");  // null: draw the placeholder
//
// The drawings live in files by family (symbols_arrows, _marks, _devices, _objects,
// _living), each a table of names and the functions that draw them. A ".fill" name is the
// filled form of the outlined one; outlines use a stroke of 0.08 of the square at the regular
// weight, the single marks a little more, and strokes follow the font's weight. A name with no
// drawing is drawn as placeholderSymbol() by the renderer, which logs each such name once in its
// life, through the logger it is given (the agent keeps one renderer, so once per name per run).
//
// The names the kit and the screens ask for, all drawn here:
//   arrow.clockwise, arrow.down, arrow.down.to.line, arrow.forward, arrow.left,
//   arrow.left.and.right, arrow.right, arrow.up, arrow.up.right.square, arrow.uturn.backward, bell,
//   book.fill, bubble.left, camera.macro, chart.line.uptrend.xyaxis, checkmark, checkmark.circle,
//   checkmark.circle.fill, checkmark.shield.fill, chevron.backward, chevron.down, chevron.forward,
//   chevron.left, chevron.right, chevron.up.chevron.down, circle, circle.fill, cloud.sun,
//   crown.fill, exclamationmark.circle, exclamationmark.triangle, exclamationmark.triangle.fill,
//   eye.slash.fill, face.smiling, flag.fill, flame, flame.fill, hand.raised, heart, heart.fill,
//   info.circle, key.fill, laptopcomputer.and.iphone, largecircle.fill.circle,
//   location.north.circle, lock, lock.fill, lock.open, macwindow.badge.plus, message.fill,
//   mic.fill, minus, moon, moon.fill, moon.stars.fill, music.note, network.slash, note.text,
//   paperplane.fill, pause.fill, person.2, person.3.fill, person.badge.key, person.badge.plus,
//   person.crop.circle, phone.fill, pin.fill, play.fill, plus, puzzlepiece.extension.fill,
//   questionmark.circle, quote.opening, shield, shield.fill, shield.slash, square.and.arrow.down,
//   square.and.arrow.up, square.on.square, star.fill, stop.fill, sun.max, sun.max.fill, wifi.slash,
//   xmark, xmark.circle.fill
// Of these, the ones drawn when that list was closed:
//   at, bag, book, brain, calendar, camera, clock, command, crown, ellipsis, envelope,
//   exclamationmark, eye, flag, folder, gearshape, gift, globe, hourglass, iphone, laptopcomputer,
//   leaf, magnifyingglass, map, medal, message, mic, nosign, pencil, person, phone, photo, pin,
//   plus.app, point.topleft.down.to.point.bottomright.curvepath, power, questionmark, return,
//   sparkle, sparkles, star, target, timer, trash, trophy, waveform
// Also drawn, for forms of the above: arrow.backward, bell.fill, chevron.up, cloud.fill,
// eye.fill, leaf.fill, lock.open.fill, person.fill, wifi.

#include <string_view>
#include <vector>

#include "agent/ui/font.hpp"
#include "agent/ui/path.hpp"

namespace ui::backends {

// One stroke or fill of a symbol, in a unit square (0,0 top left, 1,1 bottom right).
// Erasing layers cut through what the layers before them drew, as the white check in
// a filled circle does.
struct SymbolLayer {
  enum class Mode { fill, stroke, eraseFill, eraseStroke };
  Mode mode = Mode::fill;
  Path path;
  double lineWidth = 0.1;  // in unit-square lengths, for strokes
};

struct SymbolDrawing {
  std::vector<SymbolLayer> layers;
};

// The drawing for `name` (matched exactly), or null for a name with none.
const SymbolDrawing* findSymbol(std::string_view name);
// Every name with a drawing, in order.
std::vector<std::string_view> symbolNames();

// How much heavier than at the regular weight a symbol's strokes are drawn at `weight`, so
// that a symbol beside text matches the text's weight. Fills keep their shape.
double symbolStrokeScale(FontWeight weight);

// What a name without a drawing shows: a crossed box, plain enough to be seen and
// fixed.
SymbolDrawing placeholderSymbol();

}  // namespace ui::backends
