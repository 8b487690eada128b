// The style that the program's style draws through on each system, one file per system
// beside this one (SystemStyleLinux.cpp, SystemStyleWindows.cpp), chosen by the build.
#pragma once

class QStyle;

namespace skyvarna {

/// The style the program's style draws through, made for it; null for the one Qt would
/// choose.
QStyle* makeBaseStyle();

} // namespace skyvarna
