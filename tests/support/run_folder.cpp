#include "tests/support/run_folder.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace avrpilot::test {

QByteArray GbkBytes(const QString& text) {
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 1, '\0');
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1)) {
        ADD_FAILURE() << "glibc's iconv has no GBK";
        return {};
    }
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    EXPECT_NE(converted, size_t(-1)) << "no GBK form for: " << text.toStdString();
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

RunFolder::RunFolder() {
    EXPECT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    QDir(dir_.path()).mkpath(QStringLiteral("tools"));
}

RunFolder::RunFolder(const QString& parent) : dir_(parent + QStringLiteral("/run-XXXXXX")) {
    EXPECT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    QDir(dir_.path()).mkpath(QStringLiteral("tools"));
}

RunFolder::~RunFolder() { setReadOnly(false); }

void RunFolder::setReadOnly(bool readOnly) const {
    const QFileDevice::Permissions readAndList = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadUser | QFileDevice::ExeUser |
                                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(path(), readOnly ? readAndList : readAndList | QFileDevice::WriteOwner);
}

void RunFolder::write(const QString& relative, const QByteArray& content) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write(content);
}

QByteArray RunFolder::read(const QString& relative) const {
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

bool RunFolder::exists(const QString& relative) const { return QFileInfo::exists(file(relative)); }

void RunFolder::writeSettings(const QString& iniText) const {
    QString text = iniText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    write(QStringLiteral("program.ini"), GbkBytes(text));
}

void RunFolder::installCatalog(const QString& sql) const {
    const QString path = file(QStringLiteral("data/catalog.db"));
    QFile::remove(path);
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        // QSqlQuery runs one statement at a time.
        for (const QString& statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty()) continue;
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void RunFolder::installBundledCatalog() const {
    const QString target = file(QStringLiteral("data/catalog.db"));
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(AVRPILOT_BUNDLED_CATALOG), target));
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void RunFolder::installFakeAvrdude() const {
    const QString target = file(QStringLiteral("tools/avrdude"));
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(AVRPILOT_FAKE_AVRDUDE), target));
    QFile::setPermissions(target,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList RunFolder::fakeAvrdudeArguments() const {
    const QByteArray content = read(QStringLiteral("tools/fake-args.txt"));
    if (content.isEmpty()) return {};
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

std::vector<QStringList> RunFolder::fakeAvrdudeArgumentsOfEveryRun() const {
    std::vector<QStringList> runs(1);
    for (const QString& line :
         QString::fromUtf8(read(QStringLiteral("tools/fake-all-args.txt"))).split(u'\n')) {
        if (line == QLatin1String("--"))
            runs.emplace_back();
        else if (!line.isEmpty())
            runs.back() << line;
    }
    runs.pop_back();
    return runs;
}

int RunFolder::fakeAvrdudeRuns() const {
    return read(QStringLiteral("tools/fake-runs.txt")).count('\n');
}

}  // namespace avrpilot::test
