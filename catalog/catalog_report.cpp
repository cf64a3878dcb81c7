#include "catalog/catalog_report.h"

namespace avrpilot {

void ReportCatalogProblem(RuntimeServices& services, const CatalogProblem& problem) {
    if (!problem.fatal) {
        services.messageBox(problem.text, kStyleErrorOk, QStringLiteral("错误"));
        return;
    }
    services.messageBox(problem.text, kStyleWarningYesNo, QStringLiteral("提示信息！"));
    services.endProgram();
}

bool ReportCatalogProblem(RuntimeServices& services, CatalogDb& catalog) {
    const std::optional<CatalogProblem> problem = catalog.TakeProblem();
    if (!problem) return false;
    ReportCatalogProblem(services, *problem);
    return true;
}

}  // namespace avrpilot
