// The game's palette images as Qt images, for the window, the faces and the
// icon theme's files alike.
#pragma once

#include "assets/image.h"

#include <QImage>

namespace ui {

inline QImage toQImage(const pictures::IndexedImage& image)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        // Row by row: setPixel() would check and convert every pixel.
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const core::Color c = image.at(x, y);
            row[x] = image.isTransparent(x, y) ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b);
        }
    }
    return out;
}

} // namespace ui
