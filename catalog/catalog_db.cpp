/*
 * Reads chip, programmer and fuse data from the SQLite file data/catalog.db in the run folder,
 * over one read-only connection that is looked up by name. OpenCatalog has to succeed first: the
 * readers check open_ and come back empty-handed while it is false. A list read is turned into a
 * table, field and filter by DescribeListRead, into SQL by SelectText, and run by RunQuery with
 * its values bound. Query failures of the data readers leave a CatalogProblem in problem_ beside
 * the empty result, while the two existence checks just answer false.
 */
#include "catalog/catalog_db.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>

namespace avrpilot {

namespace {

// How long a catalogue another process holds locked is waited for.
constexpr int kBusyWaitMs = 2000;
// Made when they are reported, in the language of that moment.
QString ChipDataFailed() { return QCoreApplication::translate("CatalogDb", "芯片数据载入失败！"); }
QString PortDataFailed() {
    return QCoreApplication::translate("CatalogDb", "编程器端口数据载入失败！");
}

// What one list read asks of the catalogue.
struct ListQuery {
    // Table and field names are kept unquoted here; SelectText does the quoting.
    QString table;
    QString field;        // the field shown in the list
    QString filterField;  // empty: every record
    QString filterValue;
    bool reversed = false;
    QString failureMessage;
};

// A missing argument reads as empty text, so a short list leads to a query that finds nothing or
// fails, not to an index out of range.
QString Arg(const QStringList& args, int i) { return i < args.size() ? args.at(i) : QString(); }

// Every record of table, showing field, in catalogue order.
ListQuery AllRecords(QString table, QString field, QString failureMessage) {
    return {std::move(table), std::move(field), {}, {}, false, std::move(failureMessage)};
}

// The first argument takes part in the table name: with "X" the manufacturers come from table
// "X厂商", the ports from "X端口" and the speeds from "X端口速度". For chip models it is the whole table
// name, and the second argument is the manufacturer to filter by.
ListQuery DescribeListRead(ListRead read, const QStringList& args) {
    switch (read) {
        case ListRead::ChipKinds:
            return AllRecords(QStringLiteral("芯片种类"), QStringLiteral("芯片种类"),
                              QCoreApplication::translate("CatalogDb", "芯片种类数据载入失败！"));
        case ListRead::Manufacturers:
            return AllRecords(Arg(args, 0) + QStringLiteral("厂商"), QStringLiteral("生产厂商"),
                              QCoreApplication::translate("CatalogDb", "生产厂家数据载入失败！"));
        case ListRead::ChipModels: {
            ListQuery models =
                AllRecords(Arg(args, 0), QStringLiteral("芯片型号"),
                           QCoreApplication::translate("CatalogDb", "芯片型号数据载入失败！"));
            models.filterField = QStringLiteral("生产厂家");
            models.filterValue = Arg(args, 1);
            // The last record of the table is listed first: rowids 1, 2, 3 are shown as 3, 2, 1.
            models.reversed = true;
            return models;
        }
        case ListRead::Programmers:
            return AllRecords(QStringLiteral("编程器型号"), QStringLiteral("编程器型号"),
                              QCoreApplication::translate("CatalogDb", "编程器型号数据载入失败！"));
        case ListRead::Ports:
            return AllRecords(Arg(args, 0) + QStringLiteral("端口"), QStringLiteral("端口"),
                              PortDataFailed());
        case ListRead::Speeds:
            return AllRecords(Arg(args, 0) + QStringLiteral("端口速度"), QStringLiteral("端口速度"),
                              PortDataFailed());
    }
    // Reached only by a value outside the cases above; the description then has an empty table
    // name and an empty failure message.
    return {};
}

// select <fields> from <table> [where <filterField> like ?] in catalogue order. Every name is
// a quoted identifier and the compared value a bound parameter, so no catalogue or typed text
// can change what the query does. Columns are named with their table: SQLite takes a lone
// double-quoted name that matches no column for a text constant, which would read a missing
// field as its own name instead of failing the query.
QString SelectText(const QStringList& fields, const QString& table, const QString& filterField,
                   bool firstOnly) {
    const QString quotedTable = QuoteIdentifier(table);
    const auto column = [&quotedTable](const QString& field) {
        return quotedTable + QLatin1Char('.') + QuoteIdentifier(field);
    };
    // Field "端口" of table "X端口" gives: select "X端口"."端口" from "X端口" order by rowid. Result columns
    // keep the order of fields, which is why callers read them by position.
    QStringList columns;
    for (const QString& field : fields) columns << column(field);
    QString text = QStringLiteral("select ") + columns.join(QLatin1Char(',')) +
                   QStringLiteral(" from ") + quotedTable;
    // "like" ignores the case of ASCII letters and takes the bound value as a pattern, in which %
    // and _ are wildcards.
    if (!filterField.isEmpty())
        text += QStringLiteral(" where ") + column(filterField) + QStringLiteral(" like ?");
    // SQLite promises no row order without this clause. Together with the limit below it makes the
    // match with the lowest rowid the one that is returned.
    text += QStringLiteral(" order by rowid");
    if (firstOnly) text += QStringLiteral(" limit 1");
    return text;
}

// Values are bound by position, so there must be one for each "?" in text. SQLite resolves names
// while preparing, so a missing table or field already fails there, before anything is bound.
bool RunQuery(QSqlQuery& query, const QString& text, const QStringList& values) {
    if (!query.prepare(text)) return false;
    for (const QString& value : values) query.addBindValue(value);
    return query.exec();
}

// The comparison is exact: a field requested in any other spelling is passed on as text by
// ReadChipRecord, not as a number.
bool IsSizeField(const QString& field) {
    return field == QStringLiteral("FALSH空间") || field == QStringLiteral("EPPROM空间");
}

// A memory size: any number, its fraction dropped toward zero. Text that is not a number, an
// empty field or a value beyond 32 bits has no size, so the record read fails.
std::optional<qint32> SizeFromValue(const QVariant& value) {
    // An SQL NULL is turned away before the conversion, so it cannot come out as a size of 0.
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = std::trunc(value.toDouble(&ok));
    // Text such as "nan" or "inf" converts with ok set. NaN would also slip through the range test
    // below, since both comparisons are false for it, and the cast would then be undefined.
    if (!ok || !std::isfinite(number)) return std::nullopt;
    // Both bounds are exact as doubles: 2147483647.9 was cut to 2147483647 and passes, 2147483648
    // gives no size.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

// SQLITE_BUSY and SQLITE_LOCKED, also in their extended forms: another connection holds a lock.
bool IsBusy(const QSqlError& error) {
    bool ok = false;
    // Extended codes carry the primary code in their low byte: 261 is 0x105, and masking leaves 5.
    // An error without a native code fails the conversion and so does not count as busy.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok && (code == 5 || code == 6);
}

// Gives each opening a connection name of its own, because addDatabase replaces an existing
// connection of the same name.
int NextConnectionNumber() {
    static int counter = 0;
    return ++counter;
}

}  // namespace

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString QuoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// With three entries, positions 0 to 2 select one; -1 or 3 leaves the box without a selection. An
// editable box is emptied too, so no text stays behind that belongs to no entry.
void SelectEntry(QComboBox& box, int position) {
    const bool inside = position >= 0 && position < box.count();
    box.setCurrentIndex(inside ? position : -1);
    if (!inside && box.isEditable()) box.setEditText(QString());
}

// Touches no file; the connection is first made in OpenCatalog.
CatalogDb::CatalogDb(QString runFolder, RuntimeServices& services)
    : runFolder_(std::move(runFolder)), services_(services) {}

CatalogDb::~CatalogDb() { CloseCatalog(); }

QString CatalogDb::CatalogPath() const { return runFolder_ + QStringLiteral("/data/catalog.db"); }

// Returns true at once when already open. A failed attempt is undone completely, so a later call
// can try again, and it leaves the one kind of problem here that is built with true as its second
// value.
bool CatalogDb::OpenCatalog() {
    if (open_) return true;
    // After the end nothing may open again, nor show a second fatal box.
    if (services_.programEnded()) return false;
    connectionName_ = QStringLiteral("avrpilot-catalog-%1").arg(NextConnectionNumber());
    bool usable = false;
    bool busy = false;
    // Only a regular file is opened: SQLite's open of a FIFO blocks for ever, and a folder or
    // device is no catalogue either.
    if (QFileInfo(CatalogPath()).isFile()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(CatalogPath());
        // Read-only, so a missing file is reported instead of created empty. A file another
        // process holds locked is waited for a short while.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(kBusyWaitMs));
        if (db.open()) {
            // Opening alone does not read the file: a file that is not a database, or one cut
            // short, only shows itself on the first query. An empty file opens as a database
            // without tables, which no catalogue is.
            QSqlQuery probe(db);
            usable = probe.exec(QStringLiteral("select count(*) from sqlite_master")) &&
                     probe.next() && probe.value(0).toLongLong() > 0;
            // Busy is judged only from the probe query. An empty file makes the probe succeed with
            // a count of 0, so it has no error code and gets the message about a damaged database.
            busy = !usable && IsBusy(probe.lastError());
        }
    }
    // Set even after a failed probe, because CloseCatalog does nothing while open_ is false and
    // the connection would stay registered. The handle and the probe query have gone out of scope
    // by now, as removing the connection requires.
    open_ = true;
    if (usable) return true;
    CloseCatalog();
    // The wait of 2000 ms appears as 2 seconds. The path is filled in last, so a "%1" inside it is
    // not mistaken for a placeholder.
    const QString busyText =
        QCoreApplication::translate("CatalogDb",
                                    "器件数据库正被另一个程序锁定，等待%1秒后仍不能读取，"
                                    "程序不能继续运行。\r\n%2\r\n"
                                    "请关闭正在修改它的程序，然后重新启动本程序。")
            .arg(kBusyWaitMs / 1000)
            .arg(QDir::toNativeSeparators(CatalogPath()));
    problem_ = CatalogProblem{
        busy ? busyText : QCoreApplication::translate("CatalogDb", "数据库已损坏!程序不能继续运行"),
        true};
    return false;
}

// May be called repeatedly; calls after the first do nothing until the catalogue is opened again.
void CatalogDb::CloseCatalog() {
    if (!open_) return;
    open_ = false;
    {
        // The inner block ends the handle's life before removeDatabase, which must not run while a
        // handle or query still uses the connection. The false keeps the lookup from opening the
        // database just to close it.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
}

// The box is changed only after the query has run, so a failed one leaves the old entries and
// selection in place. The position in select counts in the order shown, after any reversal.
bool CatalogDb::FillListFromQuery(ListRead read, const QStringList& args, QComboBox& box,
                                  int select) {
    if (!open_) return false;
    const ListQuery list = DescribeListRead(read, args);
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    QStringList values;
    // The statement has a "?" only when there is a filter field, so the value is added under the
    // same condition.
    if (!list.filterField.isEmpty()) values << list.filterValue;
    if (!RunQuery(query, SelectText({list.field}, list.table, list.filterField, false), values)) {
        problem_ = CatalogProblem{list.failureMessage};
        return false;
    }
    QStringList entries;
    while (query.next()) entries << query.value(0).toString();
    if (list.reversed) std::reverse(entries.begin(), entries.end());
    box.clear();
    box.addItems(entries);
    // Comes last because adding items to an emptied box can make Qt select the first one by
    // itself.
    SelectEntry(box, select);
    return true;
}

// Same read as FillListFromQuery, for callers without a box. An empty list means that no record
// matched; nullopt means that the catalogue is closed or the query failed.
std::optional<QStringList> CatalogDb::ReadListEntries(ListRead read, const QStringList& args) {
    if (!open_) return std::nullopt;
    const ListQuery list = DescribeListRead(read, args);
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    QStringList values;
    if (!list.filterField.isEmpty()) values << list.filterValue;
    if (!RunQuery(query, SelectText({list.field}, list.table, list.filterField, false), values)) {
        problem_ = CatalogProblem{list.failureMessage};
        return std::nullopt;
    }
    QStringList entries;
    while (query.next()) entries << query.value(0).toString();
    if (list.reversed) std::reverse(entries.begin(), entries.end());
    return entries;
}

// The kind is itself the name of the table that is searched. There are three outcomes: nullopt for
// a failure, an empty vector when no record has this model, otherwise one value per field in the
// order asked for, sizes as qint32 and the rest as text.
std::optional<std::vector<QVariant>> CatalogDb::ReadChipRecord(const QString& kind,
                                                               const QString& model,
                                                               const QStringList& fields) {
    if (!open_) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    const QString text = SelectText(fields, kind, QStringLiteral("芯片型号"), true);
    // Without fields the text would be no valid select, so this is reported as a failure without
    // running it.
    if (fields.isEmpty() || !RunQuery(query, text, {model})) {
        problem_ = CatalogProblem{ChipDataFailed()};
        return std::nullopt;
    }
    std::vector<QVariant> values;
    if (!query.next()) return values;
    for (int i = 0; i < fields.size(); ++i) {
        if (!IsSizeField(fields.at(i))) {
            values.emplace_back(query.value(i).toString());
            continue;
        }
        const std::optional<qint32> size = SizeFromValue(query.value(i));
        if (!size) {
            // One unusable size rejects the whole record, so callers do not get a partly filled
            // one.
            problem_ = CatalogProblem{ChipDataFailed()};
            return std::nullopt;
        }
        values.emplace_back(*size);
    }
    return values;
}

bool CatalogDb::TableHasField(const QString& table, const QString& field) {
    if (!open_) return false;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    return RunQuery(
               query,
               QStringLiteral("select 1 from pragma_table_info(?) where name = ? collate nocase"),
               {table, field}) &&
           query.next();
}

// Views count as tables, and names match without regard to ASCII case, as SQLite itself resolves
// them. As in TableHasField, failure and absence look the same.
bool CatalogDb::HasTable(const QString& table) {
    if (!open_) return false;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    return RunQuery(query,
                    QStringLiteral("select 1 from sqlite_master where type in ('table', 'view') "
                                   "and name = ? collate nocase"),
                    {table}) &&
           query.next();
}

// An unknown programmer gives nullopt without setting problem_; only a failed query sets it.
std::optional<ProgrammerRecord> CatalogDb::ReadProgrammerRecord(const QString& programmer) {
    if (!open_) return std::nullopt;
    const QString table = QStringLiteral("编程器型号");
    const QString speedField = QStringLiteral("速度参数");
    const QString interfaceField = QStringLiteral("编程接口");
    // Both are optional: a catalogue without them reads as one whose values are empty.
    QStringList fields{QStringLiteral("端口选择")};
    // Checked beforehand because naming a missing field would fail the entire query and lose the
    // port type with it.
    const bool hasSpeed = TableHasField(table, speedField);
    const bool hasInterfaces = TableHasField(table, interfaceField);
    if (hasSpeed) fields << speedField;
    if (hasInterfaces) fields << interfaceField;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // The table name is passed twice because the field holding the programmer's name is called the
    // same as the table.
    if (!RunQuery(query, SelectText(fields, table, table, true), {programmer})) {
        problem_ = CatalogProblem{PortDataFailed()};
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    ProgrammerRecord record;
    record.portType = query.value(0).toString();
    if (hasSpeed) record.speedOption = query.value(1).toString();
    // The column moves with the optional field before it: 2 when the speed was selected, 1 when it
    // was not.
    if (hasInterfaces) record.interfaces = query.value(hasSpeed ? 2 : 1).toString();
    return record;
}

// Each kind listed in the first table names a further table holding its chips. The result follows
// the order of the kinds, then the record order within each. A single unreadable table discards
// everything collected so far; ReadReadableCatalogChips is the tolerant counterpart.
std::optional<std::vector<CatalogChip>> CatalogDb::ReadCatalogChips() {
    if (!open_) return std::nullopt;
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery kinds(db);
    if (!RunQuery(kinds,
                  SelectText({QStringLiteral("芯片种类")}, QStringLiteral("芯片种类"), {}, false),
                  {})) {
        problem_ =
            CatalogProblem{QCoreApplication::translate("CatalogDb", "芯片种类数据载入失败！")};
        return std::nullopt;
    }
    std::vector<CatalogChip> chips;
    while (kinds.next()) {
        const QString kind = kinds.value(0).toString();
        QSqlQuery rows(db);
        const QString text = SelectText(
            {QStringLiteral("生产厂家"), QStringLiteral("芯片型号"), QStringLiteral("芯片ID")},
            kind, {}, false);
        if (!RunQuery(rows, text, {})) {
            problem_ = CatalogProblem{ChipDataFailed()};
            return std::nullopt;
        }
        while (rows.next()) {
            chips.push_back({kind, rows.value(0).toString(), rows.value(1).toString(),
                             rows.value(2).toString()});
        }
    }
    return chips;
}

// Returns nullopt only when the catalogue is closed or the list of kinds cannot be read.
std::optional<CatalogDb::ReadableChips> CatalogDb::ReadReadableCatalogChips() {
    if (!open_) return std::nullopt;
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery kinds(db);
    if (!RunQuery(kinds,
                  SelectText({QStringLiteral("芯片种类")}, QStringLiteral("芯片种类"), {}, false),
                  {})) {
        problem_ =
            CatalogProblem{QCoreApplication::translate("CatalogDb", "芯片种类数据载入失败！")};
        return std::nullopt;
    }
    ReadableChips found;
    while (kinds.next()) {
        const QString kind = kinds.value(0).toString();
        QSqlQuery rows(db);
        const QString text = SelectText(
            {QStringLiteral("生产厂家"), QStringLiteral("芯片型号"), QStringLiteral("芯片ID")},
            kind, {}, false);
        if (!RunQuery(rows, text, {})) {
            // The kind is noted and the loop goes on, without touching problem_, so the caller
            // learns of the gap only from unreadableKinds.
            found.unreadableKinds << kind;
            continue;
        }
        while (rows.next()) {
            found.chips.push_back({kind, rows.value(0).toString(), rows.value(1).toString(),
                                   rows.value(2).toString()});
        }
    }
    return found;
}

// The caller names the table, and recordClass picks the records within it. No match gives an empty
// vector, not a failure.
std::optional<std::vector<FuseDefinitionRow>> CatalogDb::ReadFuseDefinitions(
    const QString& table, const QString& recordClass) {
    if (!open_) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    const QString text = SelectText({QStringLiteral("操作位"), QStringLiteral("选中值"),
                                     QStringLiteral("显示文本"), QStringLiteral("信息")},
                                    table, QStringLiteral("熔丝保密位"), false);
    if (!RunQuery(query, text, {recordClass})) {
        problem_ = CatalogProblem{ChipDataFailed()};
        return std::nullopt;
    }
    std::vector<FuseDefinitionRow> rows;
    // Positions 0 to 3 follow the field list given to SelectText above; reordering one requires
    // reordering the other.
    while (query.next()) {
        rows.push_back({query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString()});
    }
    return rows;
}

}  // namespace avrpilot
