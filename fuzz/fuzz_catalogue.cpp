// Every catalogue operation over a hostile catalogue: the input describes
// tables and rows, which are written as an encrypted catalogue with the
// program's key; the program then opens it and runs each lookup. The script,
// one item a line, fields split by tabs:
//   s                         the program's three tables as it reads them
//   t NAME COLUMN...          a table; a column is NAME or NAME:T with T one of
//                             t, i, r, b, n (TEXT, INTEGER, REAL, BLOB, NUMERIC)
//   r NAME VALUE...           a row, cut or padded with NULLs to the table's
//                             width; a value is N (NULL), i<integer>,
//                             f<real>, t<text>, x<hex> (a blob), z<hex> (a
//                             text of those bytes, NUL included) or
//                             h<count> (a text of count letters, at most 1 MiB)
//   q B0 .. B7 MODEL MODEL    the bytes and model names the lookups are asked
#include "fuzz/FuzzPromise.h"
#include "tests/support/CatalogueFixture.h"
#include "catalogue/ProductCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int MaxColumns = 32;
constexpr int MaxRows = 64;
constexpr qsizetype MaxHugeText = 1024 * 1024;
constexpr qsizetype MaxSqlBytes = 4 * 1024 * 1024;


QByteArray Identifier(const QByteArray& name) {
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QByteArray ColumnType(char letter) {
    switch (letter) {
    case 't': return " TEXT";
    case 'i': return " INTEGER";
    case 'r': return " REAL";
    case 'b': return " BLOB";
    case 'n': return " NUMERIC";
    default: return {};
    }
}

bool IsHex(const QByteArray& text) {
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// One value as an SQL literal; a malformed one reads as NULL.
QByteArray Literal(const QByteArray& value) {
    const char kind = value.isEmpty() ? 'N' : value[0];
    const QByteArray body = value.mid(1);
    bool ok = false;
    switch (kind) {
    case 'i': {
        const qlonglong number = body.toLongLong(&ok);
        return ok ? QByteArray::number(number) : "NULL";
    }
    case 'f': {
        const double number = body.toDouble(&ok);
        return ok && qIsFinite(number) ? QByteArray::number(number, 'g', 17) : "NULL";
    }
    case 't': {
        QByteArray text = body;
        text.replace('\'', "''");
        return '\'' + text + '\'';
    }
    case 'x':
        return IsHex(body) ? "X'" + body + '\'' : "NULL";
    case 'z':
        return IsHex(body) ? "CAST(X'" + body + "' AS TEXT)" : "NULL";
    case 'h': {
        const qsizetype count = qBound<qsizetype>(0, body.toLongLong(), MaxHugeText);
        return '\'' + QByteArray(count, 'A') + '\'';
    }
    default:
        return "NULL";
    }
}

struct Lookup {
    std::array<std::uint8_t, 8> bytes{};
    QString hardwareModel;
    QString firmwareModel;
};

// Builds the SQL that writes the described catalogue, and the lookups' input.
class ScriptReader {
public:
    QByteArray sql;
    Lookup lookup;

    void Read(const QByteArray& script) {
        for (const QByteArray& line : script.split('\n')) {
            if (sql.size() > MaxSqlBytes) {
                return;
            }
            const QList<QByteArray> fields = line.split('\t');
            const QByteArray& head = fields.first();
            if (head == "s") {
                AddProgramTables();
            } else if (head.startsWith("t ")) {
                AddTable(head.mid(2), fields.mid(1));
            } else if (head.startsWith("r ")) {
                AddRow(head.mid(2), fields.mid(1));
            } else if (head.startsWith("q ")) {
                ReadLookup(head.mid(2), fields.mid(1));
            }
        }
    }

private:
    QMap<QByteArray, int> widths; // by lower-case name, as the library compares
    int rows = 0;

    bool IsNewName(const QByteArray& name) const {
        return !name.isEmpty() && !name.contains('\0') && !name.toLower().startsWith("sqlite_") &&
               !widths.contains(name.toLower());
    }

    void AddProgramTables() {
        for (const QByteArray& statement : CatalogueFixture::Schema.split('\n')) {
            const qsizetype open = statement.indexOf('(');
            if (open < 0) {
                continue;
            }
            const QByteArray name = statement.mid(13, open - 14); // after "CREATE TABLE "
            if (IsNewName(name)) {
                widths.insert(name.toLower(), static_cast<int>(statement.count(',')) + 1);
                sql += statement + '\n';
            }
        }
    }

    void AddTable(const QByteArray& name, const QList<QByteArray>& columns) {
        if (!IsNewName(name) || columns.isEmpty() || columns.size() > MaxColumns) {
            return;
        }
        QList<QByteArray> seen;
        QByteArray definitions;
        for (const QByteArray& column : columns) {
            const qsizetype colon = column.lastIndexOf(':');
            const QByteArray columnName = colon >= 0 && colon + 2 == column.size() ? column.left(colon) : column;
            const QByteArray type = columnName.size() < column.size() ? ColumnType(column.back()) : QByteArray();
            if (columnName.isEmpty() || columnName.contains('\0') || seen.contains(columnName.toLower())) {
                return;
            }
            seen.append(columnName.toLower());
            definitions += (definitions.isEmpty() ? "" : ", ") + Identifier(columnName) + type;
        }
        widths.insert(name.toLower(), static_cast<int>(columns.size()));
        sql += "CREATE TABLE " + Identifier(name) + " (" + definitions + ");\n";
    }

    void AddRow(const QByteArray& name, const QList<QByteArray>& values) {
        const auto width = widths.constFind(name.toLower());
        if (width == widths.constEnd() || ++rows > MaxRows) {
            return;
        }
        QByteArray literals;
        for (int column = 0; column < *width; ++column) {
            literals += (column == 0 ? "" : ", ") + Literal(column < values.size() ? values[column] : "N");
        }
        sql += "INSERT INTO " + Identifier(name) + " VALUES (" + literals + ");\n";
    }

    void ReadLookup(const QByteArray& bytes, const QList<QByteArray>& models) {
        const QList<QByteArray> numbers = bytes.split(' ');
        for (qsizetype i = 0; i < numbers.size() && i < qsizetype(lookup.bytes.size()); ++i) {
            lookup.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(numbers[i].toUInt());
        }
        lookup.hardwareModel = QString::fromUtf8(models.value(0));
        lookup.firmwareModel = QString::fromUtf8(models.value(1));
    }
};

// The key is stretched the same way whatever the count; a single round keeps
// each run fast without changing what the program's own code does.
bool QuickKeys() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const bool set = sqlite3_exec(db, "PRAGMA cipher_default_kdf_iter = 1;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quickKeys = QuickKeys();
    static CatalogueFixture fixture;
    Require(quickKeys);

    ScriptReader script;
    script.Read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!fixture.Write(script.sql)) {
        return 0; // the library refused the description: nothing to read
    }

    ProductCatalogue catalogue;
    Require(catalogue.OpenCatalogue(fixture.Directory()) == CatalogueOpenResult::Opened);
    QString version = QStringLiteral("unset");
    catalogue.ReadCatalogueVersion(version);
    catalogue.ListEscModels();
    catalogue.ListProgramCardFirmware();
    const Lookup& lookup = script.lookup;
    catalogue.ListFirmwareFiles(lookup.hardwareModel);
    const QString hardwareModel =
        catalogue.FindModelByHardwareVersion(lookup.bytes[0], lookup.bytes[1], lookup.bytes[2], lookup.bytes[3]);
    const FirmwareMatch firmware =
        catalogue.FindFirmwareBySoftwareVersion(lookup.bytes[4], lookup.bytes[5], lookup.bytes[6], lookup.bytes[7]);
    // As identification chains them, and with the input's own names.
    catalogue.FindUpdateType(hardwareModel, firmware.firmwareModel);
    catalogue.FindUpdateType(lookup.hardwareModel, lookup.firmwareModel);
    catalogue.ListFirmwareFiles(firmware.firmwareModel);
    catalogue.CloseCatalogue();
    Require(!catalogue.IsOpen());
    return 0;
}
