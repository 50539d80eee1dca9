#include "agent/ui/backends/face_name.hpp"

#include <gtest/gtest.h>

namespace ui::backends {
namespace {

TEST(FaceNameTest, NamesGiveFamilyAndWeight) {
  struct Case {
    Font font;
    FaceQuery want;
  };
  const Case cases[] = {
      {Font::custom("Nunito-Black", 20), {"Nunito", 900}},
      {Font::custom("Nunito-ExtraBold", 20), {"Nunito", 800}},
      {Font::custom("Fredoka-SemiBold", 20), {"Fredoka", 600}},
      {Font::custom("DMSans-Regular", 13), {"DM Sans", 400}},
      {Font::custom("DMSans-Medium", 13), {"DM Sans", 500}},
      // A family alone keeps the weight the view asked for.
      {Font::custom("Fredoka", 13).withWeight(FontWeight::bold), {"Fredoka", 700}},
      // A suffix that is no weight is part of the family.
      {Font::custom("Noto-Color-Emoji", 13), {"Noto-Color-Emoji", 400}},
      {Font::system(13, FontWeight::semibold), {"DejaVu Sans", 600}},
      // The system face's rounded design is the kit's rounded face, at the weight asked.
      {Font::system(13, FontWeight::heavy, FontDesign::rounded), {"Nunito", 800}},
  };
  for (const auto& c : cases) EXPECT_EQ(faceQuery(c.font), c.want) << c.font.face;
}

}  // namespace
}  // namespace ui::backends
