#include "run/avrdude_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "shell/text_use.h"

namespace avrpilot {

namespace {

// The hints and the outcome line are shown and written to avrdude.log alike: each is made for
// its use.
QString Text(TextUse use, const char* source) { return TextFor(use, "RunHints", source); }

// avrdude 7.1's own words for a chip that did not enter programming mode.
constexpr const char* kProgrammingModeFailures[] = {
    "initialization failed, rc=",
    "program enable: target does not answer",
    "program enable, target does not answer",
    "device is not responding to program enable",
    "stk500_program_enable() error: no device",
    "Yikes!  Invalid device signature.",
};

bool Has(const QString& output, const char* text) { return output.contains(QLatin1String(text)); }

// avrdude reads a signature of all zeros or all ones again ("(retrying)") before it takes a
// value; a read it retried says nothing about the chip.
const QString kSettledSignature = QStringLiteral("device signature = 0x(%1)(?! \\(retrying\\))");

// The first capture of pattern in output; empty when it does not match.
QString Capture(const QString& output, const QRegularExpression& pattern) {
    return pattern.match(output).captured(1);
}

// The rule lets the user at the seat open the device (uaccess, as the installed package's own
// rule does), in a file read before the seat rules that apply the tag and named apart from the
// package's, which a file of the same name in /etc would replace.
QString UsbPermissionHint(const QString& output, const HintContext& context, TextUse use) {
    if (!context.onLinux)
        return Text(use,
                    QT_TRANSLATE_NOOP("RunHints",
                                      "没有打开 USB 编程器的权限：请以管理员身份运行或安装驱动"));
    // usbasp names the ids as "vid=0x16c0 pid=0x5dc", usbtiny as "(0x1781/0xc9f)", avrisp2
    // as "(0x03eb:0x2104)".
    static const QRegularExpression ids(
        QStringLiteral("(?:vid=0x|\\(0x)([0-9a-fA-F]{1,4})(?: pid=|[/:])0x([0-9a-fA-F]{1,4})\\b"));
    const QRegularExpressionMatch match = ids.match(output);
    // Without the ids a rule would open every USB device of the machine to the user: the hint
    // says where to find them instead.
    if (!match.hasMatch()) {
        return Text(use,
                    QT_TRANSLATE_NOOP(
                        "RunHints",
                        "没有打开 USB 编程器的权限：用 lsusb 查出编程器的 USB ID（厂商:产品），"
                        "在 /etc/udev/rules.d/71-avrpilot-local.rules 为这个 ID 加入带 "
                        "TAG+=\"uaccess\" 的规则，"
                        "然后重新插上编程器"));
    }
    const auto id = [&](int n) { return match.captured(n).toLower().rightJustified(4, u'0'); };
    const QString rule = QStringLiteral(
                             "SUBSYSTEM==\"usb\", ATTR{idVendor}==\"%1\", ATTR{idProduct}==\"%2\", "
                             "TAG+=\"uaccess\"")
                             .arg(id(1), id(2));
    return Text(use, QT_TRANSLATE_NOOP(
                         "RunHints",
                         "没有打开 USB 编程器的权限：在 /etc/udev/rules.d/71-avrpilot-local.rules "
                         "加入规则 %1，然后重新插上编程器"))
        .arg(rule);
}

QString SerialHint(const QString& output, const HintContext& context, TextUse use) {
    static const QRegularExpression port(QStringLiteral("cannot open port (\\S+): ([^\\n]*)"));
    const QRegularExpressionMatch match = port.match(output);
    if (!match.hasMatch()) return {};
    const QString name = match.captured(1);
    const QString reason = match.captured(2).trimmed();
    if (context.onLinux && reason == QLatin1String("Permission denied")) {
        return Text(use, QT_TRANSLATE_NOOP("RunHints",
                                           "没有串口 %1 的权限：把用户加入 dialout 组"
                                           "（sudo usermod -aG dialout $USER），然后重新登录"))
            .arg(name);
    }
    if (context.onLinux && reason == QLatin1String("No such file or directory"))
        return Text(use, QT_TRANSLATE_NOOP("RunHints", "串口 %1 不存在：请检查编程器端口和连接"))
            .arg(name);
    // Any other reason (a port another program holds, a device gone half-way) is the
    // system's own: shown as it is. avrdude.exe names the port in the device namespace
    // (\\.\COM9) and gives its reason in the system's language, for a missing port and a
    // port another program holds alike.
    QString shown = name;
    if (shown.startsWith(QLatin1String("\\\\.\\"))) shown.remove(0, 4);
    return Text(use, QT_TRANSLATE_NOOP(
                         "RunHints",
                         "无法打开串口 %1（%2）：请检查编程器端口和连接，并关闭占用它的程序"))
        .arg(shown, reason);
}

// What the output says of a signature that differs from the selected part's: the chip
// selected, the signature read and the catalogue's chips that have it. Nothing when no chip
// answered: a signature of all zeros or all ones is no other chip.
struct SignatureMismatch {
    QString wanted;
    QString signature;
    ChipLookup chips;
};
std::optional<SignatureMismatch> FindSignatureMismatch(const QString& output,
                                                       const HintContext& context) {
    static const QRegularExpression expected(QStringLiteral("expected signature for (\\S+) is"));
    const QString wanted = Capture(output, expected);
    if (wanted.isEmpty() || ShowsNoChipSignature(output)) return std::nullopt;
    static const QRegularExpression read(kSettledSignature.arg(QStringLiteral("[0-9a-fA-F]{6}")));
    const QString signature = QStringLiteral("0x") + Capture(output, read).toUpper();
    ChipLookup chips;
    if (context.chipsWithSignature) chips = context.chipsWithSignature(signature);
    return SignatureMismatch{wanted, signature, chips};
}

// "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P", and the kinds not searched.
QString MismatchText(const SignatureMismatch& mismatch, const QString& whatToDo,
                     const QString& whatToDoForKnown, TextUse use) {
    QString text = Text(use, QT_TRANSLATE_NOOP("RunHints", "芯片签名 %1 与所选的 %2 不符"))
                       .arg(mismatch.signature, mismatch.wanted);
    if (mismatch.chips.models.isEmpty())
        text += whatToDo;
    else
        text +=
            Text(use, QT_TRANSLATE_NOOP("RunHints", "，这是 %1"))
                .arg(mismatch.chips.models.join(Text(use, QT_TRANSLATE_NOOP("RunHints", "、")))) +
            whatToDoForKnown;
    if (const QString note = UnreadableKindsNote(mismatch.chips.unreadableKinds, use);
        !note.isEmpty())
        text += u'\n' + note;
    return text;
}

QString SignatureHint(const QString& output, const HintContext& context, TextUse use) {
    const std::optional<SignatureMismatch> mismatch = FindSignatureMismatch(output, context);
    if (!mismatch) return {};
    return MismatchText(*mismatch, Text(use, QT_TRANSLATE_NOOP("RunHints", "：请检查芯片型号")),
                        Text(use, QT_TRANSLATE_NOOP("RunHints", "：请选择该芯片型号")), use);
}

// avrdude 7.1: "avrdude ioerror() OS error: file X is not readable: reason", the name empty
// when the item named none.
QString UnreadableFileHint(const QString& output, TextUse use) {
    static const QRegularExpression unreadable(
        QStringLiteral("file (.*) is not readable: ([^\\n]*)"));
    const QRegularExpressionMatch match = unreadable.match(output);
    if (!match.hasMatch()) return {};
    const QString name = match.captured(1).trimmed();
    if (name.isEmpty())
        return Text(use, QT_TRANSLATE_NOOP("RunHints", "没有给出文件：请先载入或选择文件"));
    return Text(use, QT_TRANSLATE_NOOP("RunHints", "文件 %1 不能读取（%2）：请检查文件路径"))
        .arg(name, match.captured(2).trimmed());
}

QString VerifyHint(const QString& output, TextUse use) {
    if (!Has(output, "verification mismatch") && !Has(output, "verification error")) return {};
    static const QRegularExpression first(
        QStringLiteral("(?:at addr|page addr|at) (0x[0-9a-fA-F]+)"));
    const QString address = Capture(output, first);
    if (address.isEmpty())
        return Text(use, QT_TRANSLATE_NOOP("RunHints", "校验不一致：芯片内容与文件不同"));
    return Text(use, QT_TRANSLATE_NOOP("RunHints", "校验不一致：第一个不同的地址是 %1"))
        .arg(address);
}

}  // namespace

bool ShowsNoChipSignature(const QString& output) {
    static const QRegularExpression blank(kSettledSignature.arg(QStringLiteral("000000|ffffff")),
                                          QRegularExpression::CaseInsensitiveOption);
    return blank.match(output).hasMatch();
}

bool ShowsProgrammingModeFailure(const QString& output) {
    for (const char* text : kProgrammingModeFailures)
        if (Has(output, text)) return true;
    return ShowsNoChipSignature(output);
}

QString BlankCheckImageName() { return QStringLiteral("avrpilot-blank-check.hex"); }

bool ShowsBlankCheckFailure(const QString& output) {
    // avrdude names each file before it compares the chip with it and stops at the first item
    // that fails, so the last file named before the mismatch is the one that did not match.
    static const QString kVerifying = QStringLiteral("avrdude: verifying ");
    static const QString kFlash = QStringLiteral("flash memory against ");
    const qsizetype mismatch = output.lastIndexOf(QLatin1String("verification mismatch"));
    if (mismatch < 0) return false;
    const qsizetype named = output.lastIndexOf(kVerifying, mismatch);
    if (named < 0) return false;
    const qsizetype from = named + kVerifying.size() + kFlash.size();
    if (QStringView(output).mid(named + kVerifying.size(), kFlash.size()) != kFlash) return false;
    const qsizetype lineEnd = output.indexOf(u'\n', from);
    const QString path = output.mid(from, (lineEnd < 0 ? output.size() : lineEnd) - from).trimmed();
    const QString name = BlankCheckImageName();
    if (!path.endsWith(name) || path.size() == name.size()) return false;
    const QChar before = path[path.size() - name.size() - 1];
    return before == u'/' || before == u'\\';
}

std::optional<VerifyMismatchText> FirstVerifyMismatch(const QString& output) {
    static const QRegularExpression paged(
        QStringLiteral("verification mismatch at (\\w+) page addr 0x([0-9a-fA-F]+)"));
    static const QRegularExpression byte(
        QStringLiteral("!= input 0x[0-9a-fA-F]+ at addr 0x([0-9a-fA-F]+) \\(error\\)"));
    static const QRegularExpression named(QStringLiteral("verifying (\\w+) memory against "));
    const qsizetype warning = output.indexOf(QLatin1String("verification mismatch"));
    if (warning < 0) return std::nullopt;
    if (const QRegularExpressionMatch page = paged.match(output); page.hasMatch())
        return VerifyMismatchText{page.captured(1), page.captured(2).toLongLong(nullptr, 16)};
    const QRegularExpressionMatch first = byte.match(output, warning);
    if (!first.hasMatch()) return std::nullopt;
    QString memory;
    for (QRegularExpressionMatchIterator it = named.globalMatch(output.left(warning));
         it.hasNext();)
        memory = it.next().captured(1);
    if (memory.isEmpty()) return std::nullopt;
    return VerifyMismatchText{memory, first.captured(1).toLongLong(nullptr, 16)};
}

int RunLogNumber(const RunOutcome& outcome) {
    // The user ended it: whatever avrdude had printed by then is no outcome of its own.
    if (outcome.end == RunEnd::Cancelled) return kLogCancelled;
    // With -F (chip detection) avrdude goes on after a signature of no chip and exits 0.
    if (outcome.succeeded()) return ShowsNoChipSignature(outcome.output) ? kLogProgrammingModeFailed : kLogDone;
    if (outcome.started() && ShowsProgrammingModeFailure(outcome.output))
        return kLogProgrammingModeFailed;
    if (outcome.end == RunEnd::Exited && ShowsBlankCheckFailure(outcome.output))
        return kLogNotBlank;
    return kLogFailed;
}

QString OutcomeLine(const RunOutcome& outcome, TextUse use) {
    switch (outcome.end) {
        case RunEnd::Exited:
            if (outcome.exitCode == 0)
                return TextFor(use, "RunOutcome",
                               QT_TRANSLATE_NOOP("RunOutcome", "avrdude 已结束（退出码 0）"));
            return TextFor(use, "RunOutcome",
                           QT_TRANSLATE_NOOP("RunOutcome", "avrdude 失败（退出码 %1）"))
                .arg(outcome.exitCode);
        case RunEnd::Crashed:
            return TextFor(use, "RunOutcome",
                           QT_TRANSLATE_NOOP("RunOutcome", "avrdude 异常结束（被信号终止）"));
        case RunEnd::Cancelled:
            return TextFor(use, "RunOutcome", QT_TRANSLATE_NOOP("RunOutcome", "已取消"));
        case RunEnd::NotStarted:
            return TextFor(use, "RunOutcome", QT_TRANSLATE_NOOP("RunOutcome", "avrdude 无法启动"));
        case RunEnd::Refused:
            return outcome.problem.isEmpty()
                       ? TextFor(use, "RunOutcome", QT_TRANSLATE_NOOP("RunOutcome", "未运行"))
                       : TextFor(use, "RunOutcome", QT_TRANSLATE_NOOP("RunOutcome", "未运行：%1"))
                             .arg(outcome.problem);
        case RunEnd::StepFailed:
            return outcome.problem;
    }
    return {};
}

QString RunHint(const RunOutcome& outcome, const HintContext& context, TextUse use) {
    if (!outcome.started()) return {};
    const QString& output = outcome.output;
    if (outcome.succeeded() && !ShowsNoChipSignature(output)) return {};
    if (outcome.stalled) return StallHint(use);
    // Found and not opened: usbasp and usbtiny say "cannot open USB device", avrisp2 "cannot
    // open device" before it says it found none.
    if (Has(output, "cannot open USB device") || Has(output, "cannot open device: ") ||
        output.contains(QLatin1String("set up correct usb port permissions"), Qt::CaseInsensitive))
        return UsbPermissionHint(output, context, use);
    // usbasp, usbtiny and avrisp2 (libusb) each say it in their own words.
    static const QRegularExpression noUsbDevice(
        QStringLiteral("cannot find USB device|cannot find USBtiny device|no device found|"
                       "did not find any[^\\n]* USB device"));
    if (noUsbDevice.match(output).hasMatch())
        return Text(
            use, QT_TRANSLATE_NOOP("RunHints", "未找到 USB 编程器：请检查 USB 连接和编程器型号"));
    if (const QString serial = SerialHint(output, context, use); !serial.isEmpty()) return serial;
    if (const QString signature = SignatureHint(output, context, use); !signature.isEmpty())
        return signature;
    if (ShowsProgrammingModeFailure(output))
        return Text(use, QT_TRANSLATE_NOOP("RunHints",
                                           "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"));
    if (ShowsBlankCheckFailure(output))
        return Text(
            use,
            QT_TRANSLATE_NOOP(
                "RunHints",
                "芯片不空：FLASH 中已有数据，其后的各项均未执行；要覆盖旧内容请勾选“擦除芯片”"));
    if (const QString verify = VerifyHint(output, use); !verify.isEmpty()) return verify;
    if (const QString file = UnreadableFileHint(output, use); !file.isEmpty()) return file;
    if (Has(output, "programmer is not responding"))
        return Text(use,
                    QT_TRANSLATE_NOOP("RunHints", "编程器无应答：请检查编程器端口和编程器型号"));
    return {};
}

QString SignatureSkippedNote(const QString& output, const HintContext& context, TextUse use) {
    QString note =
        Text(use, QT_TRANSLATE_NOOP("RunHints",
                                    "未勾选“校验芯片ID码”：avrdude 带 -F 运行，没有核对芯片签名"));
    const std::optional<SignatureMismatch> mismatch = FindSignatureMismatch(output, context);
    if (!mismatch) return note;
    return note + Text(use, QT_TRANSLATE_NOOP("RunHints", "；")) +
           MismatchText(*mismatch, Text(use, QT_TRANSLATE_NOOP("RunHints", "，操作已照常进行")),
                        Text(use, QT_TRANSLATE_NOOP("RunHints", "，操作已照常进行")), use);
}

QString UnreadableKindsNote(const QStringList& kinds, TextUse use) {
    if (kinds.isEmpty()) return {};
    return Text(use,
                QT_TRANSLATE_NOOP("RunHints", "器件库中芯片种类“%1”的芯片表不能读取，未在其中查找"))
        .arg(kinds.join(Text(use, QT_TRANSLATE_NOOP("RunHints", "”、“"))));
}

bool IsNoAnswerLine(QStringView line) {
    return line.contains(QLatin1String("not responding")) ||
           line.contains(QLatin1String("timeout"), Qt::CaseInsensitive) ||
           line.contains(QLatin1String("not in sync"));
}

QString StallText(int silentSeconds, TextUse use) {
    return Text(use,
                QT_TRANSLATE_NOOP("RunHints",
                                  "avrdude 已有 %1 "
                                  "秒没有进展，可能已停止响应：编程器与电脑或芯片的连接可能已断开，"
                                  "或编程器已死机。请按“取消”结束本次操作，检查连接后再试。"))
        .arg(silentSeconds);
}

QString StallHint(TextUse use) {
    return Text(
        use, QT_TRANSLATE_NOOP(
                 "RunHints",
                 "avrdude 停止响应：请检查编程器与电脑、芯片的连接和电源，重新插上编程器后再试"));
}

bool ProgressMarks::Feed(const QString& piece) {
    static const QString kHeaderEnd = QStringLiteral("ing | ");
    static const QString kReading = QStringLiteral("Reading | ");
    static const QString kWriting = QStringLiteral("Writing | ");
    const int before = percent_;
    // The end of the last piece that may begin a header, then this piece.
    const QString text = recent_ + piece;
    qsizetype at = 0;
    while (at < text.size()) {
        if (inMarks_) {
            while (at < text.size() && text[at] == u'#') {
                ++at;
                ++marks_;
                ++advances_;
            }
            percent_ = std::min(100, 2 * marks_);
            if (at < text.size()) inMarks_ = false;
            continue;
        }
        const qsizetype end = text.indexOf(kHeaderEnd, at);
        if (end < 0) break;
        const qsizetype header = end + kHeaderEnd.size() - kReading.size();
        at = end + kHeaderEnd.size();
        if (header < 0) continue;
        const QStringView candidate = QStringView(text).mid(header, kReading.size());
        if (candidate != kReading && candidate != kWriting) continue;
        inMarks_ = true;
        phaseBegun_ = true;
        ++advances_;
        marks_ = 0;
        percent_ = 0;
    }
    // A header may begin in the last characters and end in the next piece.
    recent_ = inMarks_ ? QString() : text.mid(std::max(at, text.size() - (kReading.size() - 1)));
    return percent_ != before;
}

}  // namespace avrpilot
