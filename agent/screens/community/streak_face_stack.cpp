#include "agent/screens/community/streak_face_stack.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneCommunity {

int MVFaceStack::shown(int count) { return std::clamp(count, 0, 3); }

ui::View MVFaceStack::body(ui::Context&) const {
  std::vector<ui::View> faces;
  for (int i = 0; face && i < shown(count); ++i)
    // The ring lies behind the face, 2 points beyond it, and takes no room of its own.
    faces.push_back(
        face(i)
            .background(ui::fill(ui::Circle(), MarvaneDesign::MVColor::surface).padding(-2))
            .zIndex(3 - i));
  return ui::HStack({.spacing = -10}, std::move(faces)).accessibilityHidden();
}

}  // namespace MarvaneCommunity
