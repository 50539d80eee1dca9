#pragma once

// The notice card for something that just happened elsewhere: a lead (a person or a glyph
// tile) beside a bold title and an optional one-line detail, raised on a lip and pressable.
// It is one accessibility element, read as "title. line", and announces its title when it
// comes on screen. The banner host (in_app_banner_host.hpp) floats, times and dismisses it.
//
//   MVInAppBanner(MVInboxPersonLead{.name = "Sam", .initials = "S", .glyph = MVInboxGlyph::reply},
//                 "Sam replied", "Nice work today", std::nullopt, openThread)

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/inbox/inbox_lead.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVInAppBanner {
  MVInboxRowLead lead;
  std::string title;
  std::optional<std::string> line;  // absent when blank; kept as passed otherwise
  std::optional<ui::View> tileArt;
  std::function<void()> onTap;

  // A line of only white space and line breaks is stored as absent.
  MVInAppBanner(MVInboxRowLead lead, std::string title, std::optional<std::string> line,
                std::optional<ui::View> tileArt, std::function<void()> onTap);

  // The label read for the banner: title and line, leaving out empty ones, joined by ". ".
  std::string accessibilityText() const;

  ui::View body(ui::Context& ctx) const;
};

// The banner's press style: face and border sink 4 points onto their lip while pressed,
// with one shadow and a selection tick as the press begins.
struct MVInAppBannerPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
