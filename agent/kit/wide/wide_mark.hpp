#pragma once

// The small status indicator beside a title on wide tiles, rows and cards: a green dot for
// on, a grey ring for off, a tinted pill for an action, a plain value, a quiet note, or the
// dark resting pill with a moon. Regular or compact; compact on and off show the dot or ring
// alone and still speak their text.
//
//   ui::View(MVWideMarkView{.mark = MVWideMark::action("Set up", MVWideMark::Tone::brand,
//                                                      "sparkles")})

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideMark {
  enum class Kind { on, off, action, value, note, resting };
  enum class Tone { brand, sun, coral, neutral };

  Kind kind = Kind::on;
  std::string text;
  Tone tone = Tone::brand;             // action only
  std::optional<std::string> glyph{};  // action only

  static MVWideMark on(std::string text) { return {Kind::on, std::move(text)}; }
  static MVWideMark off(std::string text) { return {Kind::off, std::move(text)}; }
  static MVWideMark action(std::string text, Tone tone, std::optional<std::string> glyph = {}) {
    return {Kind::action, std::move(text), tone, std::move(glyph)};
  }
  static MVWideMark value(std::string text) { return {Kind::value, std::move(text)}; }
  static MVWideMark note(std::string text) { return {Kind::note, std::move(text)}; }
  static MVWideMark resting(std::string text) { return {Kind::resting, std::move(text)}; }

  // The same case with the same values; the tone and glyph count only for action.
  friend bool operator==(const MVWideMark& a, const MVWideMark& b) {
    if (a.kind != b.kind || a.text != b.text) return false;
    return a.kind != Kind::action || (a.tone == b.tone && a.glyph == b.glyph);
  }
};

struct MVWideMarkView {
  MVWideMark mark;
  bool compact = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
