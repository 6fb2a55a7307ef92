// The picture loader: see picture_loader.h.
#include "platform/forms/picture_loader.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::forms {

namespace {
// Loading runs through checks ordered from cheap to costly: the file's existence, its size in
// bytes, the dimensions its header claims, then the decoded image. The first that fails stores its
// reason through Fail, if the caller passed a place for it, and ends the load.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

std::optional<QImage> LoadPicture(const std::string& path, std::string* error, PictureLimits limits) {
  const QString file = QString::fromStdString(path);
  const QFileInfo info(file);
  if (path.empty() || !info.exists() || !info.isFile()) {
    Fail(error, "no such file: " + path);
    return std::nullopt;
  }
  if (info.size() > limits.MaxFileBytes) {
    Fail(error, "file too large: " + path);
    return std::nullopt;
  }
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  // Asked before decoding, so an oversized picture costs no pixel memory. Some formats give no
  // size here, which is why the decoded image is measured again.
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > limits.MaxDimension || size.height() > limits.MaxDimension)) {
    Fail(error, "picture too large: " + path);
    return std::nullopt;
  }
  // The reader refuses to allocate more than this for one image (megabytes).
  QImageReader::setAllocationLimit(static_cast<int>(
      std::max<long long>(16, 4LL * limits.MaxDimension * limits.MaxDimension / (1024 * 1024) + 1)));
  // The allocation limit just set holds for the whole process, not this reader; the default 16384
  // gives 1024 + 1 = 1025 megabytes.
  QImage image = reader.read();
  if (image.isNull()) {
    Fail(error, "cannot read picture " + path + ": " + reader.errorString().toStdString());
    return std::nullopt;
  }
  if (image.width() > limits.MaxDimension || image.height() > limits.MaxDimension) {
    Fail(error, "picture too large: " + path);
    return std::nullopt;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  // 96 dots per inch / 0.0254 metres = 3779.5, rounded up.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

}  // namespace platform::forms
