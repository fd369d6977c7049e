#include "link/ComPortName.h"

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

QString ComNameFromFriendlyName(const QString& friendlyName) {
    const qsizetype comStart = friendlyName.indexOf(u"COM", 0, Qt::CaseSensitive);
    const QString fromCom = comStart >= 0 ? friendlyName.mid(comStart) : friendlyName;
    const qsizetype closing = fromCom.indexOf(u')');
    return closing >= 0 ? fromCom.left(closing) : QString();
}

QString ListedFriendlyName(const QString& friendlyName, const QString& registryPortName) {
    if (IsComPortName(ComNameFromFriendlyName(friendlyName)) || registryPortName.isEmpty()) {
        return friendlyName;
    }
    // The rule takes the text up to its first ")", from its first "COM" when
    // it has one: the name and a ")" come back as the name, unless the name
    // itself holds a ")" or a "COM" after its start.
    const QString listed = registryPortName + u')';
    return ComNameFromFriendlyName(listed) == registryPortName ? listed : friendlyName;
}

QString PortName(const QString& friendlyName, const QString& registryPortName) {
    return ComNameFromFriendlyName(ListedFriendlyName(friendlyName, registryPortName));
}

} // namespace ComPortName
