#include "store/date_form.h"

#include <QDate>

#include <algorithm>

namespace velmora {

int letztes_jahr() {
    return std::max(2020, QDate::currentDate().year());
}

} // namespace velmora
