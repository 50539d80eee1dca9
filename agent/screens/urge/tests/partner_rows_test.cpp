// The partner page's small pieces: the unlock row, the share line (copy and mail, since the
// desktop has no share sheet), the e-mail field (focus when shown, borders, error line,
// Return), the talk row, the placeholder block and the partner link in the environment.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/email_field.hpp"
#include "agent/screens/urge/partner_link.hpp"
#include "agent/screens/urge/share_line.hpp"
#include "agent/screens/urge/skeleton_block.hpp"
#include "agent/screens/urge/talk_row.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/screens/urge/unlock_row.hpp"
#include "agent/screens/urge/urge_words.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/recording_workspace.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

// The colon, slashes, spaces and ampersand must all be escaped in a mail address, and the text is
// too long for a 260-point page, so one string serves both the mail check and the shortened line.
constexpr const char* kInvite = "Join me on Marvane: https://marvane.example/i/8F3K-22QZ & more";

TEST(ShareLineTest, TheMenuCopiesTheWholeTextOrWritesItAsAMail) {
  ui::testkit::ViewFixture f;
  // The host options keep a plain pointer to this workspace, so it is declared before the harness
  // and outlives it.
  ui::testkit::RecordingWorkspace workspace;
  ui::HostOptions options = f.options({260, 100});
  options.workspace = &workspace;
  const MarvaneCore::StringTable english;
  ui::Harness h(f.placed(ui::View(MVShareLine{.text = kInvite,
                                              .shareLabel = "Share the invitation",
                                              .copyLabel = UrgeWords::copy(english),
                                              .mailLabel = UrgeWords::email(english)})
                             .accessibilityIdentifier("line")),
                options);
  h.update();
  EXPECT_EQ(h.get(Query::testId("line")).frame().height, 44);
  ui::InputRouter input(h.host());
  const ui::Rect share = h.get(Query::label("Share the invitation")).frame();
  // The press and the release both land on the button's centre, 0.05 seconds apart, which makes a
  // click; the router then holds the menu until takeMenus collects it.
  input.pointerDown({share.midX(), share.midY()}, 0);
  input.pointerUp({share.midX(), share.midY()}, 0.05);
  auto menus = input.takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].title, "Copy");
  EXPECT_EQ(menus[0].items[1].title, "Email");
  // Choosing an item runs its action directly, with no menu on screen. Copy ends in the harness's
  // pasteboard, Email in the recording workspace, so each is checked where it arrives.
  ui::InputRouter::choose(menus[0].items[0]);
  EXPECT_EQ(h.pasteboard().readString(), std::optional<std::string>(kInvite));
  ui::InputRouter::choose(menus[0].items[1]);
  ASSERT_EQ(workspace.opened.size(), 1u);
  // The subject stays empty and the whole text goes into the body. A bare ampersand would end the
  // body field there and lose "more", so "&" has to become %26, just as ":" becomes %3A and "/"
  // becomes %2F.
  EXPECT_EQ(workspace.opened[0].url,
            "mailto:?subject=&body=Join%20me%20on%20Marvane%3A%20https%3A%2F%2Fmarvane.example%2Fi%"
            "2F8F3K-"
            "22QZ%20%26%20more");
  // The text shows its start and its end; a secondary click on it copies all of it.
  h.pasteboard().clear();
  const auto lines = h.get(Query::text(kInvite)).linesShown();
  ASSERT_EQ(lines.size(), 1u);
  // A reverse search from position 0 can match only at the very start, so this is a prefix test.
  // With the suffix test after it, it shows that the cut falls in the middle of the line.
  EXPECT_EQ(lines[0].rfind("Join", 0), 0u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "more");
  const ui::Rect text = h.get(Query::text(kInvite)).frame();
  // The secondary button raises its menu on the press alone; no release is sent before the menu is
  // collected.
  input.pointerDown({text.midX(), text.midY()}, 1, ui::PointerButton::secondary);
  menus = input.takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  ui::InputRouter::choose(menus[0].items[0]);
  // The pasteboard was emptied after the first copy, so this text can only have come from the
  // secondary click's menu.
  EXPECT_EQ(h.pasteboard().readString(), std::optional<std::string>(kInvite));
  // The envelope is silent; the text is read, then the button by its name.
  std::vector<std::string> labels;
  for (const auto& e : h.accessibilityTree().children) labels.push_back(e.label);
  EXPECT_EQ(labels.back(), "Share the invitation");
}

// The binding and the send callback capture the fixture, so what the field does can be read from
// email and sends. The second text field is there to give Tab somewhere to move the focus.
struct EmailFieldTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::string email;
  int sends = 0;
  // No value means no error at all, while an empty string is an error without words; the two must
  // not be merged, as the tests expect different borders for them.
  ui::View field(std::optional<std::string> error = std::nullopt) {
    return ui::VStack({ui::View(MVEmailField{.label = "Partner's e-mail",
                                             .text = ui::Binding<std::string>(
                                                 [this] { return email; },
                                                 [this](std::string v) { email = std::move(v); }),
                                             .error = std::move(error),
                                             .onSend = [this] { ++sends; }}),
                       ui::TextField("Other", ui::Binding<std::string>::constant(""))});
  }
  // The border has to be drawn as a stroke in one solid colour, since both lookups are
  // dereferenced without a check.
  static std::string border(ui::Harness& h) {
    return ui::solidColor(h.get(Query::testId("email.border")).stroke()->paint)->hex();
  }
};

TEST_F(EmailFieldTest, ShownItHasTheFocusTypesIntoTheBindingAndSendsOnReturnUnchecked) {
  ui::Harness h = f.show(field(), {.size = {358, 300}});
  h.update();
  // Nothing was tapped before this, so the focus colour on the border shows that the field took
  // the focus by itself.
  EXPECT_EQ(border(h), "#A08CF3");
  h.key({.key = "Return"});
  EXPECT_EQ(sends, 1);  // an empty address goes too: the caller judges it
  h.type("sam@example.com");
  EXPECT_EQ(email, "sam@example.com");
  // Tab hands the focus to the "Other" field, and the border falls back to the plain line colour
  // after the update.
  h.key({.key = "Tab"});
  h.update();
  EXPECT_EQ(border(h), MarvaneDesign::MVColor::line.resolve(ui::ColorScheme::light).hex());
  EXPECT_FALSE(h.find(Query::testId("email.error")));
}

TEST_F(EmailFieldTest, AnErrorEvenAnEmptyOneWinsOverTheFocusAndShowsItsLine) {
  // The field is focused here too, as it is whenever it is shown, so the alert colour has to win
  // over the focus colour. The empty string checks that the presence of an error decides, not its
  // length.
  for (const char* error : {"That address looks wrong", ""}) {
    SCOPED_TRACE(error);
    ui::Harness h = f.show(field(std::string(error)), {.size = {358, 300}});
    h.update();
    EXPECT_EQ(border(h), MarvaneDesign::MVColor::alert.resolve(ui::ColorScheme::light).hex());
    EXPECT_TRUE(h.find(Query::testId("email.error")));
    EXPECT_TRUE(ui::has(h.get(Query::testId("email.error")).element().traits,
                        ui::AccessibilityTrait::updatesFrequently));
  }
}

TEST(PartnerRowsTest, TheUnlockRowTalkRowAndPlaceholderKeepTheirShapes) {
  ui::testkit::ViewFixture f;
  ui::Harness unlock =
      f.show(MVUnlockRow{.title = "Unlock with Sam", .key = ui::Text("Off")}, {.size = {358, 200}});
  EXPECT_TRUE(unlock.find(Query::text("Unlock with Sam")));
  EXPECT_TRUE(unlock.find(Query::text("Off")));

  const char* line = "Last message yesterday evening, when the long shift had just ended at last";
  ui::Harness talk =
      f.show(ui::View(MVTalkRow{.initial = "S", .title = "Talk to Sam", .line = line})
                 .accessibilityIdentifier("talk"),
             {.size = {300, 300}});
  EXPECT_GT(talk.get(Query::text(line)).linesShown().size(), 1u);
  const ui::Rect row = talk.get(Query::testId("talk")).frame();
  // The disc is centred on the face rather than on the whole row, whose frame runs 4 points
  // further down than the face. Centring it on the row would fail this check.
  EXPECT_NEAR(talk.get(Query::testId("talk.disc")).frame().midY(),
              talk.get(Query::testId("talk.face")).frame().midY(), 1e-6);
  EXPECT_EQ(talk.get(Query::testId("talk.face")).frame().maxY(), row.maxY() - 4);
  EXPECT_EQ(urge_testing::fillHex(talk, "talk.disc"), "#DBF0FF");
  EXPECT_EQ(talk.get(Query::text("S")).textColor()->hex(), "#0B6AA8");
  // The initial, the title and the line are read together as one button, not as separate elements.
  ASSERT_EQ(talk.accessibilityTree().children.size(), 1u);
  EXPECT_TRUE(ui::has(talk.accessibilityTree().children[0].traits, ui::AccessibilityTrait::button));

  // A negative height is treated as zero: 120 stays 120, while 0 and -5 both give a block 0 points
  // tall.
  for (const double height : {0.0, 120.0, -5.0}) {
    ui::Harness block =
        f.show(ui::View(MVSkeletonBlock{.height = height}).accessibilityIdentifier("b"),
               {.size = {358, 300}});
    EXPECT_EQ(block.get(Query::testId("b")).frame().height, std::max(height, 0.0));
    EXPECT_TRUE(block.accessibilityTree().children.empty());
  }
}

// Reads the link above it, as an entry to the partner page would.
struct LinkReader {
  ui::View body(ui::Context& ctx) const {
    // The lookup is empty both when no link was set above and when the nearest one was set to
    // none; the reader shows the same words for either case.
    const auto link = ctx.environment().get<MVPartnerKey>();
    if (!link) return ui::Text("no link");
    return ui::Text(link->glance.name.value_or("?"));
  }
};

TEST(PartnerLinkTest, ALinkReachesItsSubtreeOnlyAndAnInnerNoneHidesIt) {
  ui::testkit::ViewFixture f;
  // Only the name differs between links. The page is never opened here, so an empty view is enough
  // for it.
  auto link = [](const char* name) {
    MarvaneCore::PartnerGlance glance;
    glance.known = true;
    glance.has = true;
    glance.name = name;
    return MVPartnerLink{.glance = glance,
                         .page = [](std::function<void()>) { return ui::EmptyView(); }};
  };
  ui::Harness h = f.show(
      ui::VStack({ui::View(LinkReader{}),
                  ui::VStack({ui::View(LinkReader{}),
                              ui::View(LinkReader{}).environment<MVPartnerKey>(link("Jo")),
                              ui::View(LinkReader{}).environment<MVPartnerKey>(std::nullopt)})
                      .environment<MVPartnerKey>(link("Sam"))}),
      {.size = {358, 300}});
  // The reader outside the inner stack and the one with an explicit none both print "no link",
  // which makes two. The plain reader inside inherits "Sam", and the one with its own link prints
  // "Jo", because the nearest value wins.
  EXPECT_EQ(h.count(Query::text("no link")), 2u);
  EXPECT_EQ(h.count(Query::text("Sam")), 1u);
  EXPECT_EQ(h.count(Query::text("Jo")), 1u);
}

}  // namespace
}  // namespace MarvaneUrge
