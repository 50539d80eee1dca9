/*
 * Aligns a wrapping paragraph twice: its lines among themselves, then the block within the width
 * offered.
 */
#include "agent/screens/garden/garden_lead.hpp"

#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

ui::View MVGardenLead::body(ui::Context&) const {
  // Any alignment but centre, trailing included, keeps the block at the leading edge.
  const bool centred = alignment == ui::TextAlignment::center;
  return internal::wrapping(internal::bodyLine(text).multilineTextAlignment(alignment))
      .frame({.maxWidth = ui::infinity,
              .alignment = centred ? ui::Alignment::center() : ui::Alignment::leading()});
}

}  // namespace MarvaneGarden
