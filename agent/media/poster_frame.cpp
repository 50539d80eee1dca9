/*
 * Takes one still picture from a video file with FFmpeg. extract opens the file, picks its best
 * video stream and checks the declared size before it opens a decoder. frameNear then seeks and
 * decodes up to the wanted time, toRgba scales that frame down and converts it, and the track's
 * rotation is applied last, to the small picture. A step that fails ends the work with null, and
 * the owning pointers release what was opened, the decoder before the input it reads from.
 */
#include "agent/media/poster_frame.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::PosterFrame {

namespace {

// Counts packets of all streams, audio included, so a long file that never yields a suitable frame
// still ends the loop.
constexpr int kMaxPackets = 20000;
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,mpeg,flv,ogg";

// FFmpeg's release functions take the pointer's address and null it; in these deleters that is
// their own parameter.
struct InputCloser {
  void operator()(AVFormatContext* context) const noexcept { avformat_close_input(&context); }
};
struct CodecFree {
  void operator()(AVCodecContext* context) const noexcept { avcodec_free_context(&context); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const noexcept { av_frame_free(&frame); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const noexcept { av_packet_free(&packet); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;

Input open(const std::filesystem::path& video) {
  AVFormatContext* context = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", kFormats, 0);
  const int status = avformat_open_input(&context, video.c_str(), nullptr, &options);
  // Opening leaves unused options in the dictionary, so it is freed on success and failure alike.
  // A failed open has already freed the context.
  av_dict_free(&options);
  if (status < 0) return nullptr;
  return Input(context);
}

// The EXIF orientation that turns the picture as the display matrix does.
int orientationOf(const AVStream* stream) {
  const auto* matrix = reinterpret_cast<const std::int32_t*>(
      av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
  if (matrix == nullptr) return 1;
  // FFmpeg gives the angle counterclockwise and EXIF turns are clockwise, hence the minus sign.
  // The next step brings it into 0 to 360: an angle of 90 becomes -90, then 270, which is
  // orientation 8.
  double turn = -av_display_rotation_get(matrix);
  if (std::isnan(turn)) return 1;
  turn = std::fmod(std::fmod(turn, 360) + 360, 360);
  if (std::abs(turn - 90) < 1) return 6;
  if (std::abs(turn - 180) < 1) return 3;
  if (std::abs(turn - 270) < 1) return 8;
  return 1;
}

// Decodes until a frame at or after the start of the tolerance window; the last one decoded
// when the video ends before it.
Frame frameNear(AVFormatContext* input, AVCodecContext* codec, const AVStream* stream) {
  const double base = av_q2d(stream->time_base);
  const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  const double from = kFrameSeconds - kToleranceSeconds;
  if (base > 0) {
    // Seeks in stream units from the stream's own start: with a time base of 1/90000, 0.25 s is
    // 22500. The backward flag lands on a keyframe at or before that point, as decoding has to
    // begin at one, so earlier frames may come out first.
    av_seek_frame(input, stream->index, start + static_cast<std::int64_t>(from / base),
                  AVSEEK_FLAG_BACKWARD);
  }
  Frame frame(av_frame_alloc());
  Frame kept;
  Packet packet(av_packet_alloc());
  if (!frame || !packet) return nullptr;
  const auto drain = [&]() -> bool {
    while (avcodec_receive_frame(codec, frame.get()) == 0) {
      // The clone holds its own reference to the pixels, so frame can be emptied and reused. A
      // frame without a timestamp is kept but cannot end the search.
      kept.reset(av_frame_clone(frame.get()));
      const std::int64_t pts = frame->best_effort_timestamp;
      av_frame_unref(frame.get());
      if (pts != AV_NOPTS_VALUE && (pts - start) * base >= from) return true;
    }
    return false;
  };
  for (int read = 0; read < kMaxPackets && av_read_frame(input, packet.get()) >= 0; ++read) {
    const bool ours = packet->stream_index == stream->index;
    if (ours) avcodec_send_packet(codec, packet.get());
    av_packet_unref(packet.get());
    // Taking out every ready frame after each packet makes room in the decoder for the next one.
    if (ours && drain()) return kept;
  }
  // A null packet starts the flush, which releases frames the decoder still holds back for
  // reordering.
  avcodec_send_packet(codec, nullptr);
  drain();
  return kept;
}

std::optional<internal::RawImage> toRgba(const AVFrame* frame) {
  const internal::DecodeLimits limits;
  // Checked again here because a decoded frame can differ in size from what the container
  // declared.
  if (!internal::withinLimits(frame->width, frame->height, limits)) return std::nullopt;
  // A 1920×1080 frame gives 960 / 1920 = 0.5 and becomes 960×540. The limit is the same for both
  // sides, so a later quarter turn still fits.
  const double scale =
      std::min(1.0, static_cast<double>(kMaxSide) / std::max(frame->width, frame->height));
  const int width = std::max(1, static_cast<int>(std::lround(frame->width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(frame->height * scale)));
  SwsContext* sws =
      sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), width,
                     height, AV_PIX_FMT_RGBA, SWS_AREA, nullptr, nullptr, nullptr);
  if (sws == nullptr) return std::nullopt;
  internal::RawImage out{width, height, false, {}};
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width * 4, 0, 0, 0};
  const int rows = sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
  sws_freeContext(sws);
  if (rows <= 0) return std::nullopt;
  // Makes each pixel opaque, whatever the conversion left in its fourth byte.
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

}  // namespace

SharedBitmap extract(const std::filesystem::path& video) {
  // The log level is one setting for the whole process, so this also quiets other users of the
  // library.
  av_log_set_level(AV_LOG_QUIET);
  const Input input = open(video);
  if (!input || avformat_find_stream_info(input.get(), nullptr) < 0) return nullptr;
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (index < 0 || decoder == nullptr) return nullptr;
  const AVStream* stream = input->streams[index];
  if (!internal::withinLimits(stream->codecpar->width, stream->codecpar->height, {})) {
    return nullptr;
  }
  const Codec codec(avcodec_alloc_context3(decoder));
  if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return nullptr;
  // The thread count takes effect only when set before avcodec_open2.
  codec->thread_count = 1;
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return nullptr;
  const Frame frame = frameNear(input.get(), codec.get(), stream);
  if (!frame) return nullptr;
  auto rgba = toRgba(frame.get());
  if (!rgba) return nullptr;
  internal::RawImage upright = internal::oriented(std::move(*rgba), orientationOf(stream));
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = upright.width;
  bitmap->height = upright.height;
  bitmap->bytesPerRow = static_cast<std::size_t>(upright.width) * 4;
  bitmap->alpha = BitmapAlpha::noneSkipLast;
  bitmap->pixels = std::move(upright.rgba);
  return bitmap;
}

}  // namespace MarvaneMedia::PosterFrame
