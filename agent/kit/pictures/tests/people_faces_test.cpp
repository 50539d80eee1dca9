/*
 * Draws MVPhotoFace and MVPersonName in a test harness and checks what reaches the screen. In the
 * photo tests show() hands the face the fixture's photo memory, settle() runs before answer()
 * replies to the waiting requests, and a second settle() runs before the result is checked. Where
 * a test checks straight after show() or update(), it looks at the frame drawn before any reply
 * could arrive. The text "P" is the placeholder, so counting it tells whether the face fell back
 * to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/person_name.hpp"
#include "agent/kit/pictures/photo_face.hpp"
#include "agent/kit/pictures/testing/photo_memory_fixture.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneDesign {
namespace {

constexpr const char* kAda = "https://p.example/ada.jpg";
constexpr const char* kBo = "https://p.example/bo.jpg";

// The address a reused face shows, which the test changes under it.
class Shown final : public ui::Observable {
 public:
  explicit Shown(std::string url) : url_(std::move(url)) {}
  const std::string& url() const { return url_; }
  // The new address is stored before the notice goes out, so an observer that redraws in response
  // reads the new one.
  void set(std::string url) {
    url_ = std::move(url);
    notifyChanged();
  }

 private:
  std::string url_;
};

// One face whose address follows `shown`: the face keeps its identity as the person changes.
struct ReusedFace {
  std::shared_ptr<Shown> shown;
  ui::View body(ui::Context& ctx) const {
    // Ties the body to `shown`: without this, set() would give the harness no reason to rebuild
    // the face.
    ctx.observe(*shown);
    return MVPhotoFace{.url = shown->url(), .size = 44, .placeholder = ui::Text("P")};
  }
};

// A photo memory over an HTTP client that answers when the test says so.
class PhotoFaceTest : public ::testing::Test, protected MarvaneDesign::testing::PhotoMemoryFixture {
 protected:
  ui::Harness show(ui::View view) {
    return f.show(view.environment<mvPhotoMemory>(memory), {.size = {100, 100}});
  }
  // Answers every waiting request for `url` with `status` and a picture.
  void answer(const std::string& url, int status) {
    // Requests for other addresses stay waiting, and with no match nothing happens, so the face
    // must have asked before this is called.
    for (const auto& waiting : http.pending()) {
      if (waiting.request.url == url) {
        http.respond(waiting.id, platform::http::Response{
                                     .status = status, .headers = {}, .body = jpeg, .url = url});
      }
    }
  }
  bool showsPicture(ui::Harness& h) {
    for (const auto& item : h.displayList()) {
      // An image item with a null bitmap doesn't count as a picture.
      if (const auto* image = std::get_if<ui::ImageItem>(&item.content); image && image->bitmap) {
        return true;
      }
    }
    return false;
  }
  ui::View face(std::optional<std::string> url) {
    return MVPhotoFace{.url = std::move(url), .size = 44, .placeholder = ui::Text("P")};
  }

  const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(132, 132);
};

TEST_F(PhotoFaceTest, ARememberedPictureShowsInTheFirstFrameWithNoRequest) {
  {
    // The inner scope ends this harness before the second one starts, so the later face has no
    // state to inherit and can take the picture only from the shared memory.
    auto h = show(face(kAda));
    settle(h);
    answer(kAda, 200);
    settle(h);
    EXPECT_TRUE(showsPicture(h));
  }
  // Counted before the second face is shown, so a request it sent would make the two totals
  // differ.
  const auto asked = http.sent().size();
  auto h = show(face(kAda));
  EXPECT_TRUE(showsPicture(h)) << "the first frame";
  EXPECT_EQ(h.count(ui::Query::text("P")), 0u);
  settle(h);
  EXPECT_EQ(http.sent().size(), asked);
}

TEST_F(PhotoFaceTest, AnAddressWithNoPictureKeepsThePlaceholder) {
  for (const auto& [url, status] : {std::pair{kAda, 404}, std::pair{kBo, 500}}) {
    auto h = show(face(url));
    settle(h);
    // The body is the same jpeg as in a good reply, so only the status can make the face refuse
    // it.
    answer(url, status);
    settle(h);
    EXPECT_FALSE(showsPicture(h)) << url;
    EXPECT_EQ(h.count(ui::Query::text("P")), 1u) << url;
  }
  auto none = show(face(std::nullopt));
  settle(none);
  // Two is one request for kAda and one for kBo, so the face without an address added none.
  EXPECT_TRUE(http.sent().size() == 2u) << "no address asks for nothing";
  EXPECT_EQ(none.count(ui::Query::text("P")), 1u);
}

// A face keeps its identity while the person it shows changes (a reused row): the next
// person's face never shows the previous person's picture, even for one frame.
TEST_F(PhotoFaceTest, ANewAddressNeverShowsThePreviousPersonsPicture) {
  const auto shown = std::make_shared<Shown>(kAda);
  auto h = show(ReusedFace{shown});
  settle(h);
  answer(kAda, 200);
  settle(h);
  ASSERT_TRUE(showsPicture(h));

  shown->set(kBo);
  // Only an update, with Bo's request still unanswered: this is the frame in which a face that
  // held on to its old bitmap would show Ada.
  h.update();
  EXPECT_FALSE(showsPicture(h)) << "Ada's picture on Bo's face";
  EXPECT_EQ(h.count(ui::Query::text("P")), 1u);
  settle(h);
  answer(kBo, 200);
  settle(h);
  EXPECT_TRUE(showsPicture(h));

  // Back to Ada, whose picture memory holds: it shows at once.
  shown->set(kAda);
  h.update();
  EXPECT_TRUE(showsPicture(h));
}

TEST_F(PhotoFaceTest, ASizeThatIsNoSizeDrawsNothing) {
  // NaN needs its own case because it compares false with everything, so a test such as `size <=
  // 0` lets it through; infinity passes that test too.
  for (const double size : {0.0, -44.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    auto h = show(MVPhotoFace{.url = kAda, .size = size, .placeholder = ui::Text("P")});
    EXPECT_EQ(h.count(ui::Query::text("P")), 0u) << size;
  }
  // Checked after all four sizes: a face that draws nothing must not fetch its picture either.
  EXPECT_TRUE(http.sent().empty());
}

TEST(PersonNameTest, TheNameTakesTheLanguagesDisplayFaceAndTheLinesTheirOwn) {
  ui::testkit::ViewFixture f;
  for (const auto& [language, face] :
       {std::pair{"en", "Fredoka-SemiBold"}, std::pair{"pl", "Nunito-ExtraBold"}}) {
    auto h = f.show(
        ui::View(MVPersonName{.name = "Ada", .since = "Here since March", .you = "That's you"})
            .environment<appLanguage>(language),
        {.size = {300, 200}});
    EXPECT_EQ(h.get(ui::Query::text("Ada")).font()->face, face) << language;
    EXPECT_EQ(h.get(ui::Query::text("Here since March")).font()->face, "Nunito-ExtraBold");
    const auto you = h.get(ui::Query::text("That's you"));
    EXPECT_EQ(you.font()->face, "Nunito-ExtraBold");
    EXPECT_EQ(you.textColor(), MVColor::personInk.resolve(ui::ColorScheme::light));
  }
  auto alone = f.show(MVPersonName{.name = "Ada"}, {.size = {300, 200}});
  // With `since` and `you` left out, the name is the only text, so the missing lines leave no
  // empty ones behind.
  EXPECT_EQ(alone.count(ui::Query::kind("text")), 1u);
  // A long name wraps to two lines at most, centred in the width.
  auto wrapped = f.show(MVPersonName{.name = "Adelaide Constance Beaumont-Fitzwilliam the Third"},
                        {.size = {160, 300}});
  const auto name =
      wrapped.get(ui::Query::text("Adelaide Constance Beaumont-Fitzwilliam the Third"));
  // The two bounds together ask for exactly two lines, so the name must both wrap and stop there.
  // The centre of 80 is half the 160 point width.
  EXPECT_LE(name.linesShown().size(), 2u);
  EXPECT_GE(name.linesShown().size(), 2u);
  EXPECT_NEAR(name.frame().midX(), 80, 0.5);
}

}  // namespace
}  // namespace MarvaneDesign
