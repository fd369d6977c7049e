#include "diag/NodeAccess.h"

#include <QFile>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString UserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QString GroupName(gid_t gid) {
    const group* entry = ::getgrgid(gid);
    return entry != nullptr ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

QString ModeText(mode_t mode) {
    QString text;
    text += S_ISCHR(mode) ? u'c' : S_ISBLK(mode) ? u'b' : S_ISDIR(mode) ? u'd' : S_ISREG(mode) ? u'-' : u'?';
    const mode_t bits[] = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP, S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
    const char16_t letters[] = u"rwxrwxrwx";
    for (int i = 0; i < 9; ++i) {
        text += (mode & bits[i]) != 0 ? QChar(letters[i]) : QChar(u'-');
    }
    return text;
}

} // namespace

NodeAccess DescribeNodeAccess(const QString& nodePath) {
    NodeAccess access;
    struct stat node {};
    if (::stat(QFile::encodeName(nodePath).constData(), &node) != 0) {
        return access;
    }
    access.exists = true;
    access.owner = UserName(node.st_uid);
    access.group = GroupName(node.st_gid);
    access.groupId = node.st_gid;
    access.mode = ModeText(node.st_mode);
    return access;
}

QString CurrentUserName() {
    return UserName(::geteuid());
}

QStringList CurrentUserGroups() {
    QStringList names{GroupName(::getegid())};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int read = ::getgroups(count, groups.data());
        for (int i = 0; i < read; ++i) {
            const QString name = GroupName(groups[static_cast<std::size_t>(i)]);
            if (!names.contains(name)) {
                names << name;
            }
        }
    }
    return names;
}
