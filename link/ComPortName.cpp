#include "ComPortName.h"

#include "LinkDiscovery.h"

namespace ComPortName {

bool IsComPortName(const QString& name) {
    constexpr int HighestPortNumber = 256;
    if (!name.startsWith(u"COM") || name.size() < 4 || name.size() > 6 || name.at(3) == u'0') {
        return false;
    }
    for (qsizetype i = 3; i < name.size(); ++i) {
        if (name.at(i) < u'0' || name.at(i) > u'9') {
            return false;
        }
    }
    return name.mid(3).toInt() <= HighestPortNumber;
}

QString ListedFriendlyName(const QString& friendlyName, const QString& registryPortName) {
    if (IsComPortName(LinkDiscovery::ComNameFromFriendlyName(friendlyName)) || registryPortName.isEmpty()) {
        return friendlyName;
    }
    // The rule takes the text up to its first ")", from its first "COM" when
    // it has one: the name and a ")" come back as the name, unless the name
    // itself holds a ")" or a "COM" after its start.
    const QString listed = registryPortName + u')';
    return LinkDiscovery::ComNameFromFriendlyName(listed) == registryPortName ? listed : friendlyName;
}

} // namespace ComPortName
