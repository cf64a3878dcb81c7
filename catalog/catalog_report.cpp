#include "catalog/catalog_report.h"

#include <QCoreApplication>
namespace avrpilot {

void ReportCatalogProblem(RuntimeServices& services, const CatalogProblem& problem) {
    if (!problem.fatal) {
        services.messageBox(problem.text, kStyleErrorOk,
                            QCoreApplication::translate("CatalogReport", "错误"));
        return;
    }
    services.messageBox(problem.text, kStyleWarningYesNo,
                        QCoreApplication::translate("CatalogReport", "提示信息！"));
    services.endProgram();
}

bool ReportCatalogProblem(RuntimeServices& services, CatalogDb& catalog) {
    const std::optional<CatalogProblem> problem = catalog.TakeProblem();
    if (!problem) return false;
    ReportCatalogProblem(services, *problem);
    return true;
}

}  // namespace avrpilot
