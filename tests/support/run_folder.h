#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace avrpilot::test {

// text in GBK as glibc's iconv writes it: the tests' own reading of the code page, apart from
// the program's encoder, so that expected program.ini bytes do not come from the code under test.
QByteArray GbkBytes(const QString& text);

// A fresh run folder for one test: program.ini, data/catalog.db and tools/avrdude as the test
// puts them there. Removed when the test ends.
class RunFolder {
public:
    RunFolder();
    // A run folder made inside parent (a small file system of the test's, say).
    explicit RunFolder(const QString& parent);
    ~RunFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    void write(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;

    // program.ini written in GBK (GbkBytes) with CR LF line ends from UTF-8 lines.
    void writeSettings(const QString& iniText) const;

    // data/catalog.db built from SQL text.
    void installCatalog(const QString& sql) const;
    // data/catalog.db built from the bundled catalogue source.
    void installBundledCatalog() const;

    // tools/avrdude: the compiled fake that records its arguments (see fake_avrdude.cpp).
    void installFakeAvrdude() const;
    // The lines the fake avrdude received in its last run; empty when it never ran.
    QStringList fakeAvrdudeArguments() const;
    // The arguments of every run so far, one list a run, in order.
    std::vector<QStringList> fakeAvrdudeArgumentsOfEveryRun() const;
    int fakeAvrdudeRuns() const;

    // Marks the folder itself read-only (r-x for everyone), as an installed run folder is;
    // false gives the owner write access back. The folder is writable again when it is removed.
    void setReadOnly(bool readOnly) const;

private:
    QTemporaryDir dir_;
};

}  // namespace avrpilot::test
