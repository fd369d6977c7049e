#include "link/PortNode.h"

// A COM port has no node to look at; a port unplugged and plugged in again
// is seen by its absence from a listing in between.
std::optional<QString> PortNodeIdentity(const QString& path) { return path; }
