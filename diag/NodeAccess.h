#pragma once

#include <QString>
#include <QStringList>

// Who may open a device node, and who this user is: what a "permission
// denied" is made of.
struct NodeAccess {
    bool exists = false;
    QString owner; // the owner's name, or the number when it has none
    QString group;
    unsigned groupId = 0;
    QString mode; // "crw-rw----"
};

NodeAccess DescribeNodeAccess(const QString& nodePath);

// The user this program runs as, and the groups it has now (a group joined
// since the login is not among them).
QString CurrentUserName();
QStringList CurrentUserGroups();
