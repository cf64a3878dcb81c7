#include "image/image_file_slot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "image/hex_check.h"
#include "image/radix_text.h"
#include "image/raw_check.h"
#include "image/unsaved_edits.h"
#include "image/working_copy.h"
#include "session/raw_binary.h"
#include "session/slot_buffer.h"
#include "settings/ini_text.h"

namespace avrpilot {

namespace {
const QString kFileSection = QStringLiteral("文件");
const QString kCrLf = QStringLiteral("\r\n");
QString FileErrorTitle() { return QCoreApplication::translate("ImageFileSlot", "文件出错"); }
QString LoadErrorTitle() { return QCoreApplication::translate("ImageFileSlot", "载入文件出错"); }
QString NoticeTitle() { return QCoreApplication::translate("ImageFileSlot", "提示"); }
constexpr int kHistorySize = 10;
// File systems that keep modification times in whole seconds (FAT in two) give a file
// rewritten this soon after an earlier write the same time; a copy made then is compared by
// content.
constexpr qint64 kCoarseTimeMs = 2000;
// A copy of a working copy takes seconds even for a large image; a temporary file of one this
// old belongs to no copy of the program still at work.
constexpr qint64 kAbandonedCopyMs = 60 * 60 * 1000;

// QComboBox hands an Enter its line edit let through back to the line edit, which then says
// returnPressed a second time: the box itself never gets the key.
class EnterKeyStop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

QString NotRememberedText(const QString& path, ValueProblem problem) {
    QString reason;
    switch (problem) {
        case ValueProblem::LineBreak:
            reason = QCoreApplication::translate("ImageFileSlot", "路径中有换行符。");
            break;
        case ValueProblem::NotGbk:
            reason =
                QCoreApplication::translate("ImageFileSlot", "路径中有GBK编码不能表示的字符。");
            break;
        case ValueProblem::OuterBlanks:
            reason = QCoreApplication::translate("ImageFileSlot", "路径的开头或结尾是空白字符。");
            break;
        case ValueProblem::None:
            break;
    }
    return QCoreApplication::translate(
               "ImageFileSlot",
               "此文件路径不能记入历史记录，本次仍可使用，下次启动时不会出现在列表中：\r\n%1\r\n%2")
        .arg(path, reason);
}
// A .bin file is every byte from address 0; any other is Intel HEX.
HexCheckResult CheckImageFile(const QString& path, bool rawBinary, qint32 limit,
                              ImageStats& stats) {
    return rawBinary ? CheckRawBinaryFile(path, limit, stats) : CheckHexFile(path, limit, stats);
}

}  // namespace

ImageFileSlot::Config ImageFileSlot::Flash() {
    return {
        .pathBox = QStringLiteral("FALSH文件路径组合框"),
        .historyKey = QStringLiteral("FALSH文件路径"),
        .typeKey = QStringLiteral("FALSH文件类型"),
        .loadButton = QStringLiteral("载入FALSH按钮"),
        .reloadButton = QStringLiteral("重载FALSH按钮"),
        .dialogTitle = QCoreApplication::translate("ImageFileSlot", "请选择FLASH文件"),
        .dialogFilters = {QCoreApplication::translate("ImageFileSlot", "hex文件(*.hex)"),
                          QCoreApplication::translate("ImageFileSlot", "a90文件(*.a90)"),
                          QCoreApplication::translate("ImageFileSlot", "bin文件(*.bin)")},
        .workingCopy = QStringLiteral("Falsh.hex"),
        .openLogNumber = kLogOpeningFlash,
        .reloadLogNumber = kLogReloadingFlash,
        .missingFileText = QCoreApplication::translate("ImageFileSlot", "FALSH文件不存在!"),
        .copyFailedText =
            QCoreApplication::translate("ImageFileSlot", "打开FALSH文件时，文件不能成功复制到!"),
        .checkFailedText = QCoreApplication::translate("ImageFileSlot", "FALSH文件出错!"),
        .checksumBox = QStringLiteral("FALSH校验和"),
        .usedBox = QStringLiteral("FALSH已用空间"),
        .totalBox = QStringLiteral("FALSH共计空间"),
        .fillBar = QStringLiteral("FALSH进度条"),
        .memory = Memory::Flash,
    };
}

ImageFileSlot::Config ImageFileSlot::Eeprom() {
    return {
        .pathBox = QStringLiteral("EEPROM文件路径组合框"),
        .historyKey = QStringLiteral("EEPROM文件路径"),
        .typeKey = QStringLiteral("EEPROM件类型"),
        .loadButton = QStringLiteral("载入EEPROM按钮"),
        .reloadButton = QStringLiteral("重载EEPROM按钮"),
        .dialogTitle = QCoreApplication::translate("ImageFileSlot", "请选择EEPROM文件"),
        .dialogFilters = {QCoreApplication::translate("ImageFileSlot", "eep文件(*.eep)"),
                          QCoreApplication::translate("ImageFileSlot", "hex文件(*.hex)"),
                          QCoreApplication::translate("ImageFileSlot", "bin文件(*.bin)")},
        // One name on every platform: the operations program this same file.
        .workingCopy = QStringLiteral("EEPROM.hex"),
        .openLogNumber = kLogOpeningEeprom,
        .reloadLogNumber = kLogReloadingEeprom,
        .missingFileText = QCoreApplication::translate("ImageFileSlot", "EEPROM文件不存在!"),
        .copyFailedText =
            QCoreApplication::translate("ImageFileSlot", "打开EEPROM文件时，文件不能成功复制到!"),
        .checkFailedText = QCoreApplication::translate("ImageFileSlot", "EEPROM文件出错!"),
        .checksumBox = QStringLiteral("EEPROM校验和"),
        .usedBox = QStringLiteral("EEPROM已用空间"),
        .totalBox = QStringLiteral("EEPROM共计空间"),
        .fillBar = QStringLiteral("EEPROM进度条"),
        .memory = Memory::Eeprom,
    };
}

ImageFileSlot::ImageFileSlot(Config config, const Controls& controls, AppContext& context)
    : config_(std::move(config)),
      context_(context),
      pathBox_(controls.pathBox),
      checksumBox_(controls.checksumBox),
      usedBox_(controls.usedBox),
      totalBox_(controls.totalBox),
      fillBar_(controls.fillBar) {
    QObject::connect(controls.loadButton, &QPushButton::clicked, pathBox_,
                     [this] { OnLoadClicked(); });
    QObject::connect(controls.reloadButton, &QPushButton::clicked, pathBox_,
                     [this] { ReloadFile(); });
    QObject::connect(pathBox_, &QComboBox::activated, pathBox_, [this] { OnPathPicked(); });
    // A typed path confirmed with Enter goes into the history as a chosen file does, not to
    // the bottom of the list, where the ten stored entries never reach it.
    pathBox_->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = pathBox_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::returnPressed, pathBox_, [this] { OnPathEntered(); });
        pathBox_->installEventFilter(new EnterKeyStop(pathBox_));
    }
    // Edits in the buffer change the statistics too.
    QObject::connect(&context_.session, &Session::imageChanged, pathBox_, [this](Memory memory) {
        if (memory == config_.memory) ShowStats();
    });
}

void ImageFileSlot::RestoreFileHistory() {
    for (int n = kHistorySize - 1; n >= 0; --n) {
        const QString path =
            context_.settings.ReadSetting(kFileSection, config_.historyKey + QString::number(n));
        pathBox_->insertItem(0, path);
    }
    pathBox_->setCurrentIndex(0);
}

void ImageFileSlot::OnLoadClicked() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = config_.dialogTitle;
    request.initialFolder = InitialDialogFolder();
    request.filters = config_.dialogFilters;
    // The dialog answers with "/" everywhere; the history shows and stores the platform's form.
    const QString chosen = QDir::toNativeSeparators(context_.services.fileDialog(request));
    if (chosen.isEmpty()) return;
    if (!MayReplaceUnsavedEdits(context_, config_.memory, BufferReplacement::Load)) return;
    LoadChosenPath(chosen);
}

void ImageFileSlot::ChooseAndLoadFile() { OnLoadClicked(); }

bool ImageFileSlot::LoadChosenPath(const QString& path) {
    PutPathOnTop(path);
    context_.log.Clear();
    context_.log.LogMessage(config_.openLogNumber);
    return LoadFile();
}

void ImageFileSlot::OnPathEntered() {
    PutPathOnTop(pathBox_->currentText());
    OnPathPicked();
}

void ImageFileSlot::OnPathPicked() {
    if (!MayReplaceUnsavedEdits(context_, config_.memory, BufferReplacement::Load)) {
        // The box goes back to the file the edited image came from.
        const QString origin = context_.session.image(config_.memory).originPath;
        if (!origin.isEmpty()) pathBox_->setEditText(origin);
        return;
    }
    context_.log.LogMessage(config_.openLogNumber);
    LoadFile();
}

bool ImageFileSlot::ReloadFile() {
    if (!MayReplaceUnsavedEdits(context_, config_.memory, BufferReplacement::Load)) return false;
    // An embedded image whose file is not here is reloaded from what the device file held.
    if (ShowsEmbeddedImage() && !QFileInfo(copySource_->path).isFile())
        return RestoreEmbeddedImage();
    context_.log.LogMessage(config_.reloadLogNumber);
    return LoadFile();
}

bool ImageFileSlot::LoadFile() {
    const bool loaded = CopyAndCheck();
    context_.log.LogMessage(loaded ? kLogDone : kLogFailed);
    return loaded;
}

bool ImageFileSlot::ReadyForWrite() {
    if (ShowsEmbeddedImage()) {
        if (WorkingCopyReplaced() && !RestoreEmbeddedImage()) return false;
    } else if (ShownFileDiffersFromCopy() || WorkingCopyReplaced()) {
        return ReloadFile();
    }
    // A copy whose check failed (a bad record, no end record, too large) is never programmed.
    // The check measured against the chip selected then; a chip picked since that has less
    // memory does not hold the image either.
    const ImageStats& stats = context_.session.image(config_.memory).stats;
    const bool fitsChip = stats.used <= context_.session.memorySize(config_.memory);
    const HexCheckResult result = stats.result == HexCheckResult::Acceptable && !fitsChip
                                      ? HexCheckResult::TooLarge
                                      : stats.result;
    if (result == HexCheckResult::Acceptable) return true;
    ShowCheckFailure(result);
    return false;
}

bool ImageFileSlot::ShownFileDiffersFromCopy() const {
    if (!copySource_) return true;
    const QString path = pathBox_->currentText();
    if (path != copySource_->path) return true;
    // The embedded image is the one meant, whatever a file of that name holds here.
    if (copySource_->embedded) return false;
    const QFileInfo now(path);
    if (!now.isFile() || now.size() != copySource_->size ||
        now.lastModified() != copySource_->modified)
        return true;
    if (copySource_->modified.msecsTo(copySource_->copiedAt) >= kCoarseTimeMs) return false;
    return FileHash(path) != copySource_->hash;
}

bool ImageFileSlot::WorkingCopyReplaced() const {
    // Another copy of the program on the same data folder writes the same working copies.
    if (!copySource_) return true;
    if (copySource_->copyRemoved) return QFileInfo::exists(WorkingCopyPath());
    return FileHash(WorkingCopyPath()) != copySource_->hash;
}

void ImageFileSlot::RemoveLeftoverTemporaryFiles() const {
    RemoveTemporaryFilesOf(WorkingCopyPath(), kAbandonedCopyMs);
}

QString ImageFileSlot::WorkingCopyPath() const {
    return context_.session.dataFolder() + QLatin1Char('/') + config_.workingCopy;
}

QString ImageFileSlot::InitialDialogFolder() const {
    const QFileInfo current(pathBox_->currentText());
    if (current.isFile()) return QDir::toNativeSeparators(current.absolutePath());
    return QDir::toNativeSeparators(context_.session.dataFolder());
}

void ImageFileSlot::PutPathOnTop(const QString& path) {
    // The first ten entries are compared, exactly, letter case counting; a path already among
    // them keeps its place, a new one goes on top and pushes the last entry out of a full list.
    const int compared = std::min(pathBox_->count(), kHistorySize);
    for (int i = 0; i < compared; ++i) {
        if (pathBox_->itemText(i) == path) {
            pathBox_->setCurrentIndex(i);
            return;
        }
    }
    if (compared == kHistorySize) pathBox_->removeItem(pathBox_->count() - 1);
    pathBox_->insertItem(0, path);
    pathBox_->setCurrentIndex(0);
}

bool ImageFileSlot::CopyAndCheck() {
    const QString path = pathBox_->currentText();
    if (!QFileInfo(path).isFile()) {
        context_.services.messageBox(config_.missingFileText, kStyleErrorOk, FileErrorTitle());
        return false;
    }
    // Taken before the copy: a file that changes while it is copied differs from this later.
    const QFileInfo before(path);
    CopySource source{path, before.size(), before.lastModified(), {}, {}};
    const qint32 total = context_.session.memorySize(config_.memory);
    // An image that fails its check is never copied (a huge file would take as much room again
    // for nothing); the copy is checked once more, as the file may change while it is copied.
    ImageStats checked;
    const bool rawBinary = IsRawBinaryPath(path);
    checked.result = CheckImageFile(path, rawBinary, total, checked);
    if (checked.result == HexCheckResult::Acceptable) {
        const WorkingCopyResult copy = CopyToWorkingCopy(path, WorkingCopyPath());
        if (!copy.outcome.ok()) {
            context_.services.messageBox(config_.copyFailedText + kCrLf +
                                             QDir::toNativeSeparators(WorkingCopyPath()) + kCrLf +
                                             WriteFailureText(copy.outcome) +
                                             QCoreApplication::translate("ImageFileSlot", "。"),
                                         kStyleErrorOk, LoadErrorTitle());
            return false;
        }
        source.hash = copy.hash;
        checked.result = CheckImageFile(WorkingCopyPath(), rawBinary, total, checked);
    }
    source.copiedAt = QDateTime::currentDateTimeUtc();
    const bool isWorkingCopy =
        QFileInfo(path).canonicalFilePath() == QFileInfo(WorkingCopyPath()).canonicalFilePath();
    // The working copy loaded as the image is replaced by its own copy: as it stands now, it is
    // what was copied, and not a file changed since.
    if (isWorkingCopy) {
        const QFileInfo after(path);
        source.size = after.size();
        source.modified = after.lastModified();
    }
    // No copy of a failed image stays to be programmed, unless the image is the copy itself.
    if (checked.result != HexCheckResult::Acceptable && !isWorkingCopy) {
        QFile::remove(WorkingCopyPath());
        source.copyRemoved = true;
        // Only a file changed this recently is later compared by content.
        if (source.modified.msecsTo(source.copiedAt) < kCoarseTimeMs) source.hash = FileHash(path);
    }
    copySource_ = std::move(source);
    SaveHistory(path);

    ImageSlotState image;
    image.originPath = path;
    image.rawBinary = rawBinary;
    image.stats = checked;
    image.loaded = image.stats.result == HexCheckResult::Acceptable;
    context_.session.SetImage(config_.memory, image);
    context_.session.NoteMemoryUsed(config_.memory);
    if (image.loaded) {
        FillBufferFromLoadedFile(context_.session, config_.memory, WorkingCopyPath());
    } else {
        EmptyBufferAfterFailedLoad(
            context_.session, config_.memory,
            config_.checkFailedText + kCrLf + HexCheckMessage(image.stats.result, image.stats));
    }
    ShowStats();
    if (!image.loaded) {
        ShowCheckFailure(image.stats.result);
        return false;
    }
    return true;
}

bool ImageFileSlot::CheckBeforeVerify(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        context_.services.messageBox(config_.missingFileText, kStyleErrorOk, FileErrorTitle());
        return false;
    }
    ImageStats stats;
    const HexCheckResult result = CheckImageFile(
        path, IsRawBinaryPath(path), context_.session.memorySize(config_.memory), stats);
    if (result == HexCheckResult::Acceptable) return true;
    ShowCheckFailure(result);
    return false;
}

void ImageFileSlot::ShowCheckFailure(HexCheckResult result) {
    const QString line = HexCheckMessage(result, context_.session.image(config_.memory).stats);
    context_.services.messageBox(config_.checkFailedText + kCrLf + line, kStyleErrorOk,
                                 FileErrorTitle());
}

void ImageFileSlot::SaveHistory(const QString& path) {
    // A path program.ini cannot hold as it is stays in the box for this session only: written,
    // it would come back as another path, or break the file's lines, at the next start.
    if (const ValueProblem problem = StoredValueProblem(path); problem != ValueProblem::None) {
        if (!toldNotRemembered_.contains(path)) {
            toldNotRemembered_.insert(path);
            context_.services.messageBox(NotRememberedText(path, problem), kStyleErrorOk,
                                         NoticeTitle());
        }
        return;
    }
    std::vector<std::pair<QString, QString>> items;
    for (int n = 0; n < kHistorySize; ++n) {
        const QString entry = pathBox_->itemText(n);
        const bool storable = StoredValueProblem(entry) == ValueProblem::None;
        items.emplace_back(config_.historyKey + QString::number(n), storable ? entry : QString());
    }
    items.emplace_back(config_.typeKey, path.right(3));
    context_.settings.WriteSettings(kFileSection, items);
}

bool ImageFileSlot::LoadEmbeddedImage(const QString& originPath, const QByteArray& hexText) {
    PutPathOnTop(originPath);
    context_.log.LogMessage(config_.openLogNumber);
    const bool loaded = WriteEmbeddedAndCheck(originPath, hexText);
    context_.log.LogMessage(loaded ? kLogDone : kLogFailed);
    return loaded;
}

bool ImageFileSlot::ShowsEmbeddedImage() const {
    return copySource_ && copySource_->embedded && pathBox_->currentText() == copySource_->path;
}

bool ImageFileSlot::RestoreEmbeddedImage() {
    context_.log.LogMessage(config_.reloadLogNumber);
    const CopySource source = *copySource_;
    const bool loaded = WriteEmbeddedAndCheck(source.path, *source.embedded);
    context_.log.LogMessage(loaded ? kLogDone : kLogFailed);
    return loaded;
}

bool ImageFileSlot::WriteEmbeddedAndCheck(const QString& originPath, const QByteArray& hexText) {
    if (const WriteOutcome outcome = WriteFileAtomically(WorkingCopyPath(), hexText);
        !outcome.ok()) {
        context_.services.messageBox(
            config_.copyFailedText + kCrLf + QDir::toNativeSeparators(WorkingCopyPath()) + kCrLf +
                WriteFailureText(outcome) + QCoreApplication::translate("ImageFileSlot", "。"),
            kStyleErrorOk, LoadErrorTitle());
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    CopySource source{originPath, hexText.size(), now, now,
                      QCryptographicHash::hash(hexText, QCryptographicHash::Sha256)};
    source.embedded = hexText;
    ImageSlotState image;
    image.originPath = originPath;
    image.stats.result =
        CheckHexFile(WorkingCopyPath(), context_.session.memorySize(config_.memory), image.stats);
    image.loaded = image.stats.result == HexCheckResult::Acceptable;
    // As for a loaded file: no copy of a failed image stays to be programmed.
    if (!image.loaded) {
        QFile::remove(WorkingCopyPath());
        source.copyRemoved = true;
    }
    copySource_ = std::move(source);
    SaveHistory(originPath);
    context_.session.SetImage(config_.memory, image);
    context_.session.NoteMemoryUsed(config_.memory);
    if (image.loaded) {
        FillBufferFromLoadedFile(context_.session, config_.memory, WorkingCopyPath());
    } else {
        EmptyBufferAfterFailedLoad(
            context_.session, config_.memory,
            config_.checkFailedText + kCrLf + HexCheckMessage(image.stats.result, image.stats));
    }
    ShowStats();
    if (!image.loaded) ShowCheckFailure(image.stats.result);
    return image.loaded;
}

void ImageFileSlot::Unload() {
    copySource_.reset();
    pathBox_->setCurrentIndex(-1);
    pathBox_->setEditText(QString());
    // As at start: nothing loaded, an empty buffer of the chip's size.
    context_.session.SetImage(config_.memory, {});
    context_.session.buffer(config_.memory)
        .setImage(MemoryImage(context_.session.memorySize(config_.memory)));
    ShowStats();
}

std::optional<QByteArray> ImageFileSlot::CheckedImageText() const {
    if (!context_.session.image(config_.memory).loaded || !copySource_) return std::nullopt;
    QFile copy(WorkingCopyPath());
    if (!copy.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = copy.readAll();
    if (QCryptographicHash::hash(text, QCryptographicHash::Sha256) != copySource_->hash)
        return std::nullopt;
    return text;
}

void ImageFileSlot::ShowStats() {
    const ImageStats& stats = context_.session.image(config_.memory).stats;
    const qint32 total = context_.session.memorySize(config_.memory);
    totalBox_->setText(NumberToRadix(total, 10));
    checksumBox_->setText(ChecksumText(stats.checksum));
    usedBox_->setText(QString::number(stats.used));
    fillBar_->setValue(FillBarPosition(stats.used, total));
}

}  // namespace avrpilot
