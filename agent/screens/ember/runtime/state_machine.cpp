/*
 * Reads a state machine from JSON and plays it over the marked segments of an animation.
 * MachineFile::decode() runs the readers in sequence and then compares the names they collected,
 * so later code can look names up without checking again. MachineInstance::make() ties each state
 * to its marker's segment. From then on setNumber() and fire() only record input, and advance()
 * acts on it, moves between states and returns the frame to draw. propertySettings() is separate:
 * it turns the numbers into property values through the bindings and does not touch the playing
 * state.
 */
#include "agent/screens/ember/runtime/state_machine.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

using platform::json::Json;

// Applies to the numbers, the triggers and the states separately.
constexpr std::size_t kMaxNames = 64;
constexpr std::size_t kMaxTransitions = 256;
constexpr std::size_t kMaxBindings = 256;
// The most values one number can take, and so also the most entries a binding's table can have.
constexpr int kMaxRange = 1024;
// A step longer than this (a paused or hidden view) counts as this long.
constexpr double kLongestStep = 0.25;
// Segments that end within one advance chain at most this many transitions.
constexpr int kMostHops = 8;

// Collects the first fault while the file is read. The readers return false as soon as a step
// fails, and name(), integer() and color() write their result only on success.
struct Reader {
  std::optional<std::string> fault;

  bool fail(const std::string& what) {
    if (!fault) fault = what;
    return false;
  }
  bool name(const Json& v, const std::string& where, std::string& out) {
    if (!v.is_string()) return fail(where + ": not text");
    const auto& s = v.get_ref<const std::string&>();
    // The length is that of the stored string in bytes, so a name with accented letters reaches
    // the limit sooner than its visible characters suggest.
    if (s.empty() || s.size() > 128) return fail(where + ": a name of 1 to 128 characters");
    out = s;
    return true;
  }
  bool integer(const Json& v, const std::string& where, int& out) {
    if (!v.is_number()) return fail(where + ": not a number");
    const double d = v.get<double>();
    // Whole numbers written as 3.0 are accepted and 2.5 is refused. The bound of a million either
    // way keeps the cast below, and later differences such as max - min, within int.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e6)
      return fail(where + ": not a whole number in range");
    out = static_cast<int>(d);
    return true;
  }
  // An absent optional list passes as well, so callers must test contains() before they index the
  // object.
  bool list(const Json& object, const char* key, std::size_t most, bool required = true) {
    if (!object.contains(key))
      return required ? fail(std::string("missing \"") + key + "\"") : true;
    const Json& v = object[key];
    if (!v.is_array()) return fail(std::string(key) + ": not a list");
    if (v.size() > most) return fail(std::string(key) + ": too many entries");
    return true;
  }
  bool object(const Json& v, const std::string& where, std::initializer_list<const char*> required,
              std::initializer_list<const char*> optional) {
    if (!v.is_object()) return fail(where + ": not an object");
    std::set<std::string_view> allowed(required.begin(), required.end());
    allowed.insert(optional.begin(), optional.end());
    for (const char* k : required)
      if (!v.contains(k)) return fail(where + ": missing \"" + k + "\"");
    for (const auto& [key, _] : v.items())
      if (!allowed.contains(key)) return fail(where + ": unknown key \"" + key + "\"");
    return true;
  }
  bool color(const Json& v, const std::string& where, MachineFile::Color& out) {
    if (!v.is_string()) return fail(where + ": not a colour");
    const auto& s = v.get_ref<const std::string&>();
    // The form is tested in full first, since std::stoi throws on text without a leading hex
    // digit. The cast is needed because std::isxdigit is undefined for negative char values.
    if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c));
        }))
      return fail(where + ": a colour is written #RRGGBB");
    // Channel i starts at character 1 + 2i. For #FF8000 the pairs are FF, 80 and 00, giving
    // 255/255 = 1, 128/255 = about 0.502, and 0.
    auto channel = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
    out = {channel(0), channel(1), channel(2)};
    return true;
  }
};

// Reads the numbers and also the triggers. Repeated names pass here and are caught by
// crossCheck().
bool readNumbers(Reader& r, const Json& d, MachineFile& file) {
  if (!r.list(d, "numbers", kMaxNames)) return false;
  for (std::size_t i = 0; i < d["numbers"].size(); ++i) {
    const Json& n = d["numbers"][i];
    const std::string at = "numbers[" + std::to_string(i) + "]";
    MachineFile::Number number;
    if (!r.object(n, at, {"name", "min", "max", "initial"}, {}) ||
        !r.name(n["name"], at + ".name", number.name) ||
        !r.integer(n["min"], at + ".min", number.min) ||
        !r.integer(n["max"], at + ".max", number.max) ||
        !r.integer(n["initial"], at + ".initial", number.initial))
      return false;
    // The difference is one less than the count of values, hence the >=: 0 to 1023 has 1024 values
    // and passes, 0 to 1024 is refused. Equal ends are fine and give a number with a single value.
    if (number.max < number.min || number.max - number.min >= kMaxRange)
      return r.fail(at + ": the range is empty or too wide");
    if (number.initial < number.min || number.initial > number.max)
      return r.fail(at + ": the initial value lies outside the range");
    file.numbers.push_back(std::move(number));
  }
  if (!r.list(d, "triggers", kMaxNames)) return false;
  for (std::size_t i = 0; i < d["triggers"].size(); ++i) {
    std::string t;
    if (!r.name(d["triggers"][i], "triggers[" + std::to_string(i) + "]", t)) return false;
    file.triggers.push_back(std::move(t));
  }
  return true;
}

// At least one state is needed. The marker is only a name at this point; whether the animation has
// it is settled in MachineInstance::make().
bool readStates(Reader& r, const Json& d, MachineFile& file) {
  if (!r.list(d, "states", kMaxNames)) return false;
  if (d["states"].empty()) return r.fail("states: none");
  for (std::size_t i = 0; i < d["states"].size(); ++i) {
    const Json& s = d["states"][i];
    const std::string at = "states[" + std::to_string(i) + "]";
    MachineFile::State state;
    if (!r.object(s, at, {"name", "marker"}, {"loop"}) ||
        !r.name(s["name"], at + ".name", state.name) ||
        !r.name(s["marker"], at + ".marker", state.marker))
      return false;
    if (s.contains("loop")) {
      if (!s["loop"].is_boolean()) return r.fail(at + ".loop: not a flag");
      state.loop = s["loop"].get<bool>();
    }
    file.states.push_back(std::move(state));
  }
  // Taken as plain text; crossCheck() confirms that such a state was declared.
  return r.name(d["initialState"], "initialState", file.initialState);
}

// Transitions stay in file order, which matters: transitionFor() takes the first that fits, so an
// earlier entry has precedence over a later one.
bool readTransitions(Reader& r, const Json& d, MachineFile& file) {
  if (!r.list(d, "transitions", kMaxTransitions, false)) return false;
  if (!d.contains("transitions")) return true;
  for (std::size_t i = 0; i < d["transitions"].size(); ++i) {
    const Json& t = d["transitions"][i];
    const std::string at = "transitions[" + std::to_string(i) + "]";
    MachineFile::Transition transition;
    if (!r.object(t, at, {"from", "to"}, {"trigger", "when", "atEnd"}) ||
        !r.name(t["from"], at + ".from", transition.from) ||
        !r.name(t["to"], at + ".to", transition.to))
      return false;
    if (t.contains("trigger")) {
      std::string trigger;
      if (!r.name(t["trigger"], at + ".trigger", trigger)) return false;
      transition.trigger = std::move(trigger);
    }
    if (t.contains("atEnd")) {
      if (!t["atEnd"].is_boolean()) return r.fail(at + ".atEnd: not a flag");
      transition.atEnd = t["atEnd"].get<bool>();
    }
    if (t.contains("when")) {
      const Json& w = t["when"];
      MachineFile::Condition c;
      if (!r.object(w, at + ".when", {"number"}, {"equals", "atLeast", "below"}) ||
          !r.name(w["number"], at + ".when.number", c.number))
        return false;
      int tests = 0;
      // Each test present is counted and overwrites the one before, so c is meaningful only once
      // the count below has proved to be one.
      for (auto [key, test] : {std::pair{"equals", MachineFile::Condition::Test::equals},
                               std::pair{"atLeast", MachineFile::Condition::Test::atLeast},
                               std::pair{"below", MachineFile::Condition::Test::below}}) {
        if (!w.contains(key)) continue;
        ++tests;
        c.test = test;
        if (!r.integer(w[key], at + ".when." + key, c.value)) return false;
      }
      if (tests != 1) return r.fail(at + ".when: exactly one test");
      transition.when = std::move(c);
    }
    // An explicit "atEnd": false counts as no cause. With a trigger beside it the transition is
    // valid; alone it is refused. The single cause is what lets transitionFor() look at one field
    // per kind of call.
    const int causes =
        (transition.trigger ? 1 : 0) + (transition.when ? 1 : 0) + (transition.atEnd ? 1 : 0);
    if (causes != 1)
      return r.fail(at + ": a transition has one cause: a trigger, a condition or the end");
    file.transitions.push_back(std::move(transition));
  }
  return true;
}

// A binding drives one property from one number. "show" works through a pattern in the key path,
// while "scale" and "fill" carry a table with one entry per value of the number.
bool readBindings(Reader& r, const Json& d, MachineFile& file) {
  if (!r.list(d, "bindings", kMaxBindings, false)) return false;
  if (!d.contains("bindings")) return true;
  for (std::size_t i = 0; i < d["bindings"].size(); ++i) {
    const Json& b = d["bindings"][i];
    const std::string at = "bindings[" + std::to_string(i) + "]";
    MachineFile::Binding binding;
    if (!r.object(b, at, {"number"}, {"show", "scale", "fill", "values"}) ||
        !r.name(b["number"], at + ".number", binding.number))
      return false;
    int kinds = 0;
    for (auto [key, kind] : {std::pair{"show", MachineFile::Binding::Kind::show},
                             std::pair{"scale", MachineFile::Binding::Kind::scale},
                             std::pair{"fill", MachineFile::Binding::Kind::fill}}) {
      if (!b.contains(key)) continue;
      ++kinds;
      binding.kind = kind;
      if (!r.name(b[key], at + "." + key, binding.keyPath)) return false;
    }
    if (kinds != 1) return r.fail(at + ": exactly one of show, scale and fill");
    const bool tabled = binding.kind != MachineFile::Binding::Kind::show;
    // Refuses both mismatches at once: a table beside "show", and "scale" or "fill" without one.
    if (tabled != b.contains("values")) return r.fail(at + ": values go with scale and fill only");
    if (!tabled) {
      // propertySettings() replaces this one hole with a number and does not test that it was
      // found, so the pattern must hold it. A second hole would remain in the path as plain text.
      const auto first = binding.keyPath.find("{}");
      if (first == std::string::npos || binding.keyPath.find("{}", first + 1) != std::string::npos)
        return r.fail(at + ".show: the key path holds \"{}\" once");
    } else {
      const Json& values = b["values"];
      // Only the upper bound is tested here. The exact length depends on the number's range, which
      // crossCheck() looks up by name.
      if (!values.is_array() || values.size() > static_cast<std::size_t>(kMaxRange))
        return r.fail(at + ".values: not a list");
      for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string vat = at + ".values[" + std::to_string(k) + "]";
        if (binding.kind == MachineFile::Binding::Kind::scale) {
          if (!values[k].is_number() || !std::isfinite(values[k].get<double>()) ||
              values[k].get<double>() < 0 || values[k].get<double>() > 1000)
            return r.fail(vat + ": a scale from 0 to 1000 percent");
          binding.scales.push_back(values[k].get<double>());
        } else {
          MachineFile::Color c;
          if (!r.color(values[k], vat, c)) return false;
          binding.fills.push_back(c);
        }
      }
    }
    file.bindings.push_back(std::move(binding));
  }
  return true;
}

// Every name a transition or binding uses must be declared, once.
bool crossCheck(Reader& r, const MachineFile& file) {
  std::set<std::string> states, numbers, triggers;
  for (const auto& s : file.states)
    if (!states.insert(s.name).second) return r.fail("states: \"" + s.name + "\" twice");
  for (const auto& n : file.numbers)
    if (!numbers.insert(n.name).second) return r.fail("numbers: \"" + n.name + "\" twice");
  for (const auto& t : file.triggers)
    if (!triggers.insert(t).second) return r.fail("triggers: \"" + t + "\" twice");
  if (!states.contains(file.initialState)) return r.fail("initialState: no such state");
  for (const auto& t : file.transitions) {
    // "*" stands for any state as a source only; a target must be a declared state.
    if (t.from != "*" && !states.contains(t.from))
      return r.fail("transition from an unknown state");
    if (!states.contains(t.to)) return r.fail("transition to an unknown state");
    if (t.trigger && !triggers.contains(*t.trigger))
      return r.fail("transition on an unknown trigger");
    if (t.when && !numbers.contains(t.when->number))
      return r.fail("condition on an unknown number");
  }
  for (const auto& b : file.bindings) {
    auto n = std::find_if(file.numbers.begin(), file.numbers.end(),
                          [&](const auto& x) { return x.name == b.number; });
    if (n == file.numbers.end()) return r.fail("binding of an unknown number");
    // Both ends count, so a range of 1 to 4 needs 4 entries. propertySettings() indexes the table
    // by value minus min and relies on this length.
    const auto span = static_cast<std::size_t>(n->max - n->min + 1);
    if (b.kind == MachineFile::Binding::Kind::scale && b.scales.size() != span)
      return r.fail("binding of \"" + b.number + "\": one scale per value");
    if (b.kind == MachineFile::Binding::Kind::fill && b.fills.size() != span)
      return r.fail("binding of \"" + b.number + "\": one colour per value");
  }
  return true;
}

}  // namespace

// Refuses files above 1,048,576 bytes before parsing. The steps are joined by &&, so the first
// failure ends the reading and its fault becomes the refusal; no partly read file is returned.
platform::Outcome<MachineFile, MachineRefusal> MachineFile::decode(platform::ByteView bytes) {
  if (bytes.size() > (1u << 20)) return MachineRefusal{"the file is too large"};
  auto parsed = platform::json::tryParse(bytes);
  if (!parsed) return MachineRefusal{"not JSON"};
  const Json& d = *parsed;
  Reader r;
  MachineFile file;
  int format = 0;
  // object() must come first, since the steps after it index the required keys directly. The
  // format is settled before anything that depends on it is read.
  const bool ok = r.object(d, "machine",
                           {"format", "artboard", "stateMachine", "numbers", "triggers", "states",
                            "initialState"},
                           {"transitions", "bindings"}) &&
                  r.integer(d["format"], "format", format) &&
                  (format == 1 || r.fail("format: only 1 is read")) &&
                  r.name(d["artboard"], "artboard", file.artboard) &&
                  r.name(d["stateMachine"], "stateMachine", file.stateMachine) &&
                  readNumbers(r, d, file) && readStates(r, d, file) &&
                  readTransitions(r, d, file) && readBindings(r, d, file) && crossCheck(r, file);
  if (!ok) return MachineRefusal{*r.fault};
  return file;
}

// Produces the settings in binding order, computed afresh from the numbers on each call. The file
// should come from decode(): the number's lookup is not tested, and the tables are taken to match
// the ranges.
std::vector<PropertySetting> propertySettings(const MachineFile& file,
                                              const std::map<std::string, int>& numbers) {
  std::vector<PropertySetting> out;
  for (const auto& b : file.bindings) {
    auto n = std::find_if(file.numbers.begin(), file.numbers.end(),
                          [&](const auto& x) { return x.name == b.number; });
    // A number missing from the map counts as its initial value, so an empty map gives the
    // settings of the starting state.
    auto it = numbers.find(b.number);
    const int value = it != numbers.end() ? it->second : n->initial;
    // The tables start at the number's minimum: with a range of 1 to 4, the value 3 reads entry 2.
    // Clamping keeps the index inside the table for values beyond the range.
    const auto index = static_cast<std::size_t>(std::clamp(value, n->min, n->max) - n->min);
    switch (b.kind) {
      case MachineFile::Binding::Kind::show: {
        const auto hole = b.keyPath.find("{}");
        // Writes a setting for each value in the range, not just the current one, so that the part
        // shown before is scaled to 0 again. With "Eyes {}", a range of 0 to 2 and the value 1,
        // "Eyes 0" gets 0, "Eyes 1" gets 100 and "Eyes 2" gets 0.
        for (int v = n->min; v <= n->max; ++v) {
          // A fresh copy each time, because hole is a position in the unfilled pattern.
          std::string path = b.keyPath;
          path.replace(hole, 2, std::to_string(v));
          out.push_back({path, PropertySetting::Kind::scale, v == value ? 100.0 : 0.0, {}});
        }
        break;
      }
      case MachineFile::Binding::Kind::scale:
        out.push_back({b.keyPath, PropertySetting::Kind::scale, b.scales[index], {}});
        break;
      case MachineFile::Binding::Kind::fill:
        out.push_back({b.keyPath, PropertySetting::Kind::fill, 100, b.fills[index]});
        break;
    }
  }
  return out;
}

// Fails if a state's marker is not in the table, so a machine and an animation that do not belong
// together are found here and not during play.
platform::Outcome<MachineInstance, MachineRefusal> MachineInstance::make(const MachineFile& file,
                                                                         const MarkerTable& markers,
                                                                         double frameRate) {
  // advance() divides by the rate, so zero must not get through.
  if (!std::isfinite(frameRate) || frameRate <= 0) return MachineRefusal{"no frame rate"};
  MachineInstance m;
  m.frameRate_ = frameRate;
  // states_ and segments_ are filled together and share their indices; current_ indexes both.
  for (const auto& s : file.states) {
    auto it = markers.find(s.marker);
    if (it == markers.end())
      return MachineRefusal{"no marker \"" + s.marker + "\" in the animation"};
    m.states_.push_back(s);
    m.segments_.push_back(it->second);
  }
  m.transitions_ = file.transitions;
  m.ranges_ = file.numbers;
  m.triggerNames_ = file.triggers;
  for (const auto& n : file.numbers) m.numbers_[n.name] = n.initial;
  // Dereferenced without a test: crossCheck() has confirmed the initial state, and the loop above
  // has copied every state.
  m.current_ = *m.indexOf(file.initialState);
  return m;
}

std::optional<std::size_t> MachineInstance::indexOf(const std::string& state) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) return i;
  return std::nullopt;
}

// The result tells whether the name is known, not whether the value changed: a NaN for a known
// number returns true and leaves the old value. Conditions see the new value at the next
// advance().
bool MachineInstance::setNumber(const std::string& name, double value) {
  auto range =
      std::find_if(ranges_.begin(), ranges_.end(), [&](const auto& n) { return n.name == name; });
  if (range == ranges_.end()) return false;
  if (!std::isfinite(value)) return true;
  // Rounds first, then clamps while still a double, so that a huge value fits an int before the
  // cast. In a range of 0 to 10, 7.5 becomes 8 and 12 becomes 10.
  const double held = std::clamp(std::round(value), static_cast<double>(range->min),
                                 static_cast<double>(range->max));
  numbers_[name] = static_cast<int>(held);
  return true;
}

// Only queues the trigger; the state changes in advance(). Firing twice before that queues it
// twice, and an undeclared name is refused without being queued.
bool MachineInstance::fire(const std::string& trigger) {
  if (std::find(triggerNames_.begin(), triggerNames_.end(), trigger) == triggerNames_.end())
    return false;
  fired_.push_back(trigger);
  return true;
}

// Starts the state from its beginning even when it is already the current one, so a transition to
// itself replays the segment. A caller that wants to keep leftover time must save it first.
void MachineInstance::enter(std::size_t state) {
  current_ = state;
  position_ = 0;
}

// Finds the first transition out of the current state for one kind of cause: the given trigger,
// the segment's end, or, with neither, a condition on a number. It changes nothing; the caller
// enters the state returned.
std::optional<std::size_t> MachineInstance::transitionFor(const std::optional<std::string>& trigger,
                                                          bool atEnd) const {
  const std::string& here = states_[current_].name;
  for (const auto& t : transitions_) {
    if (t.from != "*" && t.from != here) continue;
    bool takes = false;
    if (trigger) {
      // Compares two optionals. The argument holds a value here, so a transition without a trigger
      // does not match.
      takes = t.trigger == trigger;
    } else if (atEnd) {
      takes = t.atEnd;
    } else if (t.when && t.to != here) {
      const int v = numbers_.at(t.when->number);
      switch (t.when->test) {
        case MachineFile::Condition::Test::equals:
          takes = v == t.when->value;
          break;
        case MachineFile::Condition::Test::atLeast:
          takes = v >= t.when->value;
          break;
        case MachineFile::Condition::Test::below:
          takes = v < t.when->value;
          break;
      }
    }
    if (takes) return indexOf(t.to);
  }
  return std::nullopt;
}

// Takes the time in seconds and works in a fixed order: measure the step, apply the triggers, test
// the conditions, then move along the segment. Triggers and numbers set before the call therefore
// affect the frame it returns.
double MachineInstance::advance(double now) {
  double step = 0;
  // The first call moves nothing, as there is no earlier time to measure from. Going from 2.0 to
  // 5.0 counts as 0.25, and a clock that runs backwards counts as 0.
  if (last_ && std::isfinite(now)) step = std::clamp(now - *last_, 0.0, kLongestStep);
  // Stored even when the step was cut, so time beyond the longest step is dropped and not caught
  // up later.
  if (std::isfinite(now)) last_ = now;
  // Triggers fired since the last advance, in order; the last that moves wins the state.
  for (const auto& trigger : fired_)
    if (auto to = transitionFor(trigger, false)) enter(*to);
  // Triggers that matched no transition are dropped too, so they cannot take effect later in some
  // other state.
  fired_.clear();
  // Tested once per advance, from the state the triggers left. If the new state has a condition
  // that also holds, that one waits for the next call.
  if (auto to = transitionFor(std::nullopt, false)) enter(*to);
  position_ += step;
  // The bound ends the loop when states with empty segments lead to one another at their end,
  // which would otherwise go round forever.
  for (int hop = 0; hop < kMostHops; ++hop) {
    const Segment& seg = segments_[current_];
    // Frames to seconds: a segment from 30 to 75 at 30 frames per second lasts 1.5. A reversed one
    // counts as empty.
    const double length = std::max(0.0, seg.end - seg.start) / frameRate_;
    if (states_[current_].loop) {
      // The guard is needed because fmod by zero gives NaN, which would stay in position_. A
      // looping state leaves the loop here, so its "atEnd" transitions are not consulted.
      if (length > 0) position_ = std::fmod(position_, length);
      break;
    }
    if (position_ < length) break;
    auto to = transitionFor(std::nullopt, true);
    if (!to) {
      // Also stops position_ from growing while the state waits for a trigger or a condition.
      position_ = length;  // holds its last frame
      break;
    }
    // Saved before enter() resets the position, so the next segment starts as far in as this one
    // was overrun: 1.6 seconds into a length of 1.5 carries over 0.1.
    const double over = position_ - length;
    enter(*to);
    position_ = over;
  }
  return frame();
}

double MachineInstance::frame() const {
  const Segment& seg = segments_[current_];
  // The end frame is exclusive: a segment from 30 to 60 stops at 59, even when the position has
  // reached its full length. The max keeps last from falling below the start in segments shorter
  // than one frame, as std::clamp needs ordered bounds.
  const double last = std::max(seg.start, seg.end - 1);
  // The result may fall between frames: 0.05 seconds at 30 frames per second from frame 30 gives
  // 31.5.
  return std::clamp(seg.start + position_ * frameRate_, seg.start, last);
}

}  // namespace MarvaneEmber
