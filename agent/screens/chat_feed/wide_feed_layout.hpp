#pragma once

// The desktop chat feed's geometry as a plain value: for every row id a height (an estimate
// until the row is measured), the running tops, and the questions the feed asks of them
// (which rows meet a band, where the document ends, how to keep the reader's place).
//
//   MVWideFeedLayout plan;
//   plan.apply(ids, /*changed=*/{}, [](std::ptrdiff_t) { return 60.0; });
//   const MVWideFeedFrame frame{.viewport = 600, .topInset = 0, .bottomInset = 40};
//   const auto anchor = plan.captureAnchor(offset, frame, /*pinned=*/false);
//   plan.setHeight(12, 88);                       // a measurement arrived
//   offset = plan.offsetFor(anchor, frame);       // what the reader looked at stays put
//
// Content y starts at the top of row 0; document y is content y plus `origin`; an offset is
// the document y of the viewport's top edge. Rows run oldest first, y grows downward.
// Every stored height is finite, at least 0 and at most kMaxRowHeight, so the tops never
// overflow; ids are unique (a repeated id keeps its later row).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace MarvaneChatFeed {

// The tallest row the feed keeps: a row whose content takes whatever height it is offered
// would otherwise carry every later top to infinity.
inline constexpr double kMaxRowHeight = 100'000;

// A height as the feed stores it: finite, at least 0, at most kMaxRowHeight; a height that
// is no number counts as 0.
double mvSoundRowHeight(double height);

// The viewport of the scroll view, with the bands at its top and bottom that other chrome
// covers and that do not count as visible. All zero before the first layout.
struct MVWideFeedFrame {
  double viewport = 0;
  double topInset = 0;
  double bottomInset = 0;
  double visibleHeight() const;
  friend bool operator==(const MVWideFeedFrame&, const MVWideFeedFrame&) = default;
};

// Where the reader is, in a form that survives rows changing: the bottom edge of the visible
// band `gap` points below row `id`'s bottom edge, or resting on the newest row.
struct MVWideFeedAnchor {
  struct Row {
    std::string id;
    double gap = 0;
    friend bool operator==(const Row&, const Row&) = default;
  };
  struct Newest {
    friend bool operator==(const Newest&, const Newest&) = default;
  };
  std::variant<Newest, Row> place{};

  static MVWideFeedAnchor newest() { return {}; }
  static MVWideFeedAnchor row(std::string id, double gap) { return {Row{std::move(id), gap}}; }
  const Row* asRow() const { return std::get_if<Row>(&place); }
  friend bool operator==(const MVWideFeedAnchor&, const MVWideFeedAnchor&) = default;
};

// What the feed spent its time on, for diagnostics: row-list updates, measurements and
// cells handed out, with their counts and milliseconds.
struct MVWideFeedCost {
  int applies = 0;
  double applyMs = 0;
  int measures = 0;
  double measureMs = 0;
  double worstMeasureMs = 0;
  int draws = 0;
  double drawMs = 0;
  friend bool operator==(const MVWideFeedCost&, const MVWideFeedCost&) = default;
};

// A half-open range of row indexes.
struct MVWideFeedRange {
  std::ptrdiff_t first = 0;
  std::ptrdiff_t end = 0;
  bool empty() const { return first >= end; }
  std::ptrdiff_t size() const { return empty() ? 0 : end - first; }
  bool contains(std::ptrdiff_t i) const { return i >= first && i < end; }
  friend bool operator==(const MVWideFeedRange&, const MVWideFeedRange&) = default;
};

// A glide's distance (capped) and its length in milliseconds.
struct MVWideFeedGlide {
  double distance = 0;
  double ms = 0;
  friend bool operator==(const MVWideFeedGlide&, const MVWideFeedGlide&) = default;
};

class MVWideFeedLayout {
 public:
  using Estimate = std::function<double(std::ptrdiff_t index)>;

  MVWideFeedLayout();
  // Rows with their heights (each made sound) and, when given, which are measured; a
  // measured list of another length counts as none. A repeated id keeps its later row.
  MVWideFeedLayout(std::vector<std::string> ids, std::vector<double> heights,
                   std::optional<std::vector<bool>> measured = std::nullopt);

  // The indexes of `ids` to keep so each id appears once, at its last place; none when every
  // id is already unique (the common case, checked without copying).
  static std::optional<std::vector<std::size_t>> latestOfEach(const std::vector<std::string>& ids);

  // The one way the id list changes. `changed` are ids whose content changed so that their
  // height must be measured again; `estimate` is asked only for rows new in this update.
  // Appending rows leaves every earlier top untouched. Returns whether anything changed.
  bool apply(std::vector<std::string> ids, const std::unordered_set<std::string>& changed,
             const Estimate& estimate);
  // Rows new at the end, the rows held staying as they are: the work grows with the new rows
  // only. A new id already held (or repeated among them) takes the general way, keeping the
  // later row.
  bool append(std::vector<std::string> tail, const std::unordered_set<std::string>& changed,
              const Estimate& estimate);
  // A measured height for a row: the new height minus the old (0 when unchanged or out of
  // range). The row counts as measured from now on.
  double setHeight(std::ptrdiff_t index, double height);
  void forgetMeasures();

  const std::vector<std::string>& ids() const { return ids_; }
  const std::vector<double>& heights() const { return heights_; }
  const std::vector<bool>& measured() const { return measured_; }
  const std::vector<double>& tops() const { return tops_; }

  std::optional<std::ptrdiff_t> place(const std::string& id) const;
  std::ptrdiff_t count() const { return static_cast<std::ptrdiff_t>(ids_.size()); }
  bool isEmpty() const { return ids_.empty(); }
  double total() const { return tops_.back(); }
  std::ptrdiff_t unmeasuredCount() const { return unmeasured_; }
  bool isMeasured(std::ptrdiff_t index) const;
  // tops[i] and tops[i + 1]; 0 out of range.
  double topAt(std::ptrdiff_t index) const;
  double bottomAt(std::ptrdiff_t index) const;

  // The last row whose top is at or above content y `y`; 0 with fewer than two rows.
  std::ptrdiff_t rowAt(double y) const;
  // The rows meeting content [from, to).
  MVWideFeedRange rowsBetween(double from, double to) const;

  double origin(const MVWideFeedFrame& f) const;
  double documentHeight(const MVWideFeedFrame& f) const;
  double bottomOffset(const MVWideFeedFrame& f) const;
  double distanceFromBottom(double offset, const MVWideFeedFrame& f) const;

  struct Band {
    double top = 0;
    double bottom = 0;
  };
  // The visible band in content coordinates.
  Band visibleBand(double offset, const MVWideFeedFrame& f) const;
  // Rows meeting the visible band shrunk by half a point at each end.
  MVWideFeedRange visibleRows(double offset, const MVWideFeedFrame& f) const;

  MVWideFeedAnchor captureAnchor(double offset, const MVWideFeedFrame& f, bool pinned) const;
  double offsetFor(const MVWideFeedAnchor& anchor, const MVWideFeedFrame& f) const;
  // The anchor moved onto a row that survives into `kept`, asked on the old layout before
  // rows go; none when no row survives.
  std::optional<MVWideFeedAnchor> retarget(const MVWideFeedAnchor& anchor,
                                           const std::unordered_set<std::string>& kept) const;

  bool fullyVisibleAt(std::ptrdiff_t index, double offset, const MVWideFeedFrame& f) const;
  // The offset that puts the row's top `fraction` (0 to 1; no number counts as 0) of the
  // visible height below the top inset.
  double offsetShowing(std::ptrdiff_t index, double fraction, const MVWideFeedFrame& f) const;
  // The offset that puts the row's bottom edge on the bottom of the visible band.
  double footOffset(std::ptrdiff_t index, const MVWideFeedFrame& f) const;
  // The nearest row to content y `y` whose height is an estimate, newer rows first on a tie.
  std::optional<std::ptrdiff_t> nearestUnmeasured(double y) const;

  // The distance a glide covers (at most `pages` visible heights) and how long it lasts:
  // 260 ms for a tiny move up to 700 ms for a full cap. Pages below kMinGlidePages (or no
  // number) count as that, and a distance that is not finite as none, so the plan is always
  // a number.
  static MVWideFeedGlide glidePlan(double distance, double pages, const MVWideFeedFrame& f);
  static constexpr double kMinGlidePages = 0.01;

  friend bool operator==(const MVWideFeedLayout& a, const MVWideFeedLayout& b) {
    return a.ids_ == b.ids_ && a.heights_ == b.heights_ && a.measured_ == b.measured_ &&
           a.tops_ == b.tops_ && a.places_ == b.places_;
  }

 private:
  bool rebuild(std::vector<std::string> ids, const std::unordered_set<std::string>& changed,
               const Estimate& estimate);
  void rebuildTops(std::ptrdiff_t from);
  void rebuildPlaces();
  void markChanged(const std::unordered_set<std::string>& changed);
  void setMeasured(std::size_t i, bool value);
  double clampOffset(double offset, const MVWideFeedFrame& f) const;

  std::vector<std::string> ids_;
  std::vector<double> heights_;
  std::vector<bool> measured_;
  std::vector<double> tops_;
  std::unordered_map<std::string, std::ptrdiff_t> places_;
  std::ptrdiff_t unmeasured_ = 0;
};

}  // namespace MarvaneChatFeed
