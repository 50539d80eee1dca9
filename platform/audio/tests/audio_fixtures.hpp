#pragma once

// Sounds the tests make on the spot, so no sound file is committed: a tone written by hand as a
// WAV, and anything GStreamer's own encoders make from a gst-launch description.

#include <gst/gst.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::audio::testing {

inline void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

// A mono 16-bit WAV of a sine, written by hand.
inline void writeToneWav(const std::filesystem::path& file, double seconds, double hertz) {
  constexpr std::uint32_t kRate = 44100;
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  putLittleEndian(out, 36 + frames * 2, 4);
  out << "WAVEfmt ";
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, 1, 2);  // PCM
  putLittleEndian(out, 1, 2);  // mono
  putLittleEndian(out, kRate, 4);
  putLittleEndian(out, kRate * 2, 4);
  putLittleEndian(out, 2, 2);
  putLittleEndian(out, 16, 2);
  out << "data";
  putLittleEndian(out, frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double sample = 0.5 * std::sin(2 * M_PI * hertz * i / kRate);
    putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
  }
}

// Runs a gst-launch description to its end (a file written by GStreamer's own encoders).
inline bool runToEnd(const std::string& description) {
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (pipeline == nullptr) {
    g_clear_error(&error);
    return false;
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, 10 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ended = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message != nullptr) {
    gst_message_unref(message);
  }
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ended;
}

}  // namespace platform::audio::testing
