// Draws the face files and the window icon into a folder, so that the
// pictures can be remade at every build:  make_icons OUTPUT_FOLDER
#include "assets/ico_file.h"
#include "assets/pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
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
        ok = pictures::writeIco(folder + "/" + f.file, {pictures::face(f.face, 32), pictures::face(f.face, 16)}) && ok;
    ok = pictures::writeIco(folder + "/PairwickGame.ico", pictures::windowIconImages()) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: could not write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
