#pragma once

// The desktop's opener and share picker in memory: what was asked of them, and the
// answer the test chose.

#include <cstdint>
#include <string>
#include <vector>

#include "agent/ui/workspace.hpp"

namespace ui::testkit {

class RecordingWorkspace final : public Workspace {
 public:
  struct Opened {
    std::string url;
    OpenURLOptions options;
  };
  bool open(const std::string& url, OpenURLOptions options) override {
    opened.push_back({url, options});
    return answer;
  }
  bool answer = true;
  std::vector<Opened> opened;
};

class RecordingSharePicker final : public SharePicker {
 public:
  struct Shown {
    std::vector<std::string> items;
    std::uint64_t window;
    Rect rect;
    Edge preferredEdge;
  };
  void show(const std::vector<std::string>& items, std::uint64_t window, Rect rect,
            Edge preferredEdge) override {
    shown.push_back({items, window, rect, preferredEdge});
  }
  std::vector<Shown> shown;
};

}  // namespace ui::testkit
