#pragma once

// The lead drawn before an inbox message and beside an in-app banner's words: a person's
// avatar with a small glyph badge on its corner, or a rounded tile of the glyph in its
// accent's colours (or the caller's art). Always 44 × 44 points and hidden from
// accessibility: the row or banner around it speaks for it.
//
//   MVInboxLead{.lead = MVInboxLead::tile(MVInboxGlyph::trophy, MVInboxAccent::streak),
//               .ring = MVColor::surface}

#include <optional>
#include <string>
#include <variant>

#include "agent/kit/inbox/inbox_glyph.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// What an inbox row or banner leads with.
struct MVInboxPersonLead {
  std::string name;
  std::string initials;
  std::optional<int> hue{};            // the avatar colour, 0 to 7
  std::optional<std::string> photo{};  // the avatar picture's address
  MVInboxGlyph glyph = MVInboxGlyph::bell;
  MVInboxAccent accent = MVInboxAccent::neutral;
  friend bool operator==(const MVInboxPersonLead&, const MVInboxPersonLead&) = default;
};
struct MVInboxTileLead {
  MVInboxGlyph glyph = MVInboxGlyph::bell;
  MVInboxAccent accent = MVInboxAccent::neutral;
  friend bool operator==(const MVInboxTileLead&, const MVInboxTileLead&) = default;
};
using MVInboxRowLead = std::variant<MVInboxPersonLead, MVInboxTileLead>;

// The darker band along a tile's bottom edge: the tile's rounded rectangle and the same one
// moved up by `depth`, filled by the even-odd rule so that only the band is left.
ui::Shape MVTileFoot(double radius, double depth);

// The glyph tile: 44 × 44, clipped to a rounded rectangle of 14; the caller's art, when
// given, on the brand tint instead of the glyph.
struct MVInboxTile {
  MVInboxGlyph glyph = MVInboxGlyph::bell;
  MVInboxAccent accent = MVInboxAccent::neutral;
  std::optional<ui::View> art{};

  ui::View body(ui::Context& ctx) const;
};

struct MVInboxLead {
  MVInboxRowLead lead = MVInboxTileLead{};
  ui::Color ring;  // the colour of the surface behind the lead
  std::optional<ui::View> tileArt{};

  static MVInboxRowLead tile(MVInboxGlyph glyph, MVInboxAccent accent) {
    return MVInboxTileLead{glyph, accent};
  }

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
