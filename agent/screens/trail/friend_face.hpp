#pragma once

// One friend as the trail shows them, and their round face: the photo when there is one (with the
// unknown face until it comes), else their initial on a coloured disc, inside a 3-point ring in
// their chapter's hue. Faces are silent: the view that holds them speaks.
//
//   MVFriendFace{.look = {.id = "u42", .photo = "https://…/a.jpg",
//                         .ring = MVChapterHue::grape, .letter = "A", .hue = 3},
//                .size = 44}

#include <optional>
#include <string>

#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendLook {
  std::string id;                      // the friend's identity in lists and for their pose
  std::optional<std::string> photo{};  // an address of other people's data: fetched over https only
  MarvaneDesign::MVChapterHue ring = MarvaneDesign::MVChapterHue::leaf;
  std::string letter;  // shown without a photo
  int hue = 0;         // picks the initial's disc
  friend bool operator==(const MVFriendLook&, const MVFriendLook&) = default;
};

struct MVFriendFace {
  MVFriendLook look;
  double size = 44;  // the outer diameter, ring included

  static constexpr double ringWidth = 3;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
