/*
 * Warns when a chip that can be programmed only over TPI is paired with a programmer that lacks
 * it. ShowInterfaceNote asks InterfaceNoteForSelection, which reads both records while the
 * catalogue is open and leaves the judgement to InterfaceNote. An empty string means there is
 * nothing to say, be it a suitable pair or a failed read.
 */
#include "catalog/programming_interface.h"

#include <QCoreApplication>
#include <QStringList>

#include "catalog/catalog_db.h"
#include "catalog/catalog_report.h"
#include "shell/runtime_services.h"

namespace avrpilot {

namespace {

const QString kTpi = QStringLiteral("TPI");
const QString kInterfaceField = QStringLiteral("编程接口");

// Compares whole words, so a longer name that merely contains "ISP" does not count.
bool Names(const QString& interfaces, const QString& name) {
    return interfaces.split(u' ', Qt::SkipEmptyParts).contains(name);
}

}  // namespace

QString InterfaceNote(const QString& chipModel, const QString& chipInterfaces,
                      const QString& programmer, const QString& programmerInterfaces) {
    // A catalogue without the fields says nothing either way.
    if (chipInterfaces.trimmed().isEmpty() || programmerInterfaces.trimmed().isEmpty()) return {};
    // A chip with "ISP TPI" leaves here, as ISP is another way in; one with "TPI" alone goes on.
    if (!Names(chipInterfaces, kTpi) || Names(chipInterfaces, QStringLiteral("ISP"))) return {};
    if (Names(programmerInterfaces, kTpi)) return {};
    return QCoreApplication::translate(
               "ProgrammingInterface",
               "%1 只能用 TPI 编程，而所选编程器 %2 不能做 TPI（avrdude 只让它做 %3）。"
               "请换用能做 TPI 的编程器（如 usbasp、usbtiny、avrisp2）。"
               "另外，TPI 编程时芯片须接 5 V 供电，低于 5 V 时不能写入。")
        .arg(chipModel, programmer,
             programmerInterfaces.split(u' ', Qt::SkipEmptyParts)
                 .join(QCoreApplication::translate("ProgrammingInterface", "、")));
}

QString InterfaceNoteForSelection(CatalogDb& catalog, const QString& chipKind,
                                  const QString& chipModel, const QString& programmer) {
    if (!catalog.OpenCatalog()) return {};
    QString chipInterfaces;
    if (catalog.ChipTableHasField(chipKind, kInterfaceField)) {
        const auto record = catalog.ReadChipRecord(chipKind, chipModel, {kInterfaceField});
        if (record && !record->empty()) chipInterfaces = record->front().toString();
    }
    // Without chip interfaces there can be no note, so the programmer is not read; either way
    // CloseCatalog runs before the function returns.
    const auto programmerRecord =
        chipInterfaces.isEmpty() ? std::nullopt : catalog.ReadProgrammerRecord(programmer);
    catalog.CloseCatalog();
    if (!programmerRecord) return {};
    return InterfaceNote(chipModel, chipInterfaces, programmer, programmerRecord->interfaces);
}

void ShowInterfaceNote(RuntimeServices& services, CatalogDb& catalog, const QString& chipKind,
                       const QString& chipModel, const QString& programmer) {
    const QString note = InterfaceNoteForSelection(catalog, chipKind, chipModel, programmer);
    // An empty note does not tell a failed read from a suitable pair, so catalogue problems are
    // reported first and end the call.
    if (ReportCatalogProblem(services, catalog)) return;
    if (!note.isEmpty() && !services.programEnded())
        services.messageBox(note, kStyleInformationOk,
                            QCoreApplication::translate("ProgrammingInterface", "提示信息！"));
}

}  // namespace avrpilot
