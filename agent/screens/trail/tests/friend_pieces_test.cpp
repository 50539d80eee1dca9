// The friend pieces: the face's ring and what it shows (a photo fetched over https only, the
// unknown face until it comes, never the previous friend's picture), the tag, the chip, the
// edge pill and the friends line.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/testing/photo_memory_fixture.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/screens/trail/friend_edge_pill.hpp"
#include "agent/screens/trail/friend_face.hpp"
#include "agent/screens/trail/friend_tag.hpp"
#include "agent/screens/trail/friends_chip.hpp"
#include "agent/screens/trail/friends_line.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneTrail {
namespace {

using MarvaneDesign::MVChapterHue;
using testing::drawnAt;
using ui::Query;

// Each friend gets the initial "A" whatever the id, so finding that text means that a face shows
// its initial. Only the id and the photo differ between friends.
MVFriendLook friendOf(std::string id, std::optional<std::string> photo = std::nullopt) {
  return {.id = std::move(id),
          .photo = std::move(photo),
          .ring = MVChapterHue::coral,
          .letter = "A",
          .hue = 2};
}

TEST(FriendFaceTest, TheRingShowsThreePointsAllRoundAtAnySize) {
  for (double size : {44.0, 26.0, 100.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVFriendFace{.look = friendOf("a"), .size = size});
    EXPECT_EQ(h.get(Query::testId("friend.ring")).frame(), ui::Rect(0, 0, size, size));
    EXPECT_EQ(h.get(Query::testId("friend.ring")).fillColor()->hex(), "#D93A42");
    // The inset stays at 3 and does not scale: a face of 44 leaves 38 inside the ring and one of
    // 26 leaves 20.
    EXPECT_EQ(h.get(Query::testId("friend.inner")).frame(), ui::Rect(3, 3, size - 6, size - 6));
    // The face adds nothing to the accessibility tree, so the view that holds it has to say who it
    // is.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(FriendFaceTest, WithoutAPhotoTheInitialWithAPhotoTheUnknownFaceUntilItComes) {
  ui::testkit::ViewFixture f;
  ui::Harness letter = f.show(MVFriendFace{.look = friendOf("a"), .size = 44});
  EXPECT_TRUE(letter.find(Query::text("A")).has_value());
  EXPECT_FALSE(letter.find(Query::testId("unknown-face.mascot")).has_value());
  // Nothing answers a request in this fixture, so the face stays in its waiting state.
  ui::testkit::ViewFixture g;
  ui::Harness photo =
      g.show(MVFriendFace{.look = friendOf("a", "https://p.example/a.jpg"), .size = 44});
  // A friend with a photo does not show the initial in the meantime; the unknown face stands in
  // for it.
  EXPECT_FALSE(photo.find(Query::text("A")).has_value());
  EXPECT_TRUE(photo.find(Query::testId("unknown-face.mascot")).has_value());
}

// Which friend a reused face shows, changed by the test under it.
class ShownFriend final : public ui::Observable {
 public:
  explicit ShownFriend(MVFriendLook look) : look_(std::move(look)) {}
  const MVFriendLook& look() const { return look_; }
  // The new look is stored before the notice goes out, so an observer that reads it in answer gets
  // the new friend.
  void set(MVFriendLook look) {
    look_ = std::move(look);
    notifyChanged();
  }

 private:
  MVFriendLook look_;
};

// The face stays at the same place in the tree while its friend changes, so whatever it holds from
// the last friend is put to the test.
struct ReusedFriendFace {
  std::shared_ptr<ShownFriend> shown;
  ui::View body(ui::Context& ctx) const {
    // Observing here ties the body to the notice from set(). Without it the look would change and
    // the face would not be built again.
    ctx.observe(*shown);
    return MVFriendFace{.look = shown->look(), .size = 44};
  }
};

// The photo memory over an HTTP client that answers when the test says so.
class FriendPhotoTest : public ::testing::Test,
                        protected MarvaneDesign::testing::PhotoMemoryFixture {
 protected:
  // The memory is handed down through the environment. Both it and the fixture f are inherited
  // from PhotoMemoryFixture.
  ui::Harness show(ui::View view) {
    return f.show(view.environment<MarvaneDesign::mvPhotoMemory>(memory), {.size = {100, 100}});
  }
  // This hides the inherited function of the same name, so the call has to name its class. Each
  // waiting request gets status 200 and the same picture.
  void answerAll() { PhotoMemoryFixture::answerAll(200, jpeg); }
  // An image item counts only if it has a bitmap, so a picture still without its pixels is not
  // taken for a photo.
  bool showsPicture(ui::Harness& h) {
    for (const auto& item : h.displayList())
      if (const auto* image = std::get_if<ui::ImageItem>(&item.content); image && image->bitmap)
        return true;
    return false;
  }

  const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(132, 132);
};

TEST_F(FriendPhotoTest, AnAddressThatIsNotHttpsIsNeverFetched) {
  // One address for each way to fail: plain http, a local file, another scheme, and text that is
  // no address.
  for (const char* address :
       {"http://lan.example/a.jpg", "file:///etc/passwd", "ftp://x/a.jpg", "not an address"}) {
    // A new view is shown for each address, but the photo memory is shared by the whole loop.
    auto h = show(MVFriendFace{.look = friendOf("a", address), .size = 44});
    settle(h);
    // Refused by the HTTP layer's address policy at once: nothing waits for an answer.
    EXPECT_TRUE(http.pending().empty()) << address;
    // A good picture is offered all the same. Had a request gone out after the check above, it
    // would now turn up on the face.
    answerAll();
    settle(h);
    EXPECT_FALSE(showsPicture(h)) << address;
    // A refused address still counts as having a photo, so the face stays unknown and does not
    // fall back to the initial.
    EXPECT_TRUE(h.find(Query::testId("unknown-face.mascot")).has_value()) << address;
  }
}

TEST_F(FriendPhotoTest, AFaceShowingAnotherFriendNeverShowsThePreviousFriendsPhoto) {
  const auto shown = std::make_shared<ShownFriend>(friendOf("ada", "https://p.example/ada.jpg"));
  auto h = show(ReusedFriendFace{shown});
  // The order matters: settling first lets the request go out, the answer then meets it, and
  // settling again brings the decoded picture to the face.
  settle(h);
  answerAll();
  settle(h);
  // Ada's photo has to be on the face first, or its absence afterwards would prove nothing.
  ASSERT_TRUE(showsPicture(h));
  shown->set(friendOf("bo", "https://p.example/bo.jpg"));
  // There is only an update here, with no settling and no answer, so this is the face just after
  // the change, while Bo's photo is still to come.
  h.update();
  EXPECT_FALSE(showsPicture(h)) << "Ada's photo on Bo's face";
  EXPECT_TRUE(h.find(Query::testId("unknown-face.mascot")).has_value());
  // A friend without a photo shows their initial, not the photo before.
  shown->set(friendOf("cy"));
  h.update();
  EXPECT_FALSE(showsPicture(h));
  EXPECT_TRUE(h.find(Query::text("A")).has_value());
}

TEST(FriendTagTest, OneLineCutAtItsTailOnASurfaceCapsule) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // The width of 80 is too narrow for the sentence, which forces the cut. The height is left to
    // the tag.
    ui::Harness h = f.show(ui::View(MVFriendTag{.text = "Ana, Ben, Cy, Dee and Eve are here"})
                               .frame(80, std::nullopt)
                               .accessibilityIdentifier("tag"),
                           {.appearance = scheme});
    const auto lines = h.get(Query::testId("tag")).linesShown();
    ASSERT_EQ(lines.size(), 1u);
    // The ellipsis takes three bytes in UTF-8, so the last three bytes of the line are that one
    // character.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "…");
    EXPECT_GE(h.get(Query::testId("tag")).frame().height, 18);
    EXPECT_EQ(h.get(Query::testId("tag")).fillColor()->hex(),
              scheme == ui::ColorScheme::light ? "#FCFCFE" : "#262529");
    EXPECT_EQ(std::get<ui::RGBA>(h.get(Query::testId("tag")).stroke()->paint).hex(),
              scheme == ui::ColorScheme::light ? "#DBD8E6" : "#37363C");
    // The tag is silent to a reader, as the face is.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(FriendsChipTest, FacesOverlapByTwelveAndTheChipReadsAsOneButton) {
  struct Case {
    std::size_t faces;
    double width;
  };
  // Each face after the first adds 26 - 12 = 14 points, so four faces take 26 + 3 × 14 = 68.
  for (const Case& c : {Case{1, 26}, Case{4, 68}}) {
    std::vector<MVFriendLook> looks;
    for (std::size_t i = 0; i < c.faces; ++i) looks.push_back(friendOf("f" + std::to_string(i)));
    int opened = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVFriendsChip{
        .faces = looks, .count = "+2", .description = "Friends on the trail", .action = [&opened] {
          ++opened;
        }});
    EXPECT_EQ(h.get(Query::testId("chip.faces")).frame().width, c.width);
    const auto& chip = h.get(Query::label("Friends on the trail")).element();
    EXPECT_TRUE(chip.hasTrait(ui::AccessibilityTrait::button));
    // The faces and the count are not read one by one; the description speaks for the whole chip.
    EXPECT_TRUE(chip.children.empty());
    EXPECT_TRUE(h.tap(Query::label("Friends on the trail")));
    EXPECT_EQ(opened, 1);
  }
}

TEST(FriendsChipTest, WithoutFacesTheInviteGlyphAndOnlyTheWordsGiven) {
  ui::testkit::ViewFixture f;
  // No faces and no words are given, so the chip comes down to its glyph and takes its name from
  // the description.
  ui::Harness bare = f.show(MVFriendsChip{.description = "Invite", .action = [] {}});
  EXPECT_TRUE(bare.find(Query::testId("chip.invite")).has_value());
  EXPECT_FALSE(bare.find(Query::testId("chip.faces")).has_value());
  // 4 + 28 + 10 wide, 36 tall over the 3-point lip.
  EXPECT_EQ(bare.get(Query::label("Invite")).frame(), ui::Rect(0, 0, 42, 39));
  ui::testkit::ViewFixture g;
  ui::Harness worded =
      g.show(MVFriendsChip{.empty = "Add friends", .description = "Invite", .action = [] {}});
  EXPECT_TRUE(worded.find(Query::text("Add friends")).has_value());
  ui::testkit::ViewFixture k;
  ui::Harness faces =
      k.show(MVFriendsChip{.faces = {friendOf("a")}, .description = "Ana", .action = [] {}});
  EXPECT_FALSE(faces.find(Query::text("Add friends")).has_value());
}

TEST(FriendEdgePillTest, OneLineAnArrowAndOneButton) {
  for (const bool up : {true, false}) {
    ui::testkit::ViewFixture f;
    // The text is far longer than the 200-point window can hold, so one line means that it was cut
    // and not that it happened to fit.
    ui::Harness h = f.show(MVFriendEdgePill{.face = friendOf("a"),
                                            .text = "Ana is four days ahead of you on the trail",
                                            .up = up,
                                            .description = "Ana, ahead",
                                            .action = [] {}},
                           {.size = {200, 100}});
    ui::SymbolItem arrow;
    // The last symbol in the list is kept, so the arrow has to be the last one the pill draws.
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) arrow = *s;
    EXPECT_EQ(arrow.name, up ? "arrow.up" : "arrow.down");
    EXPECT_EQ(h.get(Query::text("Ana is four days ahead of you on the trail")).linesShown().size(),
              1u);
    EXPECT_EQ(h.get(Query::label("Ana, ahead")).frame().height, 37);
  }
}

TEST(FriendsLineTest, WhiteWordsOnTheSameDarkCardInBothAppearances) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVFriendsLine{.text = "Ana walked with you"}, {.appearance = scheme});
    // The card has the same dark fill in both appearances, which is why the words can stay white
    // in both.
    EXPECT_EQ(h.get(Query::testId("friends-line.card")).fillColor()->hex(), "#19171F");
    EXPECT_EQ(h.get(Query::text("Ana walked with you")).textColor()->hex(), "#FFFFFF");
    EXPECT_EQ(h.get(Query::text("Ana walked with you")).element().label, "Ana walked with you");
  }
}

}  // namespace
}  // namespace MarvaneTrail
