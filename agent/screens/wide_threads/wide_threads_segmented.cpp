/*
 * Builds a capsule track from one button per segment. Each button is marked as picked by comparing
 * its id with `selection` and keeps its own hovering state, while a click only passes the id to
 * `onSelect`. The raised look therefore moves once the caller hands back a new `selection`.
 */
#include "agent/screens/wide_threads/wide_threads_segmented.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;
namespace SegmentedMetrics = MVWideThreadsSegmentedMetrics;

namespace {

constexpr double kWideSegmentSide = 14;
constexpr double kWideSegmentTitleSize = 14;

struct WideThreadsSegment {
  std::string title;
  bool picked = false;
  MVWideThreadsSegmented::Face face = MVWideThreadsSegmented::Face::header;
  std::function<void()> action{};

  ui::View titleText(bool hovering) const {
    // The picked title is heavier on the header face, while the thread face keeps one type role
    // for both. Hovering lends an unpicked title the picked colour, without the capsule.
    ui::View text = ui::Text(title);
    if (face == MVWideThreadsSegmented::Face::header)
      text = text.font(mvFont(picked ? MVFace::nunitoBlack : MVFace::nunitoExtraBold,
                              kWideSegmentTitleSize, ui::TextStyle::subheadline));
    else
      text = threadType(std::move(text), MVThreadType::chip);
    return text.lineLimit(1).foregroundStyle(picked || hovering ? MVColor::text : MVColor::text3);
  }

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWideSegmentHovering{"wideSegmentHovering"};
    auto hovering = ctx.state(kWideSegmentHovering, false);
    ui::View face = titleText(hovering.get())
                        .padding(ui::Edges::horizontal(), kWideSegmentSide)
                        .frame(std::nullopt, SegmentedMetrics::segmentHeight);
    // The capsule is a background, so it takes the size of the padded title and adds none.
    if (picked)
      face = face.background(ui::ZStack({ui::fill(ui::Capsule(), MVColor::surface),
                                         ui::strokeBorder(ui::Capsule(), MVColor::line2, 1)}));
    return ui::Button(internal::clickableAcross(face, ui::Capsule()), action)
        .buttonStyle(internal::plainButtonStyle())
        .onHover([hovering](bool inside) { hovering.set(inside); })
        .accessibilityLabel(title)
        .accessibilityAddTraits(picked ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
  }
};

}  // namespace

ui::View MVWideThreadsSegmented::body(ui::Context&) const {
  std::vector<ui::View> row;
  row.reserve(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    // A `selection` that matches no id leaves the whole row flat; a repeated id would raise each
    // of its holders.
    row.push_back(ui::View(WideThreadsSegment{.title = segment.title,
                                              .picked = segment.id == selection,
                                              .face = face,
                                              .action =
                                                  [report = onSelect, id = segment.id] {
                                                    // The closure holds copies of the callback and the
                                                    // id, so a later click does not depend on this view
                                                    // or its list still being there. With no callback
                                                    // set the click does nothing.
                                                    if (report) report(id);
                                                  }})
                      .id(i));
  }
  // The inset of 3 around segments 28 high gives the track its height of 34.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(row))
      .padding(SegmentedMetrics::inset)
      .background(ui::fill(ui::Capsule(), MVColor::surface2))
      .fixedSize()
      .animation(MVMotion::snapSpring, selection)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneWideThreads
