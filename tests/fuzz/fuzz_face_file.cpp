// The face-file reader: any bytes as a face file, read as the game reads
// one (checked, then decoded by Qt's icon reader), and every picture it
// gives drawn at the sizes a face box asks for.
#include "ui/face_file.h"
#include "tests/fuzz/fuzz_support.h"

#include <QGuiApplication>
#include <QPixmap>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useOffscreenQt();
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeInput("Smile.ico", data, size);
    const std::optional<ui::FacePicture> picture = ui::readFaceFile(path);
    if (!picture) return 0;
    for (const int side : {16, 32, 48, 64}) {
        const QPixmap drawn = picture->icon.pixmap(side, side);
        if (drawn.width() > side || drawn.height() > side) __builtin_trap();
    }
    return 0;
}
