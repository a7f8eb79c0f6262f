#pragma once

#include <QImage>

namespace formpicture {

inline constexpr int pictureWidth = 756;
inline constexpr int pictureHeight = 585;

// The paper notification form: a box with its printed caption under each field of the
// notification page, where the page's layout places the field.
QImage drawNotificationPicture();

} // namespace formpicture
