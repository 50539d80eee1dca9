#pragma once

namespace MacPolicy::Ratchet {

// Which way a change goes.
enum class Direction {
  tighten,  // the change makes protection stronger
  loosen,   // the change makes protection weaker
};

}  // namespace MacPolicy::Ratchet
