#pragma once

#include "link/PortChangeWatch.h"

#include <QString>

#include <memory>

// A watch on the folder where the kernel makes the serial ports' device nodes
// (/dev): a node appearing there, or changing its owner or mode, is a change.
// Where the folder cannot be watched, a watch that only sleeps.
std::unique_ptr<PortChangeWatch> WatchDeviceFolder(const QString& folder);
