#pragma once

#include "link/LinkError.h"

#include <QString>

// Why a cable's port could not be used, in words for the user, naming the
// port: "COM3 is in use by another program". Shared by the window's hint and
// the command line, so both say the same.
QString PortRefusalText(const QString& port, const LinkError& error);

// True for the reasons a user can do something about on this machine (a
// program to close, a permission to get): the window points them out.
bool IsUserFixableRefusal(const LinkError& error);
