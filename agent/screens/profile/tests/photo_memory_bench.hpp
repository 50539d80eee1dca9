#pragma once

// A photo memory over a scripted HTTP client and manual executors, for the profile faces'
// tests: the faces ask it for pictures, the test answers the waiting requests and runs the
// executors until the views settle.

#include <memory>
#include <string>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/testing/photo_memory_fixture.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneProfile::testing {

struct PhotoMemoryBench : MarvaneDesign::testing::PhotoMemoryFixture {
  ui::Harness show(ui::View v, ui::testkit::ShowOptions o = {}) {
    return f.show(v.environment<MarvaneDesign::mvPhotoMemory>(memory), std::move(o));
  }
  // Answers every waiting request with `status` and a picture of `side` pixels.
  void answer(int status, int side = 96) {
    answerAll(status, MarvaneMedia::testing::jpegOf(side, side));
  }
};

}  // namespace MarvaneProfile::testing
