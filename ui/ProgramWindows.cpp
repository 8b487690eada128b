// Making the windows and installing the filter.
#include "ProgramWindows.h"

#include "Unit1.h"

#include <QCoreApplication>

namespace skyvarna {

ProgramWindows::ProgramWindows(const ReferenceTables& tables, const OpenAddress& open)
    : airportForm_(tables, open), form1_(new TForm1(open, &airportForm_))
{
    airportForm_.setAboutWindow(form1_);
    QCoreApplication::instance()->installEventFilter(&wheelFilter_);
}

ProgramWindows::~ProgramWindows()
{
    QCoreApplication::instance()->removeEventFilter(&wheelFilter_);
}

} // namespace skyvarna
