#pragma once

#include <QList>
#include <QPixmap>

namespace kelvory::Artwork {

/// The main window's picture, 471 x 290.
QPixmap windowPicture();

} // namespace kelvory::Artwork
