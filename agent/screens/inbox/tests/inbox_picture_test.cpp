// The inbox row's picture: a placeholder until the photo comes, faded in; a picture that
// cannot be loaded takes no room; a row whose address changes never shows the old address's
// picture and tries the new one even after the old one failed.

#include "agent/screens/inbox/inbox_picture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/testing/photo_memory_fixture.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneInbox {
namespace {

using ui::Query;

constexpr const char* kFirstPhoto = "https://p.example/one.jpg";
constexpr const char* kSecondPhoto = "https://p.example/two.jpg";

// A row that keeps its identity while its picture's address changes, as a reused list row
// does; the test changes the address through the binding it hands out.
struct ReusedPicture {
  std::optional<ui::Binding<std::string>>* address;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kRowAddress{"address"};
    auto url = ctx.state(kRowAddress, kFirstPhoto);
    *address = url.binding();
    return ui::HStack(
        {.spacing = 0},
        {MVInboxPicture{url.get()},
         ui::View(ui::Color::clear()).frame(10, 10).accessibilityIdentifier("after")});
  }
};

class InboxPictureTest : public ::testing::Test,
                         protected MarvaneDesign::testing::PhotoMemoryFixture {
 protected:
  ui::Harness show(ui::View view) {
    return f.show(view.environment<MarvaneDesign::mvPhotoMemory>(memory), {.size = {200, 100}});
  }
  void answer(const std::string& url, int status) {
    for (const auto& waiting : http.pending())
      if (waiting.request.url == url)
        http.respond(waiting.id, platform::http::Response{
                                     .status = status, .headers = {}, .body = jpeg, .url = url});
  }
  // Answers the second address and waits for its picture.
  void loadSecond(ui::Harness& h) {
    settle(h);
    answer(kSecondPhoto, 200);
    settle(h);
  }
  static bool showsPicture(ui::Harness& h) {
    return h.count(Query::testId("inbox-picture-image")) == 1;
  }

  const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(132, 132);
  std::optional<ui::Binding<std::string>> address;
};

TEST_F(InboxPictureTest, APlaceholderUntilThePhotoComesThenThePhotoOnIt) {
  ui::Harness h = show(ReusedPicture{&address});
  settle(h);
  EXPECT_FALSE(showsPicture(h));
  EXPECT_EQ(h.get(Query::testId("after")).frame().x, 44);
  answer(kFirstPhoto, 200);
  settle(h);
  EXPECT_TRUE(showsPicture(h));
}

TEST_F(InboxPictureTest, AFailedPictureTakesNoRoomAndANewAddressTriesAgain) {
  ui::Harness h = show(ReusedPicture{&address});
  settle(h);
  answer(kFirstPhoto, 404);
  settle(h);
  EXPECT_EQ(h.get(Query::testId("after")).frame().x, 0);
  address->set(kSecondPhoto);
  h.update();
  EXPECT_EQ(h.get(Query::testId("after")).frame().x, 44);  // the placeholder is back
  loadSecond(h);
  EXPECT_TRUE(showsPicture(h));
}

TEST_F(InboxPictureTest, ARowGivenAnotherAddressNeverShowsTheOldPicture) {
  ui::Harness h = show(ReusedPicture{&address});
  settle(h);
  answer(kFirstPhoto, 200);
  settle(h);
  ASSERT_TRUE(showsPicture(h));
  address->set(kSecondPhoto);
  h.update();
  EXPECT_FALSE(showsPicture(h)) << "the first frame of the new address";
  loadSecond(h);
  EXPECT_TRUE(showsPicture(h));
}

}  // namespace
}  // namespace MarvaneInbox
