// Making the windows and installing the filter.
#include "ui/start/ProgramWindows.h"

#include <QCoreApplication>

namespace skyvarna {

ProgramWindows::ProgramWindows(const ReferenceTables& tables, const OpenAddress& open)
    : airportForm_(tables, open)
{
    QCoreApplication::instance()->installEventFilter(&wheelFilter_);
}

ProgramWindows::~ProgramWindows()
{
    QCoreApplication::instance()->removeEventFilter(&wheelFilter_);
}

} // namespace skyvarna
