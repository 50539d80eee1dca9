#pragma once

// What the program hands down to every mascot view through the environment: its one
// runtime, the rest flag and the stage pictures.
//
//   root.environment<emberRuntime>(runtime)
//       .environment<emberRest>(rest)
//       .environment<emberPictures>(picturesIn(bundleFolder))

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

class EmberRuntime;

// While `covered` is set every mascot not in the room pauses. The program makes one and
// hands it down (emberRest); nothing in the agent sets it.
class EmberRest : public ui::Observable {
 public:
  bool covered() const { return covered_; }
  void setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    notifyChanged();
  }

 private:
  bool covered_ = false;
};

// The stage pictures ("EmberStage0" to "EmberStage8") and the splash by name; nothing when
// a picture is missing or does not decode.
using EmberPictures = std::function<MarvaneMedia::SharedBitmap(const std::string& name)>;

// The environment keys through which the program hands its one runtime, rest flag and
// pictures to every mascot view.
struct emberRuntime {
  using Value = std::shared_ptr<EmberRuntime>;
  static Value defaultValue() { return nullptr; }
};

struct emberRest {
  using Value = std::shared_ptr<EmberRest>;
  static Value defaultValue() { return nullptr; }
};

struct emberPictures {
  using Value = EmberPictures;
  static Value defaultValue() { return {}; }
};

// The pictures in a folder (the mascot's resource bundle), each decoded once on first use.
EmberPictures picturesIn(std::filesystem::path folder);

}  // namespace MarvaneEmber
