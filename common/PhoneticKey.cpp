#include "common/PhoneticKey.h"

namespace common {

QString ChaveFonetica(const QString& name) {
    const qsizetype firstBlank = name.indexOf(u' ');
    if (firstBlank < 0) {
        return name;
    }
    return name.left(firstBlank) + name.mid(name.lastIndexOf(u' ') + 1);
}

} // namespace common
