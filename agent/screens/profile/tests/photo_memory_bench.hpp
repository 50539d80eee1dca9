#pragma once

// A photo memory over a scripted HTTP client and manual executors, for the profile faces'
// tests: the faces ask it for pictures, the test answers the waiting requests and runs the
// executors until the views settle.

#include <memory>
#include <string>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneProfile::testing {

struct PhotoMemoryBench {
  ui::testkit::ViewFixture f;
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  platform::ManualExecutor background{clock};
  platform::http::FakeHttpClient http;
  MarvaneMedia::DecodeBudget budget{64 * 1024 * 1024};
  std::shared_ptr<MarvaneMedia::PhotoMemory> memory =
      std::make_shared<MarvaneMedia::PhotoMemory>(MarvaneMedia::PhotoMemoryParts{
          .http = http, .decodeBudget = budget, .main = main, .background = background});

  ui::Harness show(ui::View v, ui::testkit::ShowOptions o = {}) {
    return f.show(v.environment<MarvaneDesign::mvPhotoMemory>(memory), std::move(o));
  }
  void settle(ui::Harness& h) {
    for (int i = 0; i < 20; ++i) {
      background.runPending();
      main.runPending();
      h.update();
    }
  }
  // Answers every waiting request with `status` and a picture of `side` pixels.
  void answer(int status, int side = 96) {
    const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(side, side);
    for (const auto& waiting : http.pending())
      http.respond(waiting.id,
                   platform::http::Response{
                       .status = status, .headers = {}, .body = jpeg, .url = waiting.request.url});
  }
};

}  // namespace MarvaneProfile::testing
