/*
 * Gathers the facts of the about box and turns them into text, without any window. The readers
 * (the catalogue's SQLite file, the tail of the run record, the outcome of an avrdude run) answer
 * a failure with empty texts or the Unknown state, not with an error. AboutVersionLines puts words
 * in place of what is missing, and AboutReport joins the same lines with the licences and the last
 * record, so the copied report and the box agree on labels and order.
 */
#include "about/about_facts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>

#include "run/avrdude_programmers.h"
#include "run/run_record.h"

namespace avrpilot {

namespace {

QString Unknown() { return QCoreApplication::translate("AboutFacts", "未知"); }

QString OrUnknown(const QString& text) { return text.isEmpty() ? Unknown() : text; }

// Asking and Unknown have texts of their own, so a slow answer can be told from a missing one.
// Known returns the version without OrUnknown, since AvrdudeVersionOf sets Known for a non-empty
// version alone.
QString AvrdudeVersionText(const AvrdudeVersion& version) {
    switch (version.state) {
        case AvrdudeVersion::State::Asking:
            return QCoreApplication::translate("AboutFacts", "正在询问 avrdude……");
        case AvrdudeVersion::State::Known:
            return version.version;
        case AvrdudeVersion::State::Unknown:
            break;
    }
    return QCoreApplication::translate("AboutFacts", "未知（avrdude 没有回答版本）");
}

QString CatalogueText(const CatalogueFacts& catalogue) {
    // With both missing the line is a bare 未知. With one missing, just that half of the sentence
    // reads 未知, as in "2026-12-20 生成，来自 未知 的 avrdude.conf".
    if (catalogue.generated.isEmpty() && catalogue.confVersion.isEmpty()) return Unknown();
    return QCoreApplication::translate("AboutFacts", "%1 生成，来自 %2 的 avrdude.conf")
        .arg(OrUnknown(catalogue.generated), OrUnknown(catalogue.confVersion));
}

}  // namespace

AvrdudeCommand AvrdudeVersionCommand(const QString& runFolder) {
    AvrdudeCommand command;
    command.program = AvrdudeProgramPath(runFolder);
    command.arguments = {QStringLiteral("-?")};
    command.text = command.program + QStringLiteral(" -?");
    return command;
}

// The state starts as Asking and leaves here as Known or Unknown, so a run that failed to start
// also ends the waiting text.
AvrdudeVersion AvrdudeVersionOf(const RunOutcome& outcome) {
    AvrdudeVersion version;
    version.version = outcome.started() ? AvrdudeVersionInUsage(outcome.output) : QString();
    version.state =
        version.version.isEmpty() ? AvrdudeVersion::State::Unknown : AvrdudeVersion::State::Known;
    return version;
}

CatalogueFacts ReadCatalogueFacts(const QString& catalogPath) {
    CatalogueFacts facts;
    // Opened read-only: a missing file is not made, and nothing is ever written.
    if (!QFileInfo(catalogPath).isFile()) return facts;
    // Qt keeps connections by name, and adding a name again replaces the earlier connection; the
    // UUID keeps each call apart from the others.
    const QString connection = QStringLiteral("avrpilot-about-") + QUuid::createUuid().toString();
    {
        // The inner block lets db and query go out of scope before removeDatabase, which must not
        // run while either still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(catalogPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT \"项目\", \"内容\" FROM \"目录信息\""))) {
                while (query.next()) {
                    const QString item = query.value(0).toString();
                    const QString value = query.value(1).toString();
                    // The table holds one fact a row. Other items are passed over, and if an item
                    // came twice the later row would win.
                    if (item == QStringLiteral("生成日期")) facts.generated = value;
                    if (item == QStringLiteral("avrdude.conf版本")) facts.confVersion = value;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return facts;
}

QString LastRunRecordIn(const QByteArray& text) {
    static const QByteArray kStart = QByteArrayLiteral("==== ");
    // A record at the very start has no newline before it, so it is tested apart; -1 stands for no
    // record found yet.
    qsizetype at = text.startsWith(kStart) ? 0 : -1;
    const qsizetype last = text.lastIndexOf("\n" + kStart);
    // The newline found ends the line before the header. In "==== A\nx\n==== B\ny" it is at 8, so
    // the record starts at 9 and reads "==== B\ny".
    if (last >= 0) at = last + 1;
    if (at < 0) return {};
    return QString::fromUtf8(text.mid(at)).trimmed();
}

QString ReadLastRunRecord(const QString& path) {
    QFile file(path);
    // A FIFO or device would never end; the record is a regular file or nothing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    // The file stays under its bound; one larger than that is read from its end alone.
    const qint64 from = std::max<qint64>(0, file.size() - kRunRecordMaxBytes);
    if (!file.seek(from)) return {};
    // A tail may begin inside a line or a UTF-8 character; LastRunRecordIn drops what lies before
    // the last header, and the broken piece with it.
    return LastRunRecordIn(file.readAll());
}

QString SystemDescription() {
    return QCoreApplication::translate("AboutFacts", "%1（%2 %3，%4）")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture());
}

std::vector<AboutLine> AboutVersionLines(const AboutFacts& facts) {
    return {
        {QCoreApplication::translate("AboutFacts", "程序版本"), OrUnknown(facts.programVersion)},
        {QCoreApplication::translate("AboutFacts", "Qt 版本"), OrUnknown(facts.qtVersion)},
        {QCoreApplication::translate("AboutFacts", "avrdude 版本"),
         AvrdudeVersionText(facts.avrdude)},
        {QCoreApplication::translate("AboutFacts", "器件目录"), CatalogueText(facts.catalogue)},
        {QCoreApplication::translate("AboutFacts", "目录文件"), OrUnknown(facts.catalogPath)},
        {QCoreApplication::translate("AboutFacts", "程序文件夹"), OrUnknown(facts.runFolder)},
        {QCoreApplication::translate("AboutFacts", "数据文件夹"), OrUnknown(facts.dataFolder)},
        {QCoreApplication::translate("AboutFacts", "操作系统"), OrUnknown(facts.system)},
    };
}

QStringList LicenceLines() {
    return {
        QCoreApplication::translate(
            "AboutFacts",
            "avrpilot 是自由软件：可以按自由软件基金会发布的 GNU 通用公共许可证第 3 "
            "版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。"),
        QCoreApplication::translate(
            "AboutFacts",
            "avrdude 按 GNU 通用公共许可证第 2 版或任何更新的版本（GPL-2.0-or-later）"
            "发布；avrpilot 把它作为单独的程序运行。"),
        QCoreApplication::translate("AboutFacts",
                                    "Qt 按 GNU 宽通用公共许可证第 3 版（LGPL-3.0）发布。"),
        QCoreApplication::translate(
            "AboutFacts",
            "器件目录取自 avrdude 的 avrdude.conf（GPL-2.0-or-later）和 avr-libc "
            "的头文件（BSD-3-Clause）。"),
    };
}

QString AboutLineText(const AboutLine& line) {
    return QCoreApplication::translate("AboutFacts", "%1：%2").arg(line.label, line.value);
}

QString AboutReport(const AboutFacts& facts, const QString& lastRunRecord) {
    QStringList lines;
    for (const AboutLine& line : AboutVersionLines(facts)) lines << AboutLineText(line);
    lines << QString() << LicenceLines() << QString();
    lines << QCoreApplication::translate("AboutFacts", "最近一次运行记录（avrdude.log）：");
    lines << (lastRunRecord.isEmpty() ? QCoreApplication::translate("AboutFacts", "（没有记录）")
                                      : lastRunRecord);
    return lines.join(u'\n') + u'\n';
}

}  // namespace avrpilot
