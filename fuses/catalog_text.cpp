#include "fuses/catalog_text.h"

#include <QCoreApplication>

namespace avrpilot {

QString ShownCatalogText(const QString& text) {
    if (text.isEmpty()) return text;
    return QCoreApplication::translate("CatalogText", text.toUtf8().constData());
}

QString ShownPartSeparator(const QString& shownText) {
    return shownText.contains(u'；') ? QStringLiteral("；") : QStringLiteral("; ");
}

}  // namespace avrpilot
