#include "ui/face_file.h"

#include "assets/ico_file.h"
#include "base/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <ctime>
#include <map>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

namespace {

// A face file is an icon file of a few small images. Anything larger, with
// more images or larger ones, counts as damaged: it is never decoded.
constexpr std::size_t kMaxPictureFileBytes = 256 * 1024;
constexpr int kMaxPictureImages = 8;
constexpr int kMaxPictureSide = 256;

} // namespace

namespace {

// Where a file is and what the system says of it: any change to the file,
// its bytes or its times, changes the time of its last change at least.
struct Look {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0, modifiedNs = 0, changed = 0, changedNs = 0;
    bool operator==(const Look&) const = default;
};

// The file's look, when it is a regular file that can be opened for reading.
std::optional<Look> lookAt(const std::string& path)
{
#if defined(__linux__)
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) return std::nullopt;
    return Look{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), info.st_size,
                info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
#else
    (void)path;
    return std::nullopt;   // known by its bytes alone
#endif
}

// FNV-1a, 64 bits: enough to tell a face file from another.
std::uint64_t hashOf(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

} // namespace

std::optional<FacePicture> readFaceFile(const std::string& path)
{
    return readFaceFile(path, static_cast<std::int64_t>(std::time(nullptr)));
}

// The game shows a face by reading its file, twice. A file whose look is
// what it was when it was last read, and had changed two seconds or more
// before that read (so that a change within the same tick of the file's
// clock is not missed), is the same file: the picture read then is shown.
// Otherwise it is read (a few KB) and known by its size and a hash of its
// bytes, and decoded again only when they changed; a face file replaced by
// another shows the new one.
std::optional<FacePicture> readFaceFile(const std::string& path, std::int64_t now)
{
    struct Entry {
        std::optional<Look> look;   // only once the file had settled when read
        std::size_t size = 0;
        std::uint64_t hash = 0;
        std::optional<FacePicture> picture;
    };
    static std::map<std::string, Entry> cache;
    const auto known = cache.find(path);
    const std::optional<Look> look = lookAt(path);
    if (look && known != cache.end() && known->second.look == look) return known->second.picture;

    const std::optional<std::string> bytes = base::readFile(path, kMaxPictureFileBytes);
    const int count = bytes ? pictures::icoImageCount(*bytes) : 0;
    if (count < 1 || count > kMaxPictureImages) {
        cache.erase(path);
        return std::nullopt;
    }
    Entry entry{look && look->changed < now - 2 ? look : std::nullopt, bytes->size(), hashOf(*bytes), std::nullopt};
    if (known != cache.end() && known->second.size == entry.size && known->second.hash == entry.hash) {
        entry.picture = known->second.picture;
        known->second = entry;
        return entry.picture;
    }

    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i) {
        const QImage image = reader.read();
        if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
            if (i == 0) break;
            continue;
        }
        if (!entry.picture) entry.picture = FacePicture{QIcon(), image.size()};
        entry.picture->icon.addPixmap(QPixmap::fromImage(image));
    }
    cache[path] = entry;
    return entry.picture;
}

} // namespace ui
