// With the English translation installed, the texts the fuse core composes read in English as
// wholes: no Chinese piece of the program's own is left in them. The catalogue's texts inside
// them (a setting's words, a table's warning) have translations of their own and are left out
// of the check.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "fuses/auto_speed.h"
#include "fuses/catalog_text.h"
#include "fuses/fuse_origin.h"
#include "fuses/fuse_write_plan.h"
#include "fuses/lock_fields.h"
#include "fuses/typed_byte.h"
#include "shell/ui_language.h"
#include "tests/fuses/bundled_fuse_tables.h"

namespace avrpilot {
namespace {

const ProgrammerSpeeds kUsbasp{"usbasp", "-B", {"1500kHz", "93.75kHz", "8kHz", "1kHz", "500Hz"}};
const ProgrammerSpeeds kUsbtiny{"usbtiny", "-B", {"1500kHz", "93.75kHz", "8kHz", "1kHz"}};
const ProgrammerSpeeds kSerial{"stk500v1", "-b", {"19200", "115200"}};
const ProgrammerSpeeds kNoClock{"", "", {}};

class EnglishFuseTexts : public ::testing::Test {
protected:
    EnglishFuseTexts() : translation(*qApp, UiLanguage::English) {}

    // The Chinese characters left once the catalogue's own words are taken out.
    static QString ChineseIn(QString text, const QStringList& catalogueWords) {
        for (const QString& words : catalogueWords)
            if (!words.isEmpty()) text.replace(words, QStringLiteral("…"));
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]+"));
        QStringList found;
        for (auto match = chinese.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        return found.join(u' ');
    }

    UiTranslation translation;
};

TEST_F(EnglishFuseTexts, TheTranslationIsInstalled) {
    ASSERT_TRUE(translation.complete());
    EXPECT_EQ(FuseByteTitle(FuseByte::Low), QStringLiteral("Low fuse"));
}

// Every value of every field written over the factory byte, after a read, over a saved byte and
// with nothing known, with programmers of every kind of speed list.
TEST_F(EnglishFuseTexts, TheWritePlansOfEveryFieldValueAreEnglishAroundTheCataloguesWords) {
    const QDateTime readAt(QDate(2026, 12, 20), QTime(9, 30, 5));
    int plans = 0;
    for (const char* model : {"ATmega328P", "ATtiny85", "ATmega8", "ATmega2560"}) {
        SCOPED_TRACE(model);
        test::BundledChip chip = test::BundledChipNamed(QString::fromLatin1(model));
        AddStandardLockFields(chip.fields);
        // Everything the plan may quote from the catalogue, as it shows it.
        QSet<QString> quoted;
        for (const FuseField& field : chip.fields.fields) {
            for (const FuseFieldValue& value : field.values) {
                // A change quotes the words, or the parts of them that differ, joined as the
                // catalogue's text joins them.
                const QString words = SettingWords(field, value.value);
                quoted << words << ShownCatalogText(value.warning) << ShownPartSeparator(words);
                for (const QString& part : words.split(ShownPartSeparator(words))) quoted << part;
            }
        }
        QStringList catalogue(quoted.begin(), quoted.end());
        std::sort(catalogue.begin(), catalogue.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const FuseField& field : chip.fields.fields) {
            if (!chip.fields.Names(field.byte)) continue;
            for (const FuseFieldValue& value : field.values) {
                for (const ProgrammerSpeeds& speeds : {kUsbasp, kUsbtiny, kSerial, kNoClock}) {
                    for (int known = 0; known < 3; ++known) {
                        FuseWriteRequest request;
                        request.table = &chip.fields;
                        request.factory = chip.factory;
                        request.readAt = readAt;
                        request.means = {HighVoltageModeOfPart(chip.code), speeds};
                        for (FuseByte byte : kApplyOrder) {
                            const std::optional<quint8> factory = chip.factory[byte];
                            if (!chip.fields.Names(byte)) continue;
                            request.shown.Set(byte, factory.value_or(0xFF));
                            if (known == 0 && factory) request.chipRead.Set(byte, *factory);
                            if (known == 1 && factory) request.saved.Set(byte, *factory);
                        }
                        const quint8 before = request.shown[field.byte].value_or(0xFF);
                        request.shown.Set(field.byte, WithFieldValue(before, field, value.value));
                        const FuseWritePlan plan = PlanFuseWrite(request);
                        ++plans;
                        const std::string at =
                            (Facts(field.byte).name + u' ' + ByteValueText(field.mask) + u'=' +
                             ByteValueText(value.value) + u' ' + speeds.programmer)
                                .toStdString() +
                            " known " + std::to_string(known);
                        EXPECT_EQ(ChineseIn(plan.text, catalogue).toStdString(), "")
                            << at << "\n"
                            << plan.text.toStdString();
                        EXPECT_EQ(ChineseIn(plan.lockOutText, catalogue).toStdString(), "")
                            << at << "\n"
                            << plan.lockOutText.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_GT(plans, 1000);
}

// The texts of the speed advice, the auto speed, the bytes' origin and a typed byte, each in all
// its shapes.
TEST_F(EnglishFuseTexts, TheAdviceOriginsAndProblemsAreEnglish) {
    const QDateTime at(QDate(2026, 12, 20), QTime(9, 30, 5));
    QStringList texts;
    for (const ProgrammerSpeeds& speeds :
         {kUsbasp, kUsbtiny, kSerial, kNoClock, ProgrammerSpeeds{"", "-b", {"19200"}},
          ProgrammerSpeeds{"", "-B", {"8kHz"}}, ProgrammerSpeeds{"", "-B", {"1MHz"}}}) {
        texts << SpeedAdvice(4000, speeds) << SpeedAdvice(100, speeds);
        if (auto speed = ChooseAutoSpeed(speeds, 8e6)) texts << speed->reason;
        if (auto speed = ChooseAutoSpeed(speeds, std::nullopt)) texts << speed->reason;
    }
    for (FuseOrigin origin : {FuseOrigin::ReadFromChip, FuseOrigin::Factory, FuseOrigin::Saved,
                              FuseOrigin::WrittenToChip, FuseOrigin::Edited})
        texts << FuseOriginText(origin, at);
    for (const char* typed : {"", "XYZ", "1FF"})
        texts << ParseTypedByte(QString::fromUtf8(typed)).problem;
    for (HighVoltageMode mode :
         {HighVoltageMode::Parallel, HighVoltageMode::Serial, HighVoltageMode::None})
        texts << HighVoltageProgrammerText(mode);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(ChineseIn(text, {}).toStdString(), "");
    }
}

}  // namespace
}  // namespace avrpilot
