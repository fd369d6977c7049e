#include "update/FirmwareCheck.h"

#include "files/UserFile.h"
#include "update/FirmwareImage.h"

#include <QCoreApplication>
#include <QFile>

#include <string_view>

namespace FirmwareCheck {
namespace {

// The texts compared, not their addresses: a literal is one object only
// where the linker happens to merge its copies.
bool SameMessage(const UpdateMessages::Message& message, const UpdateMessages::Message& wanted) {
    return std::string_view(message.text) == std::string_view(wanted.text);
}

// Opened only as a regular file: a named pipe in its place would hold the
// check for good, waiting for a writer.
bool StartsAsRecords(const QString& path) {
    if (UserFile::CheckRegularFile(path) != UserFile::Status::Read) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.read(1) == QByteArrayLiteral(":");
}

Verdict VerdictOn(const FirmwareImage& image) {
    Verdict verdict;
    verdict.protocol = image.Protocol();
    if (!image.Accepted()) {
        //: %1 is why the file is refused, %2 the update's own message box text.
        verdict.reason = QCoreApplication::translate("FirmwareCheck", "%1 (the update says \"%2\")")
                             .arg(image.Reason(), UpdateMessages::Text(*image.Refusal()));
        return verdict;
    }
    verdict.accepted = true;
    verdict.packets = static_cast<std::uint32_t>(image.Packets().size());
    verdict.bytes = image.TotalBytes();
    verdict.versionMark = image.VersionMark();
    verdict.transferSeconds = image.TransferSeconds();
    return verdict;
}

} // namespace

Verdict CheckFile(const QString& path, std::optional<UpdateProtocol> protocol) {
    if (protocol) {
        return VerdictOn(FirmwareImage::Load(path, *protocol));
    }
    if (path.endsWith(QStringLiteral(".xup"), Qt::CaseInsensitive)) {
        return VerdictOn(FirmwareImage::Load(path, UpdateProtocol::ProgramCard));
    }
    const FirmwareImage records = FirmwareImage::Load(path, UpdateProtocol::EscRecords);
    // A file that starts as colon records and breaks their rule is a broken
    // record file, even when its length happens to be whole blocks; anything
    // else may be binary blocks, the ESC's other kind. A file that cannot be
    // read is no more readable as blocks.
    const auto& refusal = records.Refusal();
    if (records.Accepted() || SameMessage(*refusal, UpdateMessages::FileMissing) ||
        SameMessage(*refusal, UpdateMessages::ReadFileError) || StartsAsRecords(path)) {
        return VerdictOn(records);
    }
    const FirmwareImage blocks = FirmwareImage::Load(path, UpdateProtocol::EscBlocks);
    return VerdictOn(blocks.Accepted() ? blocks : records);
}

} // namespace FirmwareCheck
