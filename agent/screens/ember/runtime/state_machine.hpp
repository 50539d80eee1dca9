#pragma once

// The state machine beside a Lottie animation: which segment of the timeline plays, and
// how the view model's numbers show in the drawing. A Lottie file knows segments
// (markers) but no states, inputs or view model; the machine file adds them.
//
//   auto file = MachineFile::decode(bytes);                // refuses a malformed file
//   MachineInstance machine(*file, markersOf(animation), 60);
//   machine.setNumber("mood", 7);
//   machine.fire("jump");
//   double frame = machine.advance(clock.now());           // the frame to draw now
//   for (const auto& s : propertySettings(*file, machine.numbers())) animation.apply(s);
//
// States play a marked segment, once or looping. A transition leaves a state (or any state,
// "*") when a trigger fires, when a number meets a condition, or when a segment that does
// not loop has played to its end. Everything here is a plain value; time is passed in.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"

namespace MarvaneEmber {

struct MachineRefusal {
  std::string reason;
  bool operator==(const MachineRefusal&) const = default;
};

struct MachineFile {
  struct Number {
    std::string name;
    int min = 0;
    int max = 0;
    int initial = 0;
    bool operator==(const Number&) const = default;
  };
  struct State {
    std::string name;
    std::string marker;
    bool loop = false;
    bool operator==(const State&) const = default;
  };
  // A number's condition for a transition.
  struct Condition {
    enum class Test { equals, atLeast, below };
    std::string number;
    Test test = Test::equals;
    int value = 0;
    bool operator==(const Condition&) const = default;
  };
  struct Transition {
    std::string from;  // a state's name, or "*" for any state
    std::string to;
    std::optional<std::string> trigger;
    std::optional<Condition> when;
    bool atEnd = false;
    bool operator==(const Transition&) const = default;
  };
  struct Color {
    double red = 0, green = 0, blue = 0;  // 0 to 1
    bool operator==(const Color&) const = default;
  };
  // How a number shows: the group of its value shown and the others hidden ("show", a key
  // path with "{}" where the value goes), a group scaled, or a fill coloured, by a table
  // indexed by the value.
  struct Binding {
    enum class Kind { show, scale, fill };
    std::string number;
    Kind kind = Kind::show;
    std::string keyPath;
    std::vector<double> scales;  // percent
    std::vector<Color> fills;
    bool operator==(const Binding&) const = default;
  };

  std::string artboard;
  std::string stateMachine;
  std::vector<Number> numbers;
  std::vector<std::string> triggers;
  std::vector<State> states;
  std::string initialState;
  std::vector<Transition> transitions;
  std::vector<Binding> bindings;

  static platform::Outcome<MachineFile, MachineRefusal> decode(platform::ByteView bytes);
  bool operator==(const MachineFile&) const = default;
};

// A marked segment of the timeline: frames [start, end).
struct Segment {
  double start = 0;
  double end = 0;
  bool operator==(const Segment&) const = default;
};
using MarkerTable = std::map<std::string, Segment>;

// What the drawing is told: a group's scale (show and hide are scales of 100 and 0) or a
// fill's colour, at a key path.
struct PropertySetting {
  enum class Kind { scale, fill };
  std::string keyPath;
  Kind kind = Kind::scale;
  double scale = 100;
  MachineFile::Color color{};
  bool operator==(const PropertySetting&) const = default;
};

// The settings that show `numbers` (by name) in the drawing, in the file's binding order.
std::vector<PropertySetting> propertySettings(const MachineFile& file,
                                              const std::map<std::string, int>& numbers);

// One running machine: the current state, where it is in its segment, the numbers and the
// triggers fired since the last advance.
class MachineInstance {
 public:
  // Fails when a state's marker is not among `markers`.
  static platform::Outcome<MachineInstance, MachineRefusal> make(const MachineFile& file,
                                                                 const MarkerTable& markers,
                                                                 double frameRate);

  // Sets a number, rounded and held to its range; a non-finite value is ignored. False for
  // a name the machine does not have.
  bool setNumber(const std::string& name, double value);
  // Fires a trigger at the next advance; false for a name the machine does not have.
  bool fire(const std::string& trigger);

  // Moves the machine to `now` (seconds on the motion clock) and gives the frame to draw.
  // The first call starts the initial state; a step longer than a quarter of a second (the
  // view was paused, or off screen) counts as a quarter, so a paused animation goes on
  // where it stopped.
  double advance(double now);

  const std::string& state() const { return states_[current_].name; }
  double frame() const;
  const std::map<std::string, int>& numbers() const { return numbers_; }

 private:
  MachineInstance() = default;
  void enter(std::size_t state);
  std::optional<std::size_t> transitionFor(const std::optional<std::string>& trigger,
                                           bool atEnd) const;
  std::optional<std::size_t> indexOf(const std::string& state) const;

  std::vector<MachineFile::State> states_;
  std::vector<Segment> segments_;
  std::vector<MachineFile::Transition> transitions_;
  std::vector<MachineFile::Number> ranges_;
  std::vector<std::string> triggerNames_;
  std::map<std::string, int> numbers_;
  std::vector<std::string> fired_;
  double frameRate_ = 60;
  std::size_t current_ = 0;
  double position_ = 0;  // seconds into the current state's segment
  std::optional<double> last_;
};

}  // namespace MarvaneEmber
