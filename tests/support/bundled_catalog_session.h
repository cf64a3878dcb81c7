#pragma once

#include <QString>
#include <QStringList>

#include "catalog/catalog_db.h"
#include "session/session.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot::test {

// A fresh run folder with the bundled catalogue, the catalogue on it and a session with the
// ATmega328P picked: what the reckoning of a chip's ISP clock reads.
struct Atmega328pOnBundledCatalog {
    Atmega328pOnBundledCatalog() {
        folder.installBundledCatalog();
        session.SetChip({QStringLiteral("ATmega"), QStringLiteral("Atmel"),
                         QStringLiteral("ATmega328P"), QStringLiteral("m328p"),
                         QStringLiteral("0x1E950F"), 32768, 1024});
    }

    RunFolder folder;
    FakeRuntimeServices services;
    CatalogDb catalog{folder.path(), services};
    Session session{folder.path(), folder.path()};
};

// A programmer that sets the ISP clock with -B from its list of clocks, 自动 after them, with
// speed picked.
inline ProgrammerChoice IspClockProgrammer(const QString& name, const QStringList& clocks,
                                           const QString& speed = kAutoSpeedEntry) {
    ProgrammerChoice programmer;
    programmer.name = name;
    programmer.speedOption = QStringLiteral("-B");
    programmer.speed = speed;
    programmer.speedEntries = clocks + QStringList{kAutoSpeedEntry};
    return programmer;
}

}  // namespace avrpilot::test
