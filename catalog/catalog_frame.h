#pragma once

#include "catalog/catalog_db.h"
#include "catalog/catalog_report.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// One open-read-close frame of the catalogue; closes on every path out of the step. A
// catalogue that cannot be opened is reported at once.
class CatalogFrame {
public:
    CatalogFrame(CatalogDb& catalog, RuntimeServices& services)
        : catalog_(catalog), open_(catalog.OpenCatalog()) {
        if (!open_) ReportCatalogProblem(services, catalog);
    }
    ~CatalogFrame() { catalog_.CloseCatalog(); }
    CatalogFrame(const CatalogFrame&) = delete;
    CatalogFrame& operator=(const CatalogFrame&) = delete;
    bool open() const { return open_; }

private:
    CatalogDb& catalog_;
    bool open_;
};

}  // namespace avrpilot
