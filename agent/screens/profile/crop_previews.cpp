/*
 * Shows one placed photo at three sizes under a heading. Each column passes the same image,
 * placement and mascot to MVPlacedFace, so the previews differ only in size and caption and follow
 * the placement together.
 */
#include "agent/screens/profile/crop_previews.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/profile/placed_face.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kPreviewGap = 10;
constexpr double kPreviewInset = 16;
constexpr double kPreviewColumnGap = 8;
// One height for all three face rows, above the largest face of 84 points, so the captions line up
// under faces of 84, 40 and 26.
constexpr double kPreviewFaceRow = 90;
constexpr double kPreviewCaption = 12.5;
constexpr double kPreviewRadius = 20;

ui::View previewColumn(const MVCropPreviews& p, double size, const std::string& caption) {
  // `behind` is the same surface colour that body fills under the row, so the two should change
  // together. The unbounded maximum width lets the columns share the row.
  return ui::VStack(
             {.spacing = kPreviewColumnGap},
             {ui::View(MVPlacedFace{.image = p.image,
                                    .placement = p.placement,
                                    .size = size,
                                    .behind = MVColor::surface,
                                    .ember = p.ember})
                  .frame(std::nullopt, kPreviewFaceRow),
              ui::Text(caption)
                  .font(mvFont(MVFace::nunitoExtraBold, kPreviewCaption, ui::TextStyle::caption))
                  .foregroundStyle(MVColor::text3)
                  .lineLimit(1)})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace

ui::View MVCropPreviews::body(ui::Context&) const {
  // The row's own padding comes before its fill, so the rounded surface reaches past the columns;
  // the horizontal inset comes last and moves heading and surface together.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = kPreviewGap},
             {mvTextStyle(ui::Text(title), MVTextStyle::overline).foregroundStyle(MVColor::text3),
              ui::HStack({.spacing = 0}, {previewColumn(*this, 84, names.profile),
                                          previewColumn(*this, 40, names.lists),
                                          previewColumn(*this, 26, names.groups)})
                  .padding(ui::Edges::horizontal(), 4)
                  .padding(ui::Edges::only(ui::Edge::top), 6)
                  .padding(ui::Edges::only(ui::Edge::bottom), 12)
                  .background(ui::fill(ui::RoundedRectangle(kPreviewRadius), MVColor::surface))})
      .padding(ui::Edges::horizontal(), kPreviewInset);
}

}  // namespace MarvaneProfile
