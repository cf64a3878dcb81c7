#pragma once

#include <QString>

namespace avrpilot {

class CatalogDb;
class RuntimeServices;

// The note for a chip that only TPI programs and a programmer that cannot do TPI; empty for
// every other pair and wherever the catalogue names no interfaces. chipInterfaces and
// programmerInterfaces are the catalogue's 编程接口 texts ("TPI", "ISP TPI", "SPM").
QString InterfaceNote(const QString& chipModel, const QString& chipInterfaces,
                      const QString& programmer, const QString& programmerInterfaces);

// InterfaceNote for the chip and programmer as the catalogue has them; empty when either
// cannot be read. Opens and closes the catalogue itself.
QString InterfaceNoteForSelection(CatalogDb& catalog, const QString& chipKind,
                                  const QString& chipModel, const QString& programmer);

// Shows the note of the pair, when there is one, in an information box: the pick stands.
void ShowInterfaceNote(RuntimeServices& services, CatalogDb& catalog, const QString& chipKind,
                       const QString& chipModel, const QString& programmer);

}  // namespace avrpilot
