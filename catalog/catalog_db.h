#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

#include "shell/runtime_services.h"

class QComboBox;

namespace avrpilot {

// The list reads that fill a combo box from the catalogue.
enum class ListRead {
    ChipKinds,      // 芯片种类
    Manufacturers,  // <kind>厂商
    ChipModels,     // <kind> where 生产厂家 like <manufacturer>, shown in reverse order
    Programmers,    // 编程器型号
    Ports,          // <port type>端口
    Speeds,         // <port type>端口速度
};

// What the programmer table says about one programmer.
struct ProgrammerRecord {
    QString portType;     // 端口选择: the prefix of its port and speed tables
    QString speedOption;  // 速度参数: the avrdude option the speed list feeds; empty for none,
                          // and always empty in a catalogue without the field
    QString interfaces;   // 编程接口: what avrdude drives with it ("ISP TPI", "SPM"); empty
                          // when the catalogue has no such field
};

// One row of a fuse definition table.
struct FuseDefinitionRow {
    QString operationBits;  // 操作位
    QString selectedValue;  // 选中值
    QString displayText;    // 显示文本
    QString information;    // 信息
};

// One chip of the catalogue as the chip detection looks it up.
struct CatalogChip {
    QString kind;          // the chip table, an entry of 芯片种类
    QString manufacturer;  // 生产厂家
    QString model;         // 芯片型号
    QString chipId;        // 芯片ID: the signature as text, "0x1E950F"
};

// What went wrong in a catalogue step, in the user's words; after a fatal one the program
// cannot go on.
struct CatalogProblem {
    QString text;
    bool fatal = false;
};

// The read-only catalogue data/catalog.db in the run folder. Every step frames its reads with
// OpenCatalog and CloseCatalog; no connection outlives the step. Values always go into queries
// as bound parameters and table names as quoted identifiers.
class CatalogDb {
public:
    CatalogDb(QString runFolder, RuntimeServices& services);
    ~CatalogDb();

    QString CatalogPath() const;

    // True when the catalogue is open; on failure the problem is fatal and the caller stops its
    // step (and reports it: ReportCatalogProblem). Steps that fail leave their problem to be
    // taken; none shows anything itself. Only a regular file is opened; a catalogue another
    // process holds locked is waited for a short while, and then said to be busy, not damaged.
    bool OpenCatalog();
    // The problem of the step that failed last, once; nothing when none failed since.
    std::optional<CatalogProblem> TakeProblem() { return std::exchange(problem_, std::nullopt); }
    void CloseCatalog();

    // Fills box from one list read (args: the kind; the kind and manufacturer; or the port
    // type) and selects entry select. False, with the read's problem left, when the query
    // failed; the box then keeps its entries and selection.
    bool FillListFromQuery(ListRead read, const QStringList& args, QComboBox& box, int select);
    // The entries one list read would fill a box with, in the order the box would show them;
    // nothing, with the read's problem left, when the query failed.
    std::optional<QStringList> ReadListEntries(ListRead read, const QStringList& args);

    // The fields of the first chip of the kind's table whose 芯片型号 matches model; nothing
    // (with "芯片数据载入失败！" left as the problem) when the query failed. A query that finds no
    // record gives an empty vector without a message. Sizes come back as qint32 (fraction dropped);
    // a size that is not a number, or does not fit, fails the read with that message. The
    // model is compared with SQLite's LIKE, as a bound value.
    std::optional<std::vector<QVariant>> ReadChipRecord(const QString& kind, const QString& model,
                                                        const QStringList& fields);
    // Whether the table has the field (for optional fields); the chip table is named by its kind.
    bool TableHasField(const QString& table, const QString& field);
    bool ChipTableHasField(const QString& kind, const QString& field) {
        return TableHasField(kind, field);
    }
    // Whether the catalogue holds a table of that name.
    bool HasTable(const QString& table);

    // The first matching programmer's record; nothing when the read failed (its problem left) or
    // found no record (no message).
    std::optional<ProgrammerRecord> ReadProgrammerRecord(const QString& programmer);

    // Every chip of every chip table that 芯片种类 names, kinds and rows in catalogue order;
    // nothing (with the failing read's problem left) when a read failed.
    std::optional<std::vector<CatalogChip>> ReadCatalogChips();
    // The same from the chip tables that can be read, and the kinds whose tables cannot (none
    // in the catalogue, a field missing), which leave no problem: a search for a signature goes
    // on past one broken table, and its caller names it where it tells its outcome. Nothing
    // (with the problem left) when 芯片种类 itself cannot be read.
    struct ReadableChips {
        std::vector<CatalogChip> chips;
        QStringList unreadableKinds;
    };
    std::optional<ReadableChips> ReadReadableCatalogChips();

    // The rows of one record class ("FUSE", "LOW", "HIGH", "EXT", "LOCK") of the fuse table in
    // catalogue order; nothing (with "芯片数据载入失败！" left as the problem) when the query
    // failed.
    std::optional<std::vector<FuseDefinitionRow>> ReadFuseDefinitions(const QString& table,
                                                                      const QString& recordClass);

private:
    QString runFolder_;
    RuntimeServices& services_;
    QString connectionName_;
    bool open_ = false;
    std::optional<CatalogProblem> problem_;
};

// Selects entry position of the box, or no entry (and, in an editable box, no text) when the
// position lies outside the entries.
void SelectEntry(QComboBox& box, int position);

// A table or field name as an SQL identifier: in double quotes, inner double quotes doubled.
QString QuoteIdentifier(const QString& name);

}  // namespace avrpilot
