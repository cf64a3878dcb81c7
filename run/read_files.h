#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace avrpilot {

// The bytes of a file that avrdude 7.1 wrote in its format h: every byte as "0x" and one or two
// hexadecimal digits, separated by commas, a line end after the last ("0x62\n", "0x0\n",
// "0x1e,0x95,0xf\n"). Nothing for any other text, so that a damaged file never becomes a value.
std::optional<std::vector<quint8>> ParseHexBytesText(const QByteArray& text);

// The bytes of such a file when it holds exactly count of them; nothing when the file is
// missing (avrdude skips a memory the part lacks and still succeeds), too large to be one, or
// not in that form.
std::optional<std::vector<quint8>> ReadHexBytesFile(const QString& path, int count);

// A folder of its own, which only the user may enter, for the files that one read run has
// avrdude write; removed with everything in it when the object goes. Its name holds the
// program's process id, and the program holds a lock file in it while it lives, so that a copy
// started later can tell the folder of a copy that was killed from one that is in use.
class ReadFolder {
public:
    ReadFolder();
    ~ReadFolder();

    // Empty when the folder can be used; otherwise the message that says why not.
    QString Problem() const;
    // The path of a file in the folder, in the platform's form.
    QString File(const QString& name) const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QLockFile> owner_;
};

// Removes the read folders that copies of the program left in the temporary folder when they
// were killed during a read: only a folder of this program's naming whose process is gone and
// whose lock nobody holds. Run at start-up.
void RemoveAbandonedReadFolders(const QString& tempFolder = QDir::tempPath());

}  // namespace avrpilot
