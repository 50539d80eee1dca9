#pragma once

// The follow button in its four states: offering to follow (or to follow back), or showing a
// follow that exists (following, or friends), each with its symbol, word and colours. A tap
// only calls `action`; the screen builds it again in the new state, which springs in. The
// skeletons stand in while a list loads, pulsing.
//
//   MVFollowButton{.state = MVFollowState::followBack, .labels = words,
//                  .size = MVFollowButton::Size::small, .action = follow}

#include <functional>
#include <string>

#include "agent/kit/design/tokens/button_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

enum class MVFollowState { follow, followBack, following, friends };

struct MVFollowButton {
  enum class Size { large, small };
  struct Labels {
    std::string follow{};
    std::string followBack{};
    std::string following{};
    std::string friends{};
    friend bool operator==(const Labels&, const Labels&) = default;
  };

  MVFollowState state = MVFollowState::follow;
  Labels labels{};
  Size size = Size::large;
  std::function<void()> action{};

  static MarvaneDesign::MVButtonVariant variant(MVFollowState state);
  static const char* symbol(MVFollowState state);

  ui::View body(ui::Context& ctx) const;
};

// The button's press: the variant's face on its lip at the size's measures, the neutral face
// while the control is disabled.
struct MVFollowButtonStyle {
  MarvaneDesign::MVButtonVariant variant = MarvaneDesign::MVButtonVariant::primary;
  MVFollowButton::Size size = MVFollowButton::Size::large;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneProfile
