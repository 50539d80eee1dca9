#pragma once

// The colour sets of the kit's buttons: a face on a darker lip, a label and, for the
// outlined variants, a border in the lip's colour.
//
//   const MVButtonColors c = colors(MVButtonVariant::secondary);
//   c.face == MVColor::surface; c.border == MVColor::line

#include <array>
#include <optional>

#include "agent/ui/color.hpp"

namespace MarvaneDesign {

enum class MVButtonVariant {
  primary,
  secondary,
  quiet,
  ghost,
  ghostDanger,
  leaf,
  urge,
  danger,
  night,
  nightPrimary,
  nightQuiet,
  nightGhost,
  friends,
  secondaryDanger
};

inline constexpr std::array<MVButtonVariant, 14> kAllButtonVariants{
    MVButtonVariant::primary,      MVButtonVariant::secondary,       MVButtonVariant::quiet,
    MVButtonVariant::ghost,        MVButtonVariant::ghostDanger,     MVButtonVariant::leaf,
    MVButtonVariant::urge,         MVButtonVariant::danger,          MVButtonVariant::night,
    MVButtonVariant::nightPrimary, MVButtonVariant::nightQuiet,      MVButtonVariant::nightGhost,
    MVButtonVariant::friends,      MVButtonVariant::secondaryDanger,
};

struct MVButtonColors {
  ui::Color face;
  std::optional<ui::Color> lip;  // none: a flat button
  ui::Color label;
  std::optional<ui::Color> border;
  friend bool operator==(const MVButtonColors&, const MVButtonColors&) = default;
};

MVButtonColors colors(MVButtonVariant variant);

}  // namespace MarvaneDesign
