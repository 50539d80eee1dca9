#pragma once

// The look a narrated scene asks of the mascot: its expression, what its arms do, its growth
// stage and a jump count. Scenes never draw the mascot; the screen that embeds them hands them
// a function from a look to a view, and they call it with the look of the moment:
//
//   using namespace MarvaneDesign::stories;
//   MVEmberLook look{MVFace::wonder, MVGesture::point, MarvaneCore::EmberStage::spark, 0};
//   ui::View kip = ember(look);
//
// The kit's font faces are also called MVFace (tokens/fonts.hpp), so these live one namespace
// down. Neither enumeration has words: nothing stores or sends them.

#include <array>
#include <cstddef>
#include <functional>

#include "agent/core/ember_stage.hpp"

namespace MarvaneDesign::stories {

enum class MVFace {
  happy,
  joy,
  excited,
  surprised,
  thinking,
  calm,
  sad,
  caring,
  worried,
  proud,
  love,
  oops,
  firm,
  determined,
  wonder,
  watch,
  hopeful,
};

enum class MVGesture { idle, cheer, point, stop, hug, think, heart, wave };

// Every case, in declaration order.
inline constexpr std::array<MVFace, 17> kAllFaces{
    MVFace::happy, MVFace::joy,    MVFace::excited, MVFace::surprised,  MVFace::thinking,
    MVFace::calm,  MVFace::sad,    MVFace::caring,  MVFace::worried,    MVFace::proud,
    MVFace::love,  MVFace::oops,   MVFace::firm,    MVFace::determined, MVFace::wonder,
    MVFace::watch, MVFace::hopeful};
inline constexpr std::array<MVGesture, 8> kAllGestures{
    MVGesture::idle, MVGesture::cheer, MVGesture::point, MVGesture::stop,
    MVGesture::hug,  MVGesture::think, MVGesture::heart, MVGesture::wave};

// Every field counts: looks that differ only in jumps or stage are different looks, so a view
// that redraws the mascot only when its look changes does redraw.
struct MVEmberLook {
  MVFace face;
  MVGesture gesture;
  MarvaneCore::EmberStage stage;
  int jumps;
  friend bool operator==(const MVEmberLook&, const MVEmberLook&) = default;
};

// The case's name, for test output and logs ("happy", "wave").
const char* name(MVFace face);
const char* name(MVGesture gesture);

}  // namespace MarvaneDesign::stories

template <>
struct std::hash<MarvaneDesign::stories::MVEmberLook> {
  std::size_t operator()(const MarvaneDesign::stories::MVEmberLook& l) const noexcept {
    std::size_t h = static_cast<std::size_t>(l.face);
    h = h * 31 + static_cast<std::size_t>(l.gesture);
    h = h * 31 + static_cast<std::size_t>(l.stage);
    return h * 31 + std::hash<int>{}(l.jumps);
  }
};
