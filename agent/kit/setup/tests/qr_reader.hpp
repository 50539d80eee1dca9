#pragma once

// Reads a QR code out of a PNG file with the ZBar reader, independent of the encoder and
// renderer under test. Empty when no code is found.

#include <string>

namespace MarvaneDesign::testing {

std::string readQRCodeFromPng(const std::string& path);

}  // namespace MarvaneDesign::testing
