#include "ui/face_file.h"

#include "assets/ico_file.h"
#include "base/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <map>

namespace ui {

namespace {

// A face file is an icon file of a few small images. Anything larger, with
// more images or larger ones, counts as damaged: it is never decoded.
constexpr std::size_t kMaxPictureFileBytes = 256 * 1024;
constexpr int kMaxPictureImages = 8;
constexpr int kMaxPictureSide = 256;

FaceFileReader& faceFileReader()
{
    static FaceFileReader read = base::readFile;
    return read;
}

} // namespace

FaceFileReader readFaceFilesWith(FaceFileReader replacement)
{
    FaceFileReader before = std::move(faceFileReader());
    faceFileReader() = replacement ? std::move(replacement) : FaceFileReader(base::readFile);
    return before;
}

// The game shows a face by reading its file, once for each face box. The
// bytes are read every time, for only they tell what the file holds now: a
// file rewritten in place keeps its size, and one rewritten through a
// mapping, or whose times are put back, keeps its times too. They are
// compared with the bytes last decoded for that path (a few KB), and
// decoded again only when they differ.
std::optional<FacePicture> readFaceFile(const std::string& path)
{
    struct Decoded {
        std::string bytes;
        std::optional<FacePicture> picture;
    };
    static std::map<std::string, Decoded> lastDecoded;

    std::optional<std::string> bytes = faceFileReader()(path, kMaxPictureFileBytes);
    if (!bytes) {
        lastDecoded.erase(path);
        return std::nullopt;
    }
    const auto known = lastDecoded.find(path);
    if (known != lastDecoded.end() && known->second.bytes == *bytes) return known->second.picture;

    const int count = pictures::icoImageCount(*bytes);
    if (count < 1 || count > kMaxPictureImages) {
        lastDecoded.erase(path);
        return std::nullopt;
    }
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
    lastDecoded[path] = Decoded{std::move(*bytes), picture};
    return picture;
}

} // namespace ui
