#pragma once

// The chat's frosted pane: what its bars, sheets, composer and pop-ups sit on. The shape is
// filled with the pane colour at 82 % over the thinnest material (opaque, without the
// material, when the reader asks for less transparency), casts a faint shadow in the light
// appearance, and, with a rim, carries a 1-point border lit from one edge that fades within
// 32 points. Content, pane and rim are clipped to the shape.
//
//   content.modifier(chatPane(ui::RoundedRectangle(24), MVChatEdge::top, MVChatPaneRim::on))

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The edge of a pane that catches the light.
enum class MVChatEdge { top, bottom };
enum class MVChatPaneRim : bool { off, on };

ui::ViewModifier chatPane(ui::Shape shape, MVChatEdge lit, MVChatPaneRim rim);

// Where the rim's light has faded, as a fraction of a pane `height` high: 32 points in, or
// the far edge of a pane 32 points high or less.
double chatRimFade(double height);

}  // namespace MarvaneDesign
