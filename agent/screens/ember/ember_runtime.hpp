#pragma once

// The mascot's animation runtime: the one worker of the process (the animation and its
// state machine, read and checked once), and for each view a drawing of its own.
//
//   EmberRuntime runtime(bundle);                       // made once by the program's entry
//   auto loaded = runtime.load();                       // per view, when it comes on screen
//   if (loaded) {
//     loaded->instance.setNumber("mood", 7);
//     loaded->instance.fireTrigger("jump");
//     auto frame = loaded->drawing->frame(clock.now(), /*paused=*/false, 728, 756);
//   }
//
// Everything runs on the interface thread.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/runtime/lottie_document.hpp"
#include "agent/screens/ember/runtime/state_machine.hpp"
#include "agent/screens/ember/runtime/vector_animation.hpp"
#include "platform/core/outcome.hpp"

namespace MarvaneEmber {

// The names the mascot's files must offer.
inline constexpr const char* kEmberArtboard = "Duvaz";
inline constexpr const char* kEmberStateMachine = "Duvaz";

// One view's drawing: its own animation object and machine, over the shared documents.
class EmberDrawing {
 public:
  EmberDrawing(std::unique_ptr<VectorAnimation> animation, MachineInstance machine,
               std::shared_ptr<const MachineFile> file);

  // The view model's inputs. False for a name the file does not have.
  bool setNumber(const std::string& path, float value);
  bool fireTrigger(const std::string& path);

  // The frame to show at `now` (the motion clock), drawn whole inside width × height pixels;
  // a paused drawing keeps its frame and does not advance.
  MarvaneMedia::SharedBitmap frame(double now, bool paused, int width, int height);

  const MachineInstance& machine() const { return machine_; }
  double aspectRatio() const;

 private:
  void applyNumbers();

  std::unique_ptr<VectorAnimation> animation_;
  MachineInstance machine_;
  std::shared_ptr<const MachineFile> file_;
  std::map<std::string, int> applied_;
  bool started_ = false;
};

// The view model instance bound to a drawing's machine.
class EmberInstance {
 public:
  explicit EmberInstance(std::shared_ptr<EmberDrawing> drawing) : drawing_(std::move(drawing)) {}
  bool setNumber(const std::string& path, float value) const {
    return drawing_->setNumber(path, value);
  }
  bool fireTrigger(const std::string& path) const { return drawing_->fireTrigger(path); }

 private:
  std::shared_ptr<EmberDrawing> drawing_;
};

class EmberRuntime {
 public:
  struct Loaded {
    std::shared_ptr<EmberDrawing> drawing;
    EmberInstance instance;
  };
  enum class LoadFailure {
    noFile,          // the animation or its machine cannot be read
    badAnimation,    // the animation is not a document the runtime plays
    badMachine,      // the machine file is malformed or does not fit the animation
    noArtboard,      // the machine names another artboard
    noStateMachine,  // the machine is not the one asked for
  };

  explicit EmberRuntime(EmberBundle bundle) : bundle_(std::move(bundle)) {}

  platform::Outcome<Loaded, LoadFailure> load();

 private:
  struct Worker {
    CheckedLottie animation;
    std::shared_ptr<const MachineFile> machine;
  };
  platform::Outcome<Worker, LoadFailure> makeWorker() const;

  EmberBundle bundle_;
  std::optional<Worker> worker_;
};

}  // namespace MarvaneEmber
