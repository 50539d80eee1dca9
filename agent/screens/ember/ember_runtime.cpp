/*
 * Loads the mascot's two files and makes drawings that render it frame by frame. load() checks the
 * files once, keeps the result in worker_, and gives each call its own animation and state machine
 * over the shared machine file. In a drawing, numbers and triggers go to the machine, and frame()
 * advances it, copies changed numbers into the animation and renders.
 */
#include "agent/screens/ember/ember_runtime.hpp"

#include <cmath>

#include "platform/fs/safe_reader.hpp"

namespace MarvaneEmber {

EmberDrawing::EmberDrawing(std::unique_ptr<VectorAnimation> animation, MachineInstance machine,
                           std::shared_ptr<const MachineFile> file)
    : animation_(std::move(animation)), machine_(std::move(machine)), file_(std::move(file)) {
  applyNumbers();
}

bool EmberDrawing::setNumber(const std::string& path, float value) {
  return machine_.setNumber(path, value);
}

bool EmberDrawing::fireTrigger(const std::string& path) { return machine_.fire(path); }

void EmberDrawing::applyNumbers() {
  // Skips rebuilding the property settings when no number has changed since the last apply.
  if (machine_.numbers() == applied_) return;
  animation_->apply(propertySettings(*file_, machine_.numbers()));
  applied_ = machine_.numbers();
}

MarvaneMedia::SharedBitmap EmberDrawing::frame(double now, bool paused, int width, int height) {
  // A paused drawing still takes the numbers and the triggers fired (so a frozen mascot
  // shows its mood), but its clock stands.
  if (!paused || !started_) {
    machine_.advance(now);
    started_ = true;
  }
  applyNumbers();
  return animation_->render(machine_.frame(), width, height);
}

double EmberDrawing::aspectRatio() const {
  // A height of zero gives 1 instead of a division by zero.
  return animation_->height() > 0 ? animation_->width() / animation_->height() : 1;
}

platform::Outcome<EmberRuntime::Worker, EmberRuntime::LoadFailure> EmberRuntime::makeWorker()
    const {
  // 8 MiB, the size limit handed to the reader for each file.
  constexpr std::size_t kLargestFile = 8u << 20;
  auto animationBytes = platform::fs::readFile(bundle_.animation(), {.maxSize = kLargestFile});
  auto machineBytes = platform::fs::readFile(bundle_.machine(), {.maxSize = kLargestFile});
  if (!animationBytes || !machineBytes) return LoadFailure::noFile;
  auto animation = checkLottie(*animationBytes);
  if (!animation) return LoadFailure::badAnimation;
  auto machine = MachineFile::decode(*machineBytes);
  if (!machine) return LoadFailure::badMachine;
  if (machine->artboard != kEmberArtboard) return LoadFailure::noArtboard;
  if (machine->stateMachine != kEmberStateMachine) return LoadFailure::noStateMachine;
  return Worker{std::move(*animation), std::make_shared<const MachineFile>(std::move(*machine))};
}

platform::Outcome<EmberRuntime::Loaded, EmberRuntime::LoadFailure> EmberRuntime::load() {
  // Only a success is kept, so a failed load reads the files again on the next call.
  if (!worker_) {
    auto worker = makeWorker();
    if (!worker) return worker.error();
    worker_ = std::move(*worker);
  }
  auto animation = VectorAnimation::load(worker_->animation, bundle_.animation().string());
  if (!animation) return LoadFailure::badAnimation;
  auto machine =
      MachineInstance::make(*worker_->machine, animation->markers(), animation->frameRate());
  if (!machine) return LoadFailure::badMachine;
  auto drawing =
      std::make_shared<EmberDrawing>(std::move(animation), std::move(*machine), worker_->machine);
  // Made while `drawing` still holds its pointer; the next line moves it away.
  EmberInstance instance(drawing);
  return Loaded{std::move(drawing), std::move(instance)};
}

}  // namespace MarvaneEmber
