#include "platform/face_file.h"

#include "assets/ico_file.h"
#include "base/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <map>

namespace platform {

namespace {

// A face file is an icon file of a few small images. Anything larger, with
// more images or larger ones, counts as damaged: it is never decoded.
constexpr std::size_t kMaxPictureFileBytes = 256 * 1024;
constexpr int kMaxPictureImages = 8;
constexpr int kMaxPictureSide = 256;

} // namespace

// The file is read (a few KB) each time, but decoded again only when its
// bytes changed, so a face shown again costs a read, and a face file
// replaced by another shows the new one.
std::optional<FacePicture> readFaceFile(const std::string& path)
{
    struct Entry {
        std::string bytes;
        std::optional<FacePicture> picture;
    };
    static std::map<std::string, Entry> cache;
    const std::optional<std::string> bytes = base::readFile(path, kMaxPictureFileBytes);
    const int count = bytes ? pictures::icoImageCount(*bytes) : 0;
    if (count < 1 || count > kMaxPictureImages) {
        cache.erase(path);
        return std::nullopt;
    }
    if (const auto it = cache.find(path); it != cache.end() && it->second.bytes == *bytes) return it->second.picture;

    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    std::optional<FacePicture> picture;
    for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i) {
        const QImage image = reader.read();
        if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
            if (i == 0) break;
            continue;
        }
        if (!picture) picture = FacePicture{QIcon(), image.size()};
        picture->icon.addPixmap(QPixmap::fromImage(image));
    }
    cache[path] = {*bytes, picture};
    return picture;
}

} // namespace platform
