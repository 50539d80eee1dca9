// The thread text roles: their table, the line spacing a role gets from the face's metrics
// (present and missing), that the metrics are asked once per role, and what threadType puts
// on a text.

#include "agent/kit/threads/thread_type.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Weight = MVThreadTypeSpec::Weight;

// A text stack whose faces are present or not and whose natural line height is a given
// number of ems; it counts what it is asked.
class StubFaceMetrics final : public ui::TextMeasurer {
 public:
  // One flag decides both whether a face exists and whether a line height comes back, so a test
  // switches the whole stack to missing at once. The height grows with the size asked: 1.302 ems
  // at 16 points is 20.832.
  StubFaceMetrics(bool present, double ems) : present_(present), ems_(ems) {}
  // Layout, symbol sizes and advances go to the fixed measurer, so views can still be laid out
  // while the test controls the line height alone.
  ui::TextLayout layout(const ui::TextLayoutRequest& request) const override {
    return inner_.layout(request);
  }
  ui::Size symbolSize(std::string_view name, const ui::Font& font) const override {
    return inner_.symbolSize(name, font);
  }
  double advance(std::string_view text, const ui::Font& font,
                 const ui::TextStyling& styling) const override {
    return inner_.advance(text, font, styling);
  }
  bool hasFace(const ui::Font&) const override { return present_; }
  // The request is recorded before the missing case returns, so a stack without faces counts its
  // questions too. Sizes are kept per face in the order they are asked.
  std::optional<double> naturalLineHeight(const ui::Font& font) const override {
    ++asked;
    sizesAsked[font.face].push_back(font.size);
    if (!present_) return std::nullopt;
    return ems_ * font.size;
  }
  // Mutable because the measurer's methods are const, yet the record has to grow while they run.
  mutable int asked = 0;
  mutable std::map<std::string, std::vector<double>> sizesAsked;

 private:
  bool present_;
  double ems_;
  ui::testkit::FixedTextMeasurer inner_;
};

// Checks ten roles in full, and the order and tracking rule over the whole list. Both titles'
// tracking is a hundredth of their size, tightened: 17 gives -0.17 and 19 gives -0.19.
TEST(ThreadType, RolesAreTheThirtyThreeInOrderWithTheirFacesAndScaling) {
  const auto& roles = allThreadTypes();
  // An assertion rather than an expectation, since a shorter list would make the index 12 below
  // read past its end.
  ASSERT_EQ(roles.size(), 33u);
  EXPECT_EQ(roles.front(), MVThreadType::meta);
  EXPECT_EQ(roles[12], MVThreadType::postTitle);
  EXPECT_EQ(roles.back(), MVThreadType::barTitle);
  struct Row {
    MVThreadType role;
    MVThreadTypeSpec spec;
  };
  const Row rows[] = {
      {MVThreadType::meta, {Weight::regular, 13, 18, ui::TextStyle::footnote, 0}},
      {MVThreadType::cardTitle, {Weight::semibold, 17, 22, ui::TextStyle::headline, -0.17}},
      {MVThreadType::option, {Weight::medium, 15, 20, ui::TextStyle::subheadline, 0}},
      {MVThreadType::author, {Weight::semibold, 11, 16, ui::TextStyle::caption2, 0}},
      {MVThreadType::postTitle, {Weight::semibold, 19, 25, ui::TextStyle::title3, -0.19}},
      {MVThreadType::heroTitle, {Weight::semibold, 26, 32, ui::TextStyle::title, 0}},
      {MVThreadType::chip, {Weight::medium, 14, 18, ui::TextStyle::subheadline, 0}},
      {MVThreadType::tagline, {Weight::regular, 14, 19, ui::TextStyle::subheadline, 0}},
      {MVThreadType::paperBody, {Weight::regular, 16, 24, ui::TextStyle::body, 0}},
      {MVThreadType::barTitle, {Weight::semibold, 17, 22, ui::TextStyle::headline, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.role));
    EXPECT_EQ(threadTypeSpec(row.role), row.spec);
    const ui::Font font = threadTypeFont(row.role);
    // The weight's raw value is the face name itself, so renaming a font face means changing the
    // weight table and not the roles.
    EXPECT_EQ(font.face, platform::rawValue(row.spec.weight));
    EXPECT_EQ(font.size, row.spec.size);
    EXPECT_EQ(font.relativeTo, row.spec.relativeTo);
  }
  EXPECT_EQ(platform::rawValue(Weight::semibold), "DMSans-SemiBold");
  // Only the two titles are tightened.
  for (MVThreadType role : roles) {
    // The rows above cover only some roles; this loop runs over the whole list, so tracking given
    // to another role by mistake fails here.
    const bool tight = role == MVThreadType::cardTitle || role == MVThreadType::postTitle;
    EXPECT_EQ(threadTypeTracking(role) != 0, tight) << static_cast<int>(role);
  }
}

// The spacing is the role's line height less the natural height rounded up, or less 1.2 times the
// size, unrounded, when no usable height is known; a negative result becomes 0.
TEST(ThreadType, LineSpacingFillsTheGapToTheRolesLineHeightAndNeverGoesBelowZero) {
  struct Case {
    const char* what;
    MVThreadType role;
    // Empty stands for a text stack that has no height to give for the face.
    std::optional<double> natural;
    double spacing;
  };
  // Traced: the post body has a 22 point line, and 20.83 rounds up to 21, leaving 1; the paper's
  // 24 leaves 3. The chip's 18 less 20 would be -2, so it gets 0. Without a height the paper gets
  // 24 − 1.2 × 16 = 4.8.
  const Case cases[] = {
      {"rounded up to a whole point", MVThreadType::postBody, 20.83, 1},
      {"a whole height stays", MVThreadType::postBody, 21.0, 1},
      {"the taller line of the paper", MVThreadType::paperBody, 20.83, 3},
      {"a face taller than the role", MVThreadType::chip, 19.5, 0},
      {"missing face: 1.2 × size unrounded", MVThreadType::paperBody, std::nullopt, 4.8},
      {"missing face on a small role", MVThreadType::meta, std::nullopt, 18 - 15.6},
      {"missing face taller than the role", MVThreadType::chip, std::nullopt, 1.2},
      {"a height that is not a number counts as missing", MVThreadType::paperBody,
       std::numeric_limits<double>::quiet_NaN(), 4.8},
      {"nor does an infinite one", MVThreadType::paperBody, std::numeric_limits<double>::infinity(),
       4.8},
      {"nor zero", MVThreadType::paperBody, 0.0, 4.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared with a tolerance because results such as 24 − 19.2 are not exact in binary floating
    // point.
    EXPECT_NEAR(threadLineSpacing(c.role, c.natural), c.spacing, 1e-9);
  }
  // The paper's body gets two points more than the post's while the face fits in 22.
  EXPECT_EQ(threadLineSpacing(MVThreadType::paperBody, 20.2) -
                threadLineSpacing(MVThreadType::postBody, 20.2),
            2);
}

TEST(ThreadType, FaceMetricsAreAskedOncePerRoleAtTheNominalSize) {
  StubFaceMetrics present(true, 1.302);
  // The constructor does the asking: the count is read right after it, before any spacing is
  // looked up, and already stands at one question per role.
  const MVThreadLineSpacings measured(present);
  EXPECT_EQ(present.asked, 33);
  // The first size recorded for the regular face belongs to meta only while the roles are asked in
  // list order, which starts with meta.
  EXPECT_EQ(present.sizesAsked.at("DMSans-Regular").front(), 13);  // meta, not scaled
  EXPECT_EQ(measured[MVThreadType::postBody], 1);                  // 22 − ceil(20.83)
  EXPECT_EQ(measured[MVThreadType::paperBody], 3);
  // The kit's own faces give the same answers as a text stack that measures them.
  const auto bundled = MVThreadLineSpacings::bundledFaces();
  for (MVThreadType role : allThreadTypes())
    EXPECT_EQ((*bundled)[role], measured[role]) << static_cast<int>(role);

  StubFaceMetrics missing(false, 1.302);
  // With no face the 1.302 plays no part, and each role falls back to 1.2 times its size.
  const MVThreadLineSpacings fallback(missing);
  EXPECT_NEAR(fallback[MVThreadType::paperBody], 4.8, 1e-9);
  EXPECT_NEAR(fallback[MVThreadType::chip], 18 - 16.8, 1e-9);
  EXPECT_EQ(measured[MVThreadType::chip], 0);  // 18 − ceil(18.23) would be −1
}

// Ties the bundled spacings to the real font files: replacing a font by one whose rounded line
// height differs fails here until the bundled numbers follow.
TEST(ThreadType, TheKitsOwnFacesMeasuredByTheTextStackGiveTheBundledSpacings) {
  // Only the bundle's own font folder is given and the desktop list is empty, so the faces
  // measured are the ones the kit ships.
  ui::backends::FontLibrary fonts{
      {.folder = std::string(MARVANE_KIT_BUNDLE) + "/Fonts", .desktopFolders = {}}};
  ui::backends::PangoTextMeasurer measurer{fonts};
  // Stops first if a face did not load, because the spacings would then come from the fallback and
  // the comparison below would fail for a misleading reason.
  for (MVThreadType role : allThreadTypes()) ASSERT_TRUE(measurer.hasFace(threadTypeFont(role)));
  const MVThreadLineSpacings measured(measurer);
  const auto bundled = MVThreadLineSpacings::bundledFaces();
  for (MVThreadType role : allThreadTypes())
    EXPECT_EQ(measured[role], (*bundled)[role]) << static_cast<int>(role);
}

TEST(ThreadType, TextsTakeTheRolesFontSpacingFromTheEnvironmentAndTracking) {
  ui::testkit::ViewFixture f;
  // The paper body gets 24 − 20 = 4 from this stack but 3 from the kit's own faces, so finding 4
  // on the text shows that the environment's spacings were used.
  StubFaceMetrics tall(true, 1.25);  // 20 at 16 points
  ui::EnvironmentValues env;
  env.set<mvThreadLineSpacings>(std::make_shared<const MVThreadLineSpacings>(tall));
  ui::Harness h = f.show(ui::VStack({}, {threadType(ui::Text("body"), MVThreadType::paperBody),
                                         threadType(ui::Text("title"), MVThreadType::cardTitle)}),
                         {.environment = env});
  // Finds the first text item whose first line is exactly the given string and returns a copy. A
  // miss records a failure and returns an empty item, so the test runs on and the checks after it
  // fail as well.
  const auto texts = [&](const std::string& text) {
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content))
        if (!t->lines.empty() && t->lines.front().text == text) return *t;
    ADD_FAILURE() << text;
    return ui::TextItem{};
  };
  const ui::TextItem body = texts("body");
  EXPECT_EQ(body.font.face, "DMSans-Regular");
  EXPECT_EQ(body.font.size, 16);
  EXPECT_EQ(body.styling.lineSpacing, 4);  // 24 − 20
  EXPECT_EQ(body.styling.tracking, 0);
  const ui::TextItem title = texts("title");
  EXPECT_EQ(title.font.face, "DMSans-SemiBold");
  EXPECT_EQ(title.styling.tracking, -0.17);

  // At a larger text size the font grows with its style, the spacing keeps its nominal gap.
  ui::Harness large = f.show(threadType(ui::Text("body"), MVThreadType::paperBody),
                             {.textScale = 1.5, .environment = env});
  // 16 points × 1.5 = 24.
  EXPECT_EQ(large.get(ui::Query::text("body")).font()->size, 24);
}

}  // namespace
}  // namespace MarvaneDesign
