/*
 * Turns a scene's beats into a haptic score and plays it cue by cue. calls() gives each beat a
 * voice, from the fixed table or the seeded crackle, scales it by the tier and by its place in a
 * run, and may move a chord; score() compiles the result against a palette. EmberFeel holds that
 * score from prepare() until stop() or shutdown() and plays its pieces by beat index. Crackle
 * seeds come from the scene name and the beat index alone, so a change to the hash, the generator
 * or the order of draws changes how existing scenes feel.
 */
#include "agent/screens/ember/ember_haptics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace MarvaneEmber {
namespace EmberHaptics {
namespace {

using G = MarvaneDesign::MVHapticGesture;
using MarvaneDesign::MVHapticStep;

MVHapticVoice steps(int weight, bool loose, std::vector<MVHapticStep> list,
                    std::optional<MVHapticVoice> shorter = std::nullopt) {
  return MVHapticVoice(weight, loose, std::move(list), std::move(shorter));
}

// The voices of the beat kinds, crackle aside.
const std::map<std::string, MVHapticVoice, std::less<>>& table() {
  // Built once, on the first call. The transparent comparator std::less<> lets knownVoice() search
  // with a string_view without making a string. In each step the last number is the gap before it,
  // so the first step of a voice has 0 or, in a voice of instant steps, all have 0.
  static const std::map<std::string, MVHapticVoice, std::less<>> t = {
      {"boom", steps(5, false, {{G::click, 1.0, 0}, {G::thud, 1.0, 0}})},
      {"shatter", steps(5, false, {{G::click, 1.0, 0}, {G::thud, 0.95, 0}})},
      {"chord", steps(3, true, {{G::click, 0.85, 0}, {G::hold, 1.0, 80}, {G::tick, 0.45, 90}, {G::tick, 0.3, 100}})},
      {"launch", steps(4, false, {{G::click, 0.95, 0}, {G::quickFall, 0.55, 0}})},
      {"ignite", steps(4, false, {{G::click, 0.8, 0}, {G::quickRise, 0.3, 0}, {G::quickFall, 0.35, 0}})},
      {"splat", steps(4, false, {{G::click, 0.75, 0}, {G::quickFall, 0.45, 0}})},
      {"thump", steps(4, false, {{G::click, 0.55, 0}, {G::quickFall, 0.35, 0}})},
      {"knock", steps(4, false, {{G::click, 0.95, 0}})},
      {"bounce", steps(3, false, {{G::click, 0.65, 0}})},
      {"spin", steps(3, false, {{G::spin, 0.6, 0}})},
      {"fill", steps(3, false, {{G::quickRise, 0.35, 0}, {G::click, 0.6, 0}})},
      {"ding", steps(3, true, {{G::click, 0.8, 0}, {G::tick, 0.35, 90}, {G::tick, 0.2, 90}})},
      {"chime", steps(3, true, {{G::tick, 0.45, 0}, {G::tick, 0.6, 25}, {G::tick, 0.8, 25}})},
      {"crack", steps(3, true, {{G::tick, 0.8, 0}, {G::tick, 0.5, 0}, {G::tick, 0.65, 0}})},
      {"pop", steps(3, false, {{G::click, 0.6, 0}})},
      {"tick", steps(2, false, {{G::tick, 0.55, 0}})},
      {"flick", steps(2, false, {{G::tick, 0.65, 0}})},
      {"bounce2", steps(2, false, {{G::tick, 0.6, 0}})},
      {"card", steps(2, false, {{G::lowTick, 0.7, 0}})},
      {"drip", steps(2, false, {{G::tick, 0.45, 0}})},
      {"blinkup", steps(3, false, {{G::tick, 0.45, 0}})},
      {"squeeze", steps(2, false, {{G::quickRise, 0.3, 0}})},
      {"rise", steps(2, false, {{G::slowRise, 0.45, 0}}, MVHapticVoice::of(2, G::quickRise, 0.45))},
      {"hum", steps(2, false, {{G::slowRise, 0.4, 0}}, MVHapticVoice::of(2, G::quickRise, 0.4))},
      {"whoosh", steps(2, false, {{G::quickRise, 0.22, 0}, {G::quickFall, 0.26, 0}},
                       MVHapticVoice::of(2, G::quickFall, 0.26))},
      {"flap", steps(2, false, {{G::quickRise, 0.2, 0}, {G::quickFall, 0.4, 0}},
                     MVHapticVoice::of(2, G::quickFall, 0.4))},
      {"type", [] {
         // One tick at once and eight more at gaps of 35 make nine ticks.
         std::vector<MVHapticStep> s{{G::tick, 0.38, 0}};
         for (int i = 0; i < 8; ++i) s.push_back({G::tick, 0.38, 35});
         return steps(2, true, s);
       }()},
      {"fire", steps(1, true, {{G::lowTick, 0.6, 0}, {G::lowTick, 0.45, 50}, {G::lowTick, 0.35, 60}, {G::lowTick, 0.25, 70}})},
      {"sniff", steps(1, true, {{G::lowTick, 0.5, 0}, {G::lowTick, 0.5, 100}})},
      {"puff", steps(1, false, {{G::quickFall, 0.3, 0}})},
      {"sputter", steps(1, true, {{G::lowTick, 0.5, 0}, {G::lowTick, 0.45, 25}, {G::lowTick, 0.4, 25},
                                  {G::lowTick, 0.35, 25}, {G::lowTick, 0.3, 25}})},
  };
  return t;
}

// The 48-bit linear congruential generator the crackle is drawn from.
class Draws {
 public:
  // The seed is sign-extended to 64 bits before the exclusive or, so a negative seed sets the
  // upper bits too; the mask then keeps 48 of them.
  explicit Draws(std::int32_t seed)
      : state_((static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)) ^ kMultiplier) &
               kMask) {}
  // Steps the state, then returns its top k bits, since the low bits of such a generator repeat
  // with short periods. k must lie between 1 and 32 to fit the result.
  std::uint32_t bits(int k) {
    state_ = (state_ * kMultiplier + 11) & kMask;
    return static_cast<std::uint32_t>(state_ >> (48 - k));
  }
  // A uniform draw from 0 to m - 1; m must be positive. With m = 3, the draws 2147483646 and
  // 2147483647 belong to an incomplete last group of three, so both are rejected and the loop
  // draws again.
  std::int32_t below(std::int32_t m) {
    for (;;) {
      const auto u = static_cast<std::int32_t>(bits(31));
      const std::int32_t r = u % m;
      // The draw is taken again where it would favour the low values.
      if (static_cast<std::int64_t>(u) - r + (m - 1) <= std::numeric_limits<std::int32_t>::max())
        return r;
    }
  }

 private:
  static constexpr std::uint64_t kMultiplier = 25214903917ULL;  // 0x5DEECE66D
  static constexpr std::uint64_t kMask = (1ULL << 48) - 1;
  std::uint64_t state_;
};

// Keeps the low 32 bits, so an overflowing seed wraps instead of being undefined: 2147483648
// becomes -2147483648.
std::int32_t wrapping(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

const MVHapticVoice& riseSoft() {
  static const MVHapticVoice v = MVHapticVoice::of(2, G::slowRise, 0.3);
  return v;
}
const MVHapticVoice& tapDrop() {
  static const MVHapticVoice v = steps(3, false, {{G::click, 0.75, 0}, {G::quickFall, 0.3, 0}});
  return v;
}
const MVHapticVoice& tickMid() {
  static const MVHapticVoice v = MVHapticVoice::of(2, G::tick, 0.55);
  return v;
}
const MVHapticVoice& tapMid() {
  static const MVHapticVoice v = MVHapticVoice::of(3, G::click, 0.6);
  return v;
}
const MVHapticVoice& still() {
  static const MVHapticVoice v = MVHapticVoice::of(3, G::click, 0.7);
  return v;
}
const MVHapticVoice& tickSoft() {
  static const MVHapticVoice v = MVHapticVoice::of(2, G::tick, 0.4);
  return v;
}

std::optional<MVHapticVoice> knownVoice(std::string_view kind, std::int32_t seed) {
  // Crackle is handled before the table because its steps are generated from the seed rather than
  // stored.
  if (kind == "crackle") return crackle(seed);
  const auto& t = table();
  if (auto it = t.find(kind); it != t.end()) return it->second;
  return std::nullopt;
}

MVHapticVoice voice(std::string_view kind, std::int32_t seed) {
  if (auto v = knownVoice(kind, seed)) return *v;
  return MVHapticVoice::of(1, G::tick, 0.45);
}

// An absent tier compares unequal to the string and so gets the full 1.0.
double tierScale(const std::optional<std::string>& tier) { return tier == "everyday" ? 0.9 : 1.0; }

// Each kind is scanned separately, so beats of other kinds in between do not break a run. Beats
// outside a long enough run keep the factor 1.0.
std::vector<double> accents(const std::vector<EmberBeat>& beats) {
  std::vector<double> factors(beats.size(), 1.0);
  std::vector<std::string> kinds;
  for (const auto& b : beats)
    if (std::find(kinds.begin(), kinds.end(), b.kind) == kinds.end()) kinds.push_back(b.kind);
  auto close = [&](const std::vector<std::size_t>& run) {
    // Besides leaving short runs flat, this keeps the division below from meeting a run of one,
    // where size - 1 is zero. A run of three gets 0.75, 0.975 and 1.2.
    if (run.size() < 3) return;
    for (std::size_t p = 0; p < run.size(); ++p)
      factors[run[p]] = 0.75 + 0.45 * static_cast<double>(p) / static_cast<double>(run.size() - 1);
  };
  for (const auto& kind : kinds) {
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < beats.size(); ++i) {
      if (beats[i].kind != kind) continue;
      // The gap is measured from the previous beat of the same kind, not from the start of the
      // run; exactly 320 still continues it.
      if (!run.empty() && beats[i].at - beats[run.back()].at > 320) {
        close(run);
        run.clear();
      }
      run.push_back(i);
    }
    // The last run has no later beat to end it, so it is closed here; an empty run is ignored.
    close(run);
  }
  return factors;
}

// Decodes UTF-8 by hand and feeds the hash UTF-16 units. Unsigned arithmetic makes the overflow
// wrap; "ab" gives 97 × 31 + 98 = 3105, and an empty text gives 0.
std::int32_t sceneHash(std::string_view text) {
  std::uint32_t h = 0;
  auto add = [&](std::uint32_t unit) { h = h * 31 + unit; };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0 && i + 3 < text.size() + 0)
      n = 4, cp = c & 0x07;
    else if (c >= 0xE0)
      n = 3, cp = c & 0x0F;
    else if (c >= 0xC0)
      n = 2, cp = c & 0x1F;
    // A sequence that would run past the end counts as one replacement character and uses up one
    // byte, which keeps the loop below inside the text.
    if (i + n > text.size()) n = 1, cp = 0xFFFD;
    for (std::size_t k = 1; k < n; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      // Code points beyond 16 bits become a surrogate pair, hashed as two units: U+1F525 leaves
      // 0xF525, which gives 0xD83D and 0xDD25.
      cp -= 0x10000;
      add(0xD800 + (cp >> 10));
      add(0xDC00 + (cp & 0x3FF));
    } else {
      add(cp);
    }
  }
  return static_cast<std::int32_t>(h);
}

// Seven steps, the same for the same seed. Each takes its draws in a fixed order, gesture,
// strength, gap, and reordering them would change the pattern of every seed.
MVHapticVoice crackle(std::int32_t seed) {
  Draws draws(seed);
  std::vector<MVHapticStep> list;
  for (int i = 0; i < 7; ++i) {
    // One draw in three is a tick, the others are low ticks.
    const G gesture = draws.below(3) == 0 ? G::tick : G::lowTick;
    // 24 random bits over 2^24 give a fraction below 1, so the strength runs from 0.3 up to but
    // not including 0.6.
    const double scale = 0.3 + 0.3 * (static_cast<double>(draws.bits(24)) / (1 << 24));
    // The gap runs from 40 to 109. The first step starts at once and takes no draw for it, so the
    // second step's draws follow directly.
    const int gap = i == 0 ? 0 : 40 + draws.below(70);
    list.push_back({gesture, scale, gap});
  }
  return steps(1, true, list);
}

SceneCalls calls(const std::string& scene, const std::optional<std::string>& tier,
                 const std::vector<EmberBeat>& beats, const MVHapticPalette& palette) {
  const double factor = tierScale(tier);
  const auto accent = accents(beats);
  // Each beat's seed is this base plus its index, so two crackles in one scene differ while a
  // replay repeats both.
  const std::int32_t base = wrapping(static_cast<std::int64_t>(sceneHash(scene)) * 31);
  SceneCalls out;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const MVHapticVoice v = voice(beats[i].kind, wrapping(static_cast<std::int64_t>(base) +
                                                          static_cast<std::int64_t>(i)))
                                .times(accent[i] * factor);
    std::int64_t at = beats[i].at;
    if (beats[i].kind == "chord") {
      // Walks back from the chord to the nearest earlier big hit that is at most 100 before it.
      // With a boom at 1000 and a chord at 1060, the chord is asked for at 1000 plus the boom's
      // length; with the boom at 900 it stays at 1060.
      for (std::size_t j = i; j-- > 0;) {
        if (!bigHits.contains(beats[j].kind)) continue;
        if (beats[j].at > beats[i].at || beats[i].at - beats[j].at > 100) continue;
        // The seed 0 has no effect here, because no kind in bigHits is the seeded crackle.
        at = beats[j].at + voice(beats[j].kind, 0).length(palette);
        break;
      }
    }
    // Beat times are clamped to the range of a non-negative int before narrowing. The call carries
    // the beat's index to tie it to its cue.
    out.calls.push_back(
        {static_cast<int>(std::clamp<std::int64_t>(at, 0, std::numeric_limits<int>::max())),
         static_cast<int>(i), v});
    // The cue keeps the beat's own time even when the chord's call was moved, and every beat adds
    // exactly one, so cue indices match beat indices.
    out.cues.push_back(static_cast<int>(
        std::clamp<std::int64_t>(beats[i].at, 0, std::numeric_limits<int>::max())));
  }
  return out;
}

MVHapticScore score(const std::string& scene, const std::optional<std::string>& tier,
                    const std::vector<EmberBeat>& beats, const MVHapticPalette& palette) {
  auto asked = calls(scene, tier, beats, palette);
  return MVHapticScore::compile(asked.calls, asked.cues, palette);
}

}  // namespace EmberHaptics

void EmberFeel::prepare(const std::string& scene, const std::optional<std::string>& tier,
                        const std::vector<EmberBeat>& beats) {
  // An empty or out-of-order list counts as having no beats and leaves no score, so playCue()
  // stays silent for it. Equal times are in order.
  hasBeats_ =
      !beats.empty() && std::is_sorted(beats.begin(), beats.end(),
                                       [](const auto& a, const auto& b) { return a.at < b.at; });
  stillPlayed_ = false;
  player_.prepare();
  if (hasBeats_)
    score_ = EmberHaptics::score(scene, tier, beats, player_.palette());
  else
    score_.reset();
}

void EmberFeel::playCue(std::int64_t index) {
  // The range is checked on the 64-bit index before the cast, so a huge index cannot wrap onto a
  // real cue.
  if (!score_ || index < 0 || index > std::numeric_limits<int>::max()) return;
  if (auto piece = score_->at(static_cast<int>(index))) player_.play(*piece);
}

void EmberFeel::playHitClick() {
  play(MarvaneDesign::MVHapticVoice::of(3, MarvaneDesign::MVHapticGesture::click, 0.8));
}

// A single voice takes the same route as a scene: a score of one call at time 0 with one cue,
// whose piece is played at once. The prepared scene score is left untouched.
void EmberFeel::play(const MarvaneDesign::MVHapticVoice& voice) {
  const auto one = MarvaneDesign::MVHapticScore::compile({{0, 0, voice}}, {0}, player_.palette());
  if (auto piece = one.at(0)) player_.play(*piece);
}

void EmberFeel::playStill() {
  if (stillPlayed_) return;
  // Set before playing and cleared only by prepare(), so stop() does not allow a second still.
  stillPlayed_ = true;
  play(EmberHaptics::still());
}

void EmberFeel::stop() {
  // Without the score, later cues do nothing until the next prepare(); hasBeats() keeps its last
  // answer.
  score_.reset();
  player_.stop();
}

void EmberFeel::shutdown() {
  score_.reset();
  player_.finish();
}

}  // namespace MarvaneEmber
