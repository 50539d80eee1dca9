#pragma once

// A photo memory over a scripted HTTP client and manual executors, for the tests of the views
// that show people's pictures: the views ask it for pictures through the environment, the test
// answers the waiting requests and runs the executors until the views settle.
//
//   class FaceTest : public ::testing::Test, protected MarvaneDesign::testing::PhotoMemoryFixture
//   {}; auto h = f.show(face.environment<MarvaneDesign::mvPhotoMemory>(memory)); answerAll(200,
//   MarvaneMedia::testing::jpegOf(96, 96)); settle(h);

#include <memory>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneDesign::testing {

struct PhotoMemoryFixture {
  ui::testkit::ViewFixture f;
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  platform::ManualExecutor background{clock};
  platform::http::FakeHttpClient http;
  MarvaneMedia::DecodeBudget budget{64 * 1024 * 1024};
  std::shared_ptr<MarvaneMedia::PhotoMemory> memory =
      std::make_shared<MarvaneMedia::PhotoMemory>(MarvaneMedia::PhotoMemoryParts{
          .http = http, .decodeBudget = budget, .main = main, .background = background});

  // Runs the decoding and the main executor, and updates the view, until loads have settled.
  void settle(ui::Harness& h) {
    for (int i = 0; i < 20; ++i) {
      background.runPending();
      main.runPending();
      h.update();
    }
  }
  // Answers every waiting request with `status` and `body`.
  void answerAll(int status, const platform::Bytes& body) {
    for (const auto& waiting : http.pending())
      http.respond(waiting.id,
                   platform::http::Response{
                       .status = status, .headers = {}, .body = body, .url = waiting.request.url});
  }
};

}  // namespace MarvaneDesign::testing
