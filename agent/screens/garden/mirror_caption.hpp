#pragma once

// The caption under a piece in the mirror and the wide shop: a plain note, the piece that is
// on now, a price in coins or a piece not to be had yet, each with its text shown verbatim.
//
//   MVMirrorCaptionLabel{.caption = MVMirrorCaption::price("120")}
//
// A locked caption looks different and changes nothing else: what a tap on it does is the
// caller's.

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMirrorCaption {
  enum class Kind { plain, on, price, locked };
  Kind kind = Kind::plain;
  std::string text;

  static MVMirrorCaption plain(std::string text) { return {Kind::plain, std::move(text)}; }
  static MVMirrorCaption on(std::string text) { return {Kind::on, std::move(text)}; }
  static MVMirrorCaption price(std::string text) { return {Kind::price, std::move(text)}; }
  static MVMirrorCaption locked(std::string text) { return {Kind::locked, std::move(text)}; }
  friend bool operator==(const MVMirrorCaption&, const MVMirrorCaption&) = default;
};

// One line: the text (a coin before a price, a lock before a locked piece), shrinking to 0.8
// of its size before it is cut; never wrapped.
struct MVMirrorCaptionLabel {
  MVMirrorCaption caption;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
