// A group's clip cuts its layer as a mask of the clip's outline cuts it: each pixel kept by as
// much as the outline covers it, the pixels it covers whole untouched, those outside cleared.
// Checked to the bit against the same group masked by a fill of its clip, for outlines that
// cover a cross (a rounded card), a ring, a turned ellipse and a sliver that covers no pixel
// whole, over two frames (the second finds the clip's coverage kept from the first) and moved.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/tests/image_difference.hpp"
#include "agent/ui/path.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

DisplayItem clipCutItem(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

// What the group holds: an opaque and a translucent fill reaching past every clip's edges.
void clipCutContent(DisplayList& list, const Transform& t) {
  Path back, disc;
  back.addRect({0, 0, 60, 50});
  disc.addEllipse({8, 6, 44, 40});
  list.push_back(clipCutItem(FillItem{back, RGBA{0.2, 0.5, 0.9, 1}}, t));
  list.push_back(clipCutItem(FillItem{disc, RGBA{1, 0.8, 0.1, 0.55}}, t));
}

// The group clipped to `clip`, and the same group masked by a fill of `clip` instead.
DisplayList clippedGroup(const Path& clip, const Transform& t) {
  BeginGroup group;
  group.clip = clip;
  DisplayList list{clipCutItem(group, t)};
  clipCutContent(list, t);
  list.push_back(clipCutItem(EndGroup{}));
  return list;
}

DisplayList maskedGroup(const Path& clip, const Transform& t) {
  DisplayList list{clipCutItem(BeginGroup{}, t)};
  clipCutContent(list, t);
  BeginGroup mask;
  mask.blendMode = BlendMode::destinationIn;
  list.push_back(clipCutItem(mask, t));
  list.push_back(clipCutItem(FillItem{clip, RGBA{0, 0, 0, 1}}, t));
  list.push_back(clipCutItem(EndGroup{}));
  list.push_back(clipCutItem(EndGroup{}));
  return list;
}

struct ClipCutCase {
  std::string name;
  Path clip;
  Transform transform;
};

std::vector<ClipCutCase> clipCutCases() {
  Path ring;
  ring.addEllipse({4, 3, 52, 44});
  ring.addEllipse({18, 14, 24, 22});
  ring.evenOdd = true;
  Path ellipse;
  ellipse.addEllipse({5, 10, 50, 30});
  Path sliver;
  sliver.moveTo({2, 2});
  sliver.lineTo({58, 3.4});
  sliver.lineTo({2, 3.1});
  sliver.close();
  const Transform turned = Transform::translation(-30, -25)
                               .concatenating(Transform::rotation(0.4))
                               .concatenating(Transform::translation(33.3, 28.6));
  return {
      {"a rounded card",
       roundedRectPath({3.5, 2.25, 53, 45}, CornerRadii::all(9), RoundedCornerStyle::continuous),
       Transform::translation(4.25, 3.5)},
      {"a ring", ring, Transform::translation(2, 1)},
      {"a turned ellipse", ellipse, turned},
      {"a sliver", sliver, Transform::translation(1.5, 7.25)}};
}

TEST(ClipCutRenderTest, AClippedLayerIsCutAsAMaskOfItsClipCutsIt) {
  const FontLibrary fonts;
  CairoRenderer renderer(
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
  CairoRenderer reference(
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
  const RenderOptions options{.size = {70, 60}, .scale = 2, .background = RGBA{1, 1, 1, 1}};
  for (const ClipCutCase& c : clipCutCases()) {
    const DisplayList masked = maskedGroup(c.clip, c.transform);
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_TRUE(pixeltest::samePixels(
          renderer.render(clippedGroup(c.clip, c.transform), options).surface(),
          reference.render(masked, options).surface()))
          << c.name << ", frame " << frame;
    // Moved by a part of a pixel: its coverage is found again, not taken from the frame before.
    const Transform moved = c.transform.concatenating(Transform::translation(0.3, 0.45));
    EXPECT_TRUE(
        pixeltest::samePixels(renderer.render(clippedGroup(c.clip, moved), options).surface(),
                              reference.render(maskedGroup(c.clip, moved), options).surface()))
        << c.name << ", moved";
  }
}

}  // namespace
}  // namespace ui::backends
