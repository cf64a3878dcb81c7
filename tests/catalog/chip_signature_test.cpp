/*
 * Checks how three signature bytes are read from text and written back, and how a catalogue's
 * chips are found by them. The plain tests call the free functions on literal values. The fixture
 * tests install a catalogue from SQL, read its chips and close it again, so ChipsWithSignature
 * works on the returned list and needs no open database. A failed read leaves its reason in the
 * catalogue object for the test to collect.
 */
#include "catalog/chip_signature.h"

#include <gtest/gtest.h>

#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// Text counts as a signature when it holds exactly three bytes of two hex digits, run together or
// parted by blanks or commas. A lone digit such as 0xF is refused rather than padded, and so is
// "+5" in 0x1E+50F, which many number parsers would take as 5.
TEST(ChipSignature, TheChipIdTextNamesThreeBytesOrNothing) {
    const struct {
        const char* text;
        std::optional<ChipSignature> signature;
    } cases[] = {
        {"0x1E950F", ChipSignature{0x1E, 0x95, 0x0F}},
        {"0x1e9307", ChipSignature{0x1E, 0x93, 0x07}},
        {"1E9307", ChipSignature{0x1E, 0x93, 0x07}},
        {" 0X000000 ", ChipSignature{0x00, 0x00, 0x00}},
        {"", std::nullopt},
        {"0x1E95", std::nullopt},
        {"0x1E950F00", std::nullopt},
        {"0x1E9G0F", std::nullopt},
        {"0x1E+50F", std::nullopt},
        {"1E 95 0F", ChipSignature{0x1E, 0x95, 0x0F}},
        {"0x1E,0x95,0x0F", ChipSignature{0x1E, 0x95, 0x0F}},
        {"0x1E,0x95,0xF", std::nullopt},
        {"1E 95 0F 00", std::nullopt},
        {"芯片1E950F", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignatureFromChipId(QString::fromUtf8(c.text)), c.signature) << c.text;
    EXPECT_EQ(ChipIdText({0x1E, 0x95, 0x0F}), QStringLiteral("0x1E950F"));
    // Small bytes keep their leading zero: unpadded, 00 0A FF would come out as 0x0AFF, which no
    // longer names three bytes.
    EXPECT_EQ(ChipIdText({0x00, 0x0A, 0xFF}), QStringLiteral("0x000AFF"));
}

TEST(ChipSignature, OnlyAllZerosOrAllOnesMeanNoChipAnswered) {
    EXPECT_TRUE(NoChipAnswered({0x00, 0x00, 0x00}));
    EXPECT_TRUE(NoChipAnswered({0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(NoChipAnswered({0x1E, 0x95, 0x0F}));
    // Bytes that are all extreme but not all alike still count as an answer.
    EXPECT_FALSE(NoChipAnswered({0x00, 0x00, 0xFF}));
}

class CatalogChips : public ::testing::Test {
protected:
    // Gives nullopt both when opening fails and when reading fails.
    std::optional<std::vector<CatalogChip>> read(const QString& sql) {
        folder.installCatalog(sql);
        if (!catalog.OpenCatalog()) return std::nullopt;
        auto chips = catalog.ReadCatalogChips();
        catalog.CloseCatalog();
        return chips;
    }
    static QStringList Models(const std::vector<CatalogChip>& chips) {
        QStringList models;
        for (const CatalogChip& chip : chips) models << chip.kind + "/" + chip.model;
        return models;
    }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    CatalogDb catalog{folder.path(), services};
};

TEST_F(CatalogChips, EveryChipTableIsSearchedAndEveryChipSharingTheSignatureIsFound) {
    // A twin in another kind's table, as the catalogue has for the ATmega328P.
    const auto chips = read(test::FixtureCatalogSql() + QStringLiteral(R"sql(
INSERT INTO "AT90" VALUES ('ATMEL', 'Twin328', 32768, 1024, '0x1e950f', 'twin', '', '', '', '');
)sql"));
    ASSERT_TRUE(chips);
    // Eight chips come from the fixture and one from the inserted twin.
    EXPECT_EQ(chips->size(), 9u);
    const struct {
        ChipSignature signature;
        QStringList models;
    } cases[] = {
        {{0x1E, 0x95, 0x0F}, {"ATmega/ATmega328P", "AT90/Twin328"}},
        {{0x1E, 0x93, 0x0B}, {"ATtiny/ATtiny85"}},
        {{0x1E, 0x99, 0x99}, {}},
    };
    // The twin's id is stored in lower case and still matches 0x1E950F. The lists are compared in
    // order, so the ATmega hit must precede the AT90 one.
    for (const auto& c : cases)
        EXPECT_EQ(Models(ChipsWithSignature(*chips, c.signature)), c.models)
            << ChipIdText(c.signature).toStdString();
    const auto found = ChipsWithSignature(*chips, {0x1E, 0x93, 0x0B});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().manufacturer, QStringLiteral("ATMEL"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CatalogChips, AKindWithoutItsChipTableFailsTheReadWithTheChipMessage) {
    const auto chips =
        read(test::FixtureCatalogSql() + "INSERT INTO \"芯片种类\" VALUES ('Gone');\n");
    // One listed kind without a table fails the whole read instead of returning the other kinds'
    // chips.
    EXPECT_FALSE(chips);
    // The problem outlives CloseCatalog, which read() has already called, and it is handed over
    // here instead of being shown in a box.
    const std::optional<CatalogProblem> problem = catalog.TakeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text, QStringLiteral("芯片数据载入失败！"));
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace avrpilot
