#include "common/OptionSet.h"

namespace common {

bool isListedOption(const QString& text, const QString& set) {
    return set.contains(u'*' + text + u'*', Qt::CaseSensitive);
}

} // namespace common
