#pragma once

// A save panel for tests: it records each request and answers with the path the test set
// (nothing: the user cancelled), at once or when the test says so.

#include <optional>
#include <vector>

#include "platform/save_panel/save_panel.hpp"

namespace platform::save_panel::testing {

class ScriptedSavePanel final : public SavePanel {
 public:
  void choose(const SaveRequest& request, Chosen done) override {
    requests.push_back(request);
    if (holds) {
      pending = std::move(done);
      return;
    }
    done(answer);
  }
  // Answers the request held back.
  void answerPending() {
    if (auto done = std::exchange(pending, nullptr)) {
      done(answer);
    }
  }

  std::optional<std::filesystem::path> answer;
  bool holds = false;
  std::vector<SaveRequest> requests;
  Chosen pending;
};

}  // namespace platform::save_panel::testing
