/*
 * Opens the bundled catalogue, reads the fuse rows of three tables one record class at a time and
 * puts the collected texts through the CatalogText translation context while the English
 * translation is in place. A text passes when its translation holds no character from U+4E00 to
 * U+9FFF.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include "catalog/catalog_db.h"
#include "shell/ui_language.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// The catalogue stays Chinese; with the bundled English installed, each text the fuse window
// shows from it finds its English under the context it is shown with.
TEST(BundledCatalogueEnglish, TheFuseTextsOfTheGeneratedCatalogueTranslateWhenEnglishIsInstalled) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    test::FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    for (const char* table : {"ATMEGA328熔丝位", "ATTINY25熔丝位", "LGT8F熔丝位"}) {
        ASSERT_TRUE(catalog.OpenCatalog());
        // The table's own name goes first in the list, so it has to translate like the row texts.
        QStringList shown{QString::fromUtf8(table)};
        for (const char* recordClass : {"LOW", "HIGH", "EXT", "LOCK", "NOTE"}) {
            const auto rows =
                catalog.ReadFuseDefinitions(QString::fromUtf8(table), QString::fromLatin1(recordClass));
            ASSERT_TRUE(rows) << table << " " << recordClass;
            for (const FuseDefinitionRow& row : *rows) shown << row.displayText << row.information;
        }
        catalog.CloseCatalog();
        int translated = 0;
        for (const QString& text : shown) {
            if (!text.contains(chinese)) continue;
            // translate() hands back the source text when it finds no entry, so a missing
            // translation shows up here as Chinese left in the result.
            const QString shownText = QCoreApplication::translate("CatalogText", text.toUtf8().constData());
            EXPECT_FALSE(shownText.contains(chinese)) << text.toStdString();
            ++translated;
        }
        EXPECT_GT(translated, 0) << table;
    }
}

}  // namespace
}  // namespace avrpilot
