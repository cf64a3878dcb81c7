#pragma once

#include "catalog/catalog_db.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// Shows a catalogue problem as the program always has: a failed read in an error box; a
// catalogue that cannot be opened in its warning box, after which the program ends.
void ReportCatalogProblem(RuntimeServices& services, const CatalogProblem& problem);

// Takes the catalogue's problem, if it has one, and reports it; true when there was one.
bool ReportCatalogProblem(RuntimeServices& services, CatalogDb& catalog);

}  // namespace avrpilot
