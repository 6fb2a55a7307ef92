// Reads pictures by their content, whatever the file's name says ("Small.WMF" may hold a PNG),
// with limits: a missing, too large, unreadable or broken file fails cleanly with a reason.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace platform::forms {

struct PictureLimits {
  long long MaxFileBytes = 64LL * 1024 * 1024;
  int MaxDimension = 16384;  // pixels, either side
};

// The picture as a 32-bit RGB image at 96 dpi, or nothing (and the reason in error).
std::optional<QImage> LoadPicture(const std::string& path, std::string* error = nullptr,
                                  PictureLimits limits = {});

}  // namespace platform::forms
