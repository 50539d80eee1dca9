// Text styles, the display face of each language, and the kit's font files.

#include "agent/kit/design/tokens/text_styles.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/backends/face_name.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(TextStyles, EachStyleHasItsSpecification) {
  using ui::TextStyle;
  struct Case {
    MVTextStyle style;
    MVTextStyleSpec spec;
    // Written out by hand to pin the rule of line height minus 1.2 × size, floored at 0. Title
    // gives 28 − 26.4 = 1.6 and caption 18 − 15.6 = 2.4, while hero gives 76 − 86.4 = −10.4 and so
    // 0.
    double lineSpacing;
  };
  const Case cases[] = {
      {MVTextStyle::hero, {"Fredoka-SemiBold", 72, 76, TextStyle::largeTitle, -0.5, false}, 0},
      {MVTextStyle::display, {"Fredoka-SemiBold", 34, 40, TextStyle::largeTitle, 0, false}, 0},
      {MVTextStyle::headline, {"Fredoka-SemiBold", 28, 34, TextStyle::title, 0, false}, 0.4},
      {MVTextStyle::title, {"Fredoka-SemiBold", 22, 28, TextStyle::title2, 0, false}, 1.6},
      {MVTextStyle::subtitle, {"Nunito-Black", 17, 24, TextStyle::headline, 0, false}, 3.6},
      {MVTextStyle::bodyLarge, {"Nunito-Bold", 17, 26, TextStyle::body, 0, false}, 5.6},
      {MVTextStyle::body, {"Nunito-Bold", 15, 22, TextStyle::subheadline, 0, false}, 4},
      {MVTextStyle::label, {"Nunito-Black", 15, 20, TextStyle::callout, 0, false}, 2},
      {MVTextStyle::caption, {"Nunito-ExtraBold", 13, 18, TextStyle::footnote, 0, false}, 2.4},
      {MVTextStyle::overline, {"Nunito-Black", 12, 16, TextStyle::caption, 0.96, true}, 1.6},
  };
  // Must stop the test on a mismatch, because the loop below indexes kAllTextStyles with positions
  // taken from cases and would read past the end of a shorter array.
  ASSERT_EQ(std::size(cases), kAllTextStyles.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // The rows have to follow the order of kAllTextStyles, so adding or moving a style there means
    // doing the same here.
    EXPECT_EQ(kAllTextStyles[i], c.style);
    const auto spec = textStyleSpec(c.style, "en");
    EXPECT_EQ(spec, c.spec) << spec.face << " " << spec.size;
    // Compared with a tolerance because 1.2 × size is not exact in binary floating point.
    EXPECT_NEAR(spec.lineSpacing(), c.lineSpacing, 1e-9) << spec.size;
  }
}

TEST(TextStyles, DisplayFaceFollowsTheLanguage) {
  struct Case {
    const char* tag;
    const char* face;
  };
  const Case cases[] = {
      {"ru", "Nunito-ExtraBold"},    {"uk", "Nunito-ExtraBold"},    {"ru-RU", "Nunito-ExtraBold"},
      {"pl", "Nunito-ExtraBold"},    {"vi", "Nunito-ExtraBold"},    {"ro", "Nunito-ExtraBold"},
      {"tr_TR", "Nunito-ExtraBold"}, {"en", "Fredoka-SemiBold"},    {"de", "Fredoka-SemiBold"},
      {"fr", "Fredoka-SemiBold"},    {"pt-BR", "Fredoka-SemiBold"}, {"", "Fredoka-SemiBold"},
      {"??", "Fredoka-SemiBold"},
  };
  for (const auto& c : cases) EXPECT_EQ(displayFontName(c.tag), c.face) << c.tag;
  // The bold display face is one step heavier within the same family: ExtraBold goes to Black for
  // Polish, and SemiBold goes to Bold for English.
  EXPECT_EQ(MVFonts::display("pl"), "Nunito-ExtraBold");
  EXPECT_EQ(MVFonts::displayBold("pl"), "Nunito-Black");
  EXPECT_EQ(MVFonts::displayBold("en"), "Fredoka-Bold");
}

// Components take their fonts from these functions in place of the interface layer's
// constructors, so each must make the very font the constructor would: size, weight, face and
// the text style it scales with (none for the system face).
TEST(FontTokens, MakeTheFontTheInterfaceLayerWould) {
  using ui::Font;
  using ui::FontWeight;
  using ui::TextStyle;
  struct Case {
    Font token;
    Font expected;
  };
  // Covers both ways to name a face, by MVFace and by a string such as "DMSans-Bold", and calls
  // with and without a text style.
  const Case cases[] = {
      {mvSystemFont(17), Font::system(17)},
      {mvSystemFont(9.5, FontWeight::heavy), Font::system(9.5, FontWeight::heavy)},
      {mvFont(MVFace::nunitoBlack, 15), Font::custom("Nunito-Black", 15)},
      {mvFont(MVFace::fredokaBold, 20, TextStyle::title3),
       Font::custom("Fredoka-Bold", 20, TextStyle::title3)},
      {mvFont(MVFonts::display("pl"), 34, TextStyle::largeTitle),
       Font::custom("Nunito-ExtraBold", 34, TextStyle::largeTitle)},
      {mvFont(std::string("DMSans-Bold"), 12, TextStyle::caption),
       Font::custom("DMSans-Bold", 12, TextStyle::caption)},
      {mvNumber(28, TextStyle::title), Font::custom("Fredoka-SemiBold", 28, TextStyle::title)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.token, c.expected) << c.expected.face << " " << c.expected.size;
    // Also compares the fonts after scaling, so that a token which looks equal but reacts
    // differently to the text-size setting is caught.
    EXPECT_EQ(c.token.scaled(1.5), c.expected.scaled(1.5)) << c.expected.face;
  }
  // A font that scaled would come out at 25.5 here; the system face keeps its 17 points whatever
  // the factor.
  EXPECT_EQ(mvSystemFont(17).scaled(1.5).size, 17);
}

// Language may change the face of a display style but not its measures, so the Polish hero keeps
// 72 points and its tracking of -0.5. Subtitle names its own face, so textStyleSpec does not
// consult the language for it, whatever the tag.
TEST(TextStyles, PolishHeroIsNunitoAndSubtitleNeverChanges) {
  const auto hero = textStyleSpec(MVTextStyle::hero, "pl");
  EXPECT_EQ(hero.face, "Nunito-ExtraBold");
  EXPECT_EQ(hero.size, 72);
  EXPECT_EQ(hero.tracking, -0.5);
  for (const char* tag : {"pl", "ru", "en", "ja"})
    EXPECT_EQ(textStyleSpec(MVTextStyle::subtitle, tag).face, "Nunito-Black") << tag;
  // The expected font names no text style, so this also holds custom to scaling with body when
  // none is given.
  EXPECT_EQ(mvNumber(20, ui::TextStyle::body), ui::Font::custom("Fredoka-SemiBold", 20));
}

// The modifier takes the language from the environment the root writes.
TEST(TextStyles, ModifierUsesTheEnvironmentsLanguage) {
  ui::testkit::Fixture f;
  // The tag is written around the view that mvText has already returned. That works because the
  // language is read when the modifier's body is built, not when mvText is called.
  auto styled = [](const char* tag) {
    return mvText(ui::Text("Day 12"), MVTextStyle::title).environment<appLanguage>(tag);
  };
  ui::Harness polish(styled("pl"), f.options({200, 100}));
  EXPECT_EQ(polish.get(ui::Query::text("Day 12")).font(),
            ui::Font::custom("Nunito-ExtraBold", 22, ui::TextStyle::title2));
  ui::Harness english(styled("en"), f.options({200, 100}));
  EXPECT_EQ(english.get(ui::Query::text("Day 12")).font(),
            ui::Font::custom("Fredoka-SemiBold", 22, ui::TextStyle::title2));
  // No language is written here. Caption is used because its face is fixed, so the expected font
  // does not hinge on the language's default.
  ui::Harness unset(mvText(ui::Text("Day 12"), MVTextStyle::caption), f.options({200, 100}));
  EXPECT_EQ(unset.get(ui::Query::text("Day 12")).font(),
            ui::Font::custom("Nunito-ExtraBold", 13, ui::TextStyle::footnote));
}

// Returns the first text in drawing order and passes over items of other kinds, such as a symbol
// beside the text. The result points into the harness's display list and is not a copy, so the
// harness must stay alive while it is read. It is nullptr when nothing drew text, which callers
// assert against first.
const ui::TextItem* firstText(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (auto* t = std::get_if<ui::TextItem>(&item.content)) return t;
  return nullptr;
}

// An overline shows capitals with its tracking whatever case the caller wrote; other
// styles leave the caller's case alone.
TEST(TextStyles, ModifierSetsSpacingTrackingAndCase) {
  ui::testkit::Fixture f;
  ui::Harness overline(mvText(ui::Text("New today"), MVTextStyle::overline), f.options({300, 100}));
  const ui::TextItem* text = firstText(overline);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->styling.textCase, ui::TextCase::uppercase);
  EXPECT_DOUBLE_EQ(text->styling.tracking, 0.96);
  // 16 − 1.2 × 12 = 1.6.
  EXPECT_NEAR(text->styling.lineSpacing, 1.6, 1e-9);
  // The drawn line already holds the converted letters, so this checks the outcome and the styling
  // check above only the request.
  EXPECT_EQ(text->lines.at(0).text, "NEW TODAY");

  ui::Harness body(mvText(ui::Text("New today"), MVTextStyle::body), f.options({300, 100}));
  text = firstText(body);
  ASSERT_NE(text, nullptr);
  // mvText leaves the case unset for body rather than setting it to none, which is what lets an
  // enclosing case through in the next test.
  EXPECT_EQ(text->styling.textCase, std::nullopt);
  EXPECT_DOUBLE_EQ(text->styling.lineSpacing, 4);
  EXPECT_EQ(text->lines.at(0).text, "New today");
}

// Inside a container that sets a case, mvText lets it through to a style without
// capitals while mvTextStyle resets it; both force capitals for the overline, and the
// reset reaches a text inside a composed label as it reaches a plain one.
TEST(TextStyles, TextStyleResetsAnEnclosingCase) {
  ui::testkit::Fixture f;
  using Apply = ui::View (*)(ui::View, MVTextStyle);
  // The modifier is held as a function pointer so that one loop can drive both mvText and
  // mvTextStyle. around is the case set by an enclosing stack, with nullopt for no stack at all,
  // and composed puts the text beside a symbol.
  struct Case {
    const char* name;
    Apply apply;
    MVTextStyle style;
    std::optional<ui::TextCase> around;
    bool composed;
    const char* shown;
  };
  // The first row is the control for the second. With the same style and the same enclosing
  // capitals, mvText shows "NEW TODAY", so the "New today" from mvTextStyle must come from its
  // reset and not from a container that had no effect.
  const Case cases[] = {
      {"mvText body in capitals", mvText, MVTextStyle::body, ui::TextCase::uppercase, false,
       "NEW TODAY"},
      {"mvTextStyle body in capitals", mvTextStyle, MVTextStyle::body, ui::TextCase::uppercase,
       false, "New today"},
      {"mvTextStyle body in lower case", mvTextStyle, MVTextStyle::body, ui::TextCase::lowercase,
       false, "New today"},
      {"mvTextStyle label with icon", mvTextStyle, MVTextStyle::label, ui::TextCase::uppercase,
       true, "New today"},
      {"mvTextStyle overline in lower case", mvTextStyle, MVTextStyle::overline,
       ui::TextCase::lowercase, false, "NEW TODAY"},
      {"mvTextStyle overline alone", mvTextStyle, MVTextStyle::overline, std::nullopt, true,
       "NEW TODAY"},
  };
  for (const auto& c : cases) {
    ui::View content = c.composed ? ui::HStack({ui::Symbol("star.fill"), ui::Text("New today")})
                                  : ui::Text("New today");
    ui::View styled = c.apply(content, c.style);
    // The stack has to go around the styled view, after the modifier is applied, since the
    // question is what an outer case does to a text that has its own style.
    if (c.around) styled = ui::VStack({styled}).textCase(c.around);
    ui::Harness h(styled, f.options({300, 100}));
    const ui::TextItem* text = firstText(h);
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_EQ(text->lines.at(0).text, c.shown) << c.name;
  }
}

// Keeps the list of each call apart, so a test can tell one call with eleven files from eleven
// calls with one file each. It registers nothing with the platform.
class RecordingRegistrar final : public FontRegistrar {
 public:
  void registerFonts(const std::vector<std::filesystem::path>& files) override {
    calls.push_back(files);
  }
  std::vector<std::vector<std::filesystem::path>> calls;
};

// Gives each test a bundle folder of its own holding a Fonts folder with one file per name in
// kFontFileNames. The files are empty, which is enough because these tests depend on which files
// exist and in what order, not on what they contain.
class FontFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root = std::filesystem::temp_directory_path() /
           ("kit-fonts-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that ended before TearDown may have left a folder of this
    // name with files removed or added.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Fonts");
    // The stream is a temporary that creates the file and closes it at the end of the statement.
    for (auto name : kFontFileNames) std::ofstream(root / "Fonts" / (std::string(name) + ".ttf"));
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(FontFilesTest, RegistersEveryFileInOrderInOneCall) {
  RecordingRegistrar registrar;
  MVFonts::registerAll(KitBundle(root), registrar);
  // Stops the test if there was no call, since the lines below read calls[0].
  ASSERT_EQ(registrar.calls.size(), 1u);
  ASSERT_EQ(registrar.calls[0].size(), 11u);
  EXPECT_EQ(registrar.calls[0].front(), root / "Fonts" / "fredoka_500.ttf");
  EXPECT_EQ(registrar.calls[0].back(), root / "Fonts" / "dmsans_800.ttf");
}

// The list closes up over the missing file and keeps its order: nunito_700 stays at index 3 and
// nunito_900 moves up to index 4. The absent file does not hold back the single call for the other
// ten.
TEST_F(FontFilesTest, AMissingFileIsSkippedAndTheOthersStillRegister) {
  std::filesystem::remove(root / "Fonts" / "nunito_800.ttf");
  RecordingRegistrar registrar;
  MVFonts::registerAll(KitBundle(root), registrar);
  ASSERT_EQ(registrar.calls.size(), 1u);
  EXPECT_EQ(registrar.calls[0].size(), 10u);
  EXPECT_EQ(registrar.calls[0][3], root / "Fonts" / "nunito_700.ttf");
  EXPECT_EQ(registrar.calls[0][4], root / "Fonts" / "nunito_900.ttf");
  EXPECT_EQ(MVFonts::fileURL(KitBundle(root), "nunito_800"), std::nullopt);
  EXPECT_EQ(MVFonts::fileURL(KitBundle(root), "nunito_900"), root / "Fonts" / "nunito_900.ttf");
  // fileURL takes the bare name and adds the extension itself, so a name that already ends in
  // ".ttf" finds nothing.
  EXPECT_EQ(MVFonts::fileURL(KitBundle(root), "nunito_900.ttf"), std::nullopt);
}

// The bundle the build made holds the eleven faces, known by the families views name.
TEST(BuiltKitBundle, HoldsTheElevenFacesUnderTheirFamilies) {
  const KitBundle bundle{std::filesystem::path(MARVANE_KIT_BUNDLE)};
  EXPECT_EQ(MVFonts::fontFiles(bundle).size(), 11u);
  // With no desktop folders to search, a family installed on the machine cannot make up for one
  // that the bundle lacks.
  const ui::backends::FontLibrary library(
      {.folder = bundle.fontsFolder().string(), .desktopFolders = {}});
  for (const char* family : {"Nunito", "Fredoka", "DM Sans"})
    EXPECT_TRUE(library.hasFamily(family)) << family;
}

// Every face views name through the tokens is one of the bundle's: its family, at a weight
// the bundle has a file for ("Nunito-Black" is nunito_900).
TEST(BuiltKitBundle, EveryNamedFaceIsAFileOfTheBundle) {
  const KitBundle bundle{std::filesystem::path(MARVANE_KIT_BUNDLE)};
  const ui::backends::FontLibrary library(
      {.folder = bundle.fontsFolder().string(), .desktopFolders = {}});
  // Goes through every value of MVFace, so a face added to the enum is checked here without a new
  // row, and fails until the bundle has its file.
  for (const MVFace face : platform::allCases<MVFace>()) {
    const ui::Font font = mvFont(face, 15);
    EXPECT_EQ(font.face, faceName(face));
    const ui::backends::FaceQuery query = ui::backends::faceQuery(font);
    EXPECT_TRUE(library.hasFamily(query.family)) << font.face;
    std::string file;
    // Rebuilds the file name from the query: the family in lower case without spaces, an
    // underscore, then the weight, so "DM Sans" at 800 becomes "dmsans_800". The cast to unsigned
    // char is needed because tolower is undefined for negative values other than EOF.
    for (const char c : query.family)
      if (c != ' ') file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    file += "_" + std::to_string(query.weight);
    EXPECT_TRUE(MVFonts::fileURL(bundle, file).has_value()) << font.face << " as " << file;
  }
}

}  // namespace
}  // namespace MarvaneDesign
