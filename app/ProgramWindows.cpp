// Making the windows and installing the filter.
#include "app/ProgramWindows.h"

#include <QCoreApplication>

namespace skyvarna {

ProgramWindows::ProgramWindows(const ReferenceTables& tables, const OpenAddress& open)
    : lookupWindow_(tables, open)
{
    QCoreApplication::instance()->installEventFilter(&wheelFilter_);
}

ProgramWindows::~ProgramWindows()
{
    QCoreApplication::instance()->removeEventFilter(&wheelFilter_);
}

} // namespace skyvarna
