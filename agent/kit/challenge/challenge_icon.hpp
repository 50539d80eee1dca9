#pragma once

// The challenge screens' small line icons: thirty shapes of SVG path data on a 24-unit grid,
// read once per process, stroked (never filled) at the size, line width and colour the
// caller asks for.
//
//   MVChallengeGlyph{.icon = MVChallengeIcon::check, .size = 24, .stroke = 2.4,
//                    .color = MVColor::leafInk}
//   platform::fromRawValue<MVChallengeIcon>("arrowDown")   // MVChallengeIcon::arrowDown
//
// In a right-to-left layout the chevron points the other way; the other icons keep theirs.

#include <array>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

enum class MVChallengeIcon {
  arrowDown,
  arrowUp,
  book,
  calendar,
  check,
  chevron,
  clock,
  close,
  copy,
  external,
  eyeOff,
  flag,
  gift,
  globe,
  leaf,
  lock,
  medal,
  minus,
  moon,
  pencil,
  pledge,
  plus,
  share,
  shield,
  sparkle,
  sprout,
  star,
  trophy,
  users,
  warning
};

inline constexpr platform::RawValueTable<MVChallengeIcon, 30> kChallengeIconNames{{
    {MVChallengeIcon::arrowDown, "arrowDown"}, {MVChallengeIcon::arrowUp, "arrowUp"},
    {MVChallengeIcon::book, "book"},           {MVChallengeIcon::calendar, "calendar"},
    {MVChallengeIcon::check, "check"},         {MVChallengeIcon::chevron, "chevron"},
    {MVChallengeIcon::clock, "clock"},         {MVChallengeIcon::close, "close"},
    {MVChallengeIcon::copy, "copy"},           {MVChallengeIcon::external, "external"},
    {MVChallengeIcon::eyeOff, "eyeOff"},       {MVChallengeIcon::flag, "flag"},
    {MVChallengeIcon::gift, "gift"},           {MVChallengeIcon::globe, "globe"},
    {MVChallengeIcon::leaf, "leaf"},           {MVChallengeIcon::lock, "lock"},
    {MVChallengeIcon::medal, "medal"},         {MVChallengeIcon::minus, "minus"},
    {MVChallengeIcon::moon, "moon"},           {MVChallengeIcon::pencil, "pencil"},
    {MVChallengeIcon::pledge, "pledge"},       {MVChallengeIcon::plus, "plus"},
    {MVChallengeIcon::share, "share"},         {MVChallengeIcon::shield, "shield"},
    {MVChallengeIcon::sparkle, "sparkle"},     {MVChallengeIcon::sprout, "sprout"},
    {MVChallengeIcon::star, "star"},           {MVChallengeIcon::trophy, "trophy"},
    {MVChallengeIcon::users, "users"},         {MVChallengeIcon::warning, "warning"},
}};
constexpr const auto& rawValueTable(MVChallengeIcon) { return kChallengeIconNames; }

// The icon's shape on the 24-unit grid, y down; read with every other icon on first use.
const ui::Path& challengeIconPath(MVChallengeIcon icon);

// The icon stroked in a size × size canvas: line width stroke × size / 24, round caps and
// joins. Hidden from accessibility; callers frame it.
struct MVChallengeGlyph {
  MVChallengeIcon icon = MVChallengeIcon::check;
  double size = 24;
  double stroke = 2;  // grid units
  ui::Color color;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
