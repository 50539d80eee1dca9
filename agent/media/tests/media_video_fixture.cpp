// Writes the small videos the poster-frame tests read, with FFmpeg's own encoder.
#include <stdexcept>

#include "agent/media/tests/media_fixtures.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

namespace MarvaneMedia::testing {

namespace {

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

// Paints either a black frame or two halves of clearly different colour, reddish on the left and
// bluish on the right, so a test can tell a black opening from real content and see which way the
// picture is turned.
void fill(AVFrame* frame, bool black) {
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      const bool left = x < frame->width / 2;
      frame->data[0][y * frame->linesize[0] + x] = black ? 16 : (left ? 81 : 41);
    }
  }
  // In YUV420P the two chroma planes have half the width and height, so the middle lies at a
  // quarter of the frame width: for a width of 64, luma splits at 32 and chroma at 16.
  for (int y = 0; y < frame->height / 2; ++y) {
    for (int x = 0; x < frame->width / 2; ++x) {
      const bool left = x < frame->width / 4;
      frame->data[1][y * frame->linesize[1] + x] = black ? 128 : (left ? 90 : 240);
      frame->data[2][y * frame->linesize[2] + x] = black ? 128 : (left ? 240 : 110);
    }
  }
}

// Moves every packet that is ready from the encoder to the file. The loop ends when the encoder
// wants another frame or has been emptied, so it runs after each frame sent.
void drain(AVCodecContext* codec, AVFormatContext* out, AVStream* stream, AVPacket* packet) {
  while (avcodec_receive_packet(codec, packet) == 0) {
    // The muxer may replace the stream's time base when the header is written, so timestamps
    // counted in tenths of a second are converted to whatever it chose.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // The muxer takes over the packet's data and leaves the packet blank, which is why it can be
    // reused without an unref.
    av_interleaved_write_frame(out, packet);
  }
}

}  // namespace

void writeVideo(const std::filesystem::path& file, int width, int height, double seconds,
                int rotation) {
  AVFormatContext* out = nullptr;
  require(avformat_alloc_output_context2(&out, nullptr, "mp4", file.c_str()) >= 0, "output");
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  require(encoder != nullptr, "mpeg4 encoder");
  AVStream* stream = avformat_new_stream(out, nullptr);
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  codec->width = width;
  codec->height = height;
  codec->time_base = AVRational{1, 10};
  codec->framerate = AVRational{10, 1};
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->gop_size = 5;
  // Some containers keep the codec headers once for the whole file instead of in the stream; the
  // encoder has to know this before it is opened.
  if ((out->oformat->flags & AVFMT_GLOBALHEADER) != 0) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  require(avcodec_open2(codec, encoder, nullptr) >= 0, "open encoder");
  avcodec_parameters_from_context(stream->codecpar, codec);
  stream->time_base = codec->time_base;
  // The rotation is only a 3 × 3 matrix stored beside the stream; the pixels stay unrotated. It
  // must be attached before the header is written.
  if (rotation != 0) {
    auto* matrix = reinterpret_cast<std::int32_t*>(
        av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t)));
    // This FFmpeg's setter takes a clockwise angle (its getter answers counterclockwise).
    av_display_rotation_set(matrix, rotation);
  }
  require(avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0, "open file");
  require(avformat_write_header(out, nullptr) >= 0, "header");
  AVFrame* frame = av_frame_alloc();
  frame->format = codec->pix_fmt;
  frame->width = width;
  frame->height = height;
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  // At ten frames a second, 2 seconds make 20 frames, and the first three, 0.3 seconds, are black.
  // A fraction of a frame is dropped.
  const int frames = static_cast<int>(seconds * 10);
  for (int i = 0; i < frames; ++i) {
    // The encoder may still hold the previous frame's buffer, so the frame gets its own copy
    // before being repainted.
    av_frame_make_writable(frame);
    fill(frame, i < 3);
    frame->pts = i;
    avcodec_send_frame(codec, frame);
    drain(codec, out, stream, packet);
  }
  // A null frame tells the encoder that the input is over; the packets it still holds must be
  // drained before the trailer closes the file.
  avcodec_send_frame(codec, nullptr);
  drain(codec, out, stream, packet);
  av_write_trailer(out);
  avio_closep(&out->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_free_context(out);
}

}  // namespace MarvaneMedia::testing
