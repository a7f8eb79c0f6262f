#pragma once

#include <QImage>

namespace formpicture {

// The paper conclusion form: a box with its printed caption under each field of the
// investigation page, where the page's layout places the field.
QImage drawConclusionPicture();

} // namespace formpicture
