// The desktop's search services of the program, where the desktop has them (D-Bus, on
// Linux): the running program answers GNOME Shell's search and KRunner, and shows what
// the user chooses there in its lookup window.
#pragma once

#include "core/OpenAddress.h"
#include "core/ReferenceTables.h"
#include "lookup/ServiceRequests.h"

#include <QObject>
#include <memory>
#include <string_view>

namespace skyvarna {

/// The option with which the bus starts the program for its search services: it then
/// opens no window until the user chooses a result, and ends after a quiet while.
inline constexpr std::string_view kSearchServiceOption = "--search-service";

/// Whether the bus started the program (kSearchServiceOption is among the arguments).
bool startedByTheBus(int argc, char** argv);

/// Offers the search services on the session bus, from now (the connection to the bus and
/// its round trips take a millisecond or two: a window's start makes them after its
/// first frame) for as long as the object lives; they show their results through
/// `window`. Started by the bus, the program ends when a
/// quiet while passes without a call and without the window. Nothing where there is no
/// bus.
std::unique_ptr<QObject> startDesktopSearch(const ReferenceTables& tables, ServiceRequests& window,
                                            OpenAddress open, bool byTheBus);

} // namespace skyvarna
