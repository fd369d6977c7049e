#include "LinkDiscovery.h"
#include "PortChoice.h"

void GivenPortSource::EnumeratePorts(std::vector<SSerInfo>& list) {
    // Discovery takes a port whose device path carries a cable identifier and
    // reads the port's name from the friendly name up to its ")".
    list.push_back(SSerInfo{QStringLiteral("port given on the command line#") +
                                QString::fromLatin1(LinkDiscovery::CableIdentifiers[0]),
                            path + u')'});
}
