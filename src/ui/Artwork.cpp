/*
 * Makes a plain white pixmap anew on each call.
 */
#include "ui/Artwork.h"

namespace kelvory::Artwork {

QPixmap windowPicture()
{
    QPixmap p(471, 290);
    p.fill(Qt::white);
    return p;
}

} // namespace kelvory::Artwork
