#include "ui/files.h"

#include <QFileInfo>

#include <algorithm>

namespace ui {

std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef Q_OS_WIN
    return folder + name;
#else
    // Only the game's own name is converted: a folder may well hold a "\".
    std::string native = name;
    std::replace(native.begin(), native.end(), '\\', '/');
    return folder + native;
#endif
}

bool isFile(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }
bool isReadable(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isReadable(); }

} // namespace ui
