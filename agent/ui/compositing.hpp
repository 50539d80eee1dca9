#pragma once

// Modifiers that composite a view as one layer: masked by another view, blended with what
// is below it, with its pixels blurred or their colours adjusted, clipped with hard edges.
//
//   art.modifier(ui::mask(ui::VStack({ui::Spacer(), ui::Color::black().frame(std::nullopt, 3.0)})))
//   ui::stroke(ui::Circle(),
//   ui::Color::black()).modifier(ui::blendMode(ui::BlendMode::destinationOut))
//   picture.modifier(ui::saturation(0.6)).modifier(ui::brightness(-0.08))
//   glyph.modifier(ui::blur(1.2))
//
// Saturation and brightness are worked on the layer's pixels (Rec. 709 weights for the
// grey; brightness added to each channel, as the pixel's own opacity allows); the renderer
// keeps the adjusted pixels and reuses them while the view draws the same, so the pixel
// work is done when the view changes rather than every frame. A blur is Gaussian, its
// deviation half the radius, and spreads past the view's frame as a shadow does.

#include "agent/ui/alignment.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Shows the view only where `mask` has ink, as much as the mask's opacity there. The mask
// is offered the view's size and placed in its frame by `alignment`, as an overlay is;
// it draws nothing of its own colour and takes no pointer or assistive attention.
ViewModifier mask(View mask, Alignment alignment = Alignment::center());

// Composites the view as one layer with `mode` onto what is drawn before it. Erasing
// modes (destinationOut, destinationIn) cut the layer they are drawn in: put the views
// they should cut in a compositingGroup.
ViewModifier blendMode(BlendMode mode);
// Draws the view into a layer of its own before it meets what is below it.
ViewModifier compositingGroup();

// 0 grey, 1 unchanged, above 1 more vivid.
ViewModifier saturation(double amount);
// Added to each colour channel: -1 black, 0 unchanged, 1 white.
ViewModifier brightness(double amount);
ViewModifier blur(double radius);

// Clips the view to `shape` in its frame; without antialiasing the edge cuts whole pixels,
// as a hard mask does.
ViewModifier clipShape(Shape shape, bool antialiased);

// The desktop's stand-in for the system glass surface: a background of the regular
// material in `shape`, a plain translucent fill (nothing behind the window is sampled or
// refracted), the same whether the glass is the interactive kind or not.
ViewModifier glassEffect(Shape shape, bool interactive = false);

}  // namespace ui
