// Draws the face files and the window icon into a folder, so that the
// pictures can be remade at every build:  make_icons OUTPUT_FOLDER
// With --theme, writes the window icon for the desktop's icon theme instead:
// pairwick-game-SIZE.png for 16, 32, 48 and 256 pixels, and pairwick-game.svg.
#include "assets/ico_file.h"
#include "assets/pictures.h"
#include "base/files.h"
#include "ui/qt_image.h"

#include <cstdio>
#include <string>

namespace {

bool writeTheme(const std::string& folder)
{
    bool ok = true;
    for (int size : {16, 32, 48, 256}) {
        const std::string path = folder + "/pairwick-game-" + std::to_string(size) + ".png";
        ok = ui::toQImage(pictures::windowIcon(size, 16)).save(QString::fromStdString(path), "PNG", 0) && ok;
    }
    // As written, with "\n" line ends on every system.
    return base::writeFile(folder + "/pairwick-game.svg", pictures::windowIconSvg()) && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--theme") {
        if (writeTheme(argv[2])) return 0;
        std::fprintf(stderr, "make_icons: could not write into %s\n", argv[2]);
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons [--theme] OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    using pictures::Face;
    const struct {
        const char* file;
        Face face;
    } faces[] = {{"Laugh.ico", Face::Laugh}, {"Smile.ico", Face::Smile}, {"Flatmouth.ico", Face::Flatmouth}, {"Frown.ico", Face::Frown}};
    bool ok = true;
    for (const auto& f : faces)
        ok = pictures::writeIco(folder + "/" + f.file, pictures::faceImages(f.face)) && ok;
    ok = pictures::writeIco(folder + "/PairwickGame.ico", pictures::windowIconImages()) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: could not write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
