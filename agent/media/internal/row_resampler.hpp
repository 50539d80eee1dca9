#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

// Area-averaged resampling of premultiplied RGBA fed one source row at a time, so that a large
// picture is never held whole: it keeps the output, one row of horizontal sums and the output
// rows still gathering. The output is turned by an EXIF orientation as its rows complete.
//
//   RowResampler rows(7000, 7000, 160, 160, 6);
//   for (...) rows.push(row);                       // 7000 rows of 7000 × 4 bytes
//   std::optional<RawImage> image = rows.finish(false);
class RowResampler {
 public:
  // Source rows of sourceWidth pixels, sourceHeight of them, become width × height (as stored,
  // before turning); every size at least 1.
  RowResampler(int sourceWidth, int sourceHeight, int width, int height, int orientation = 1);

  // The most bytes a resampler of these sizes holds, its output included.
  static std::size_t bytesHeld(std::int64_t sourceWidth, std::int64_t sourceHeight,
                               std::int64_t width, std::int64_t height);

  int sourceWidth() const { return sourceWidth_; }
  // The next source row, sourceWidth × 4 bytes; rows past the last are ignored.
  void push(const std::uint8_t* row);
  // The next source row, all of it transparent black: it costs no pass across.
  void pushBlank();
  // The turned picture once every source row has come; nothing before.
  std::optional<RawImage> finish(bool hasAlpha);

 private:
  // For each output index along one axis, the source span it covers and the weight of each
  // source index in it; the weights of every span in one array.
  struct Span {
    int first = 0;
    int count = 0;
    std::size_t at = 0;  // of its first weight
    int last() const { return first + count - 1; }
  };
  struct Axis {
    std::vector<Span> spans;
    std::vector<float> weights;
    const float* weightsOf(const Span& span) const { return weights.data() + span.at; }
  };
  static Axis axis(int source, int target);
  void across(const std::uint8_t* row);
  void gather(int s, const std::uint8_t* row);
  void complete(int y, const std::vector<float>& sums);
  void place(int x, int y, const std::uint8_t* pixel);

  const int sourceWidth_;
  const int sourceHeight_;
  const int width_;
  const int height_;
  const int orientation_;
  const bool upright_;  // not turned: rows are written in place
  const Axis columns_;
  const Axis rows_;
  std::vector<float> across_;  // the current source row, summed across
  // An output row gathering the sums of its source rows; none yet while untouched.
  struct Gathering {
    std::vector<float> sums;
    bool touched = false;
  };
  std::deque<Gathering> open_;             // output rows next_ ... still gathering
  std::vector<std::vector<float>> spare_;  // finished rows' buffers, reused
  int pushed_ = 0;
  int next_ = 0;  // the first output row not yet complete
  RawImage out_;
};

}  // namespace MarvaneMedia::internal
