#include "simulated_board.h"

#include <QFile>
#include <QSaveFile>
#include <QtTest/QTest>

namespace avrsim {

SimulatedBoard::SimulatedBoard(Options options) : options_(std::move(options)) {}

SimulatedBoard::~SimulatedBoard() { stop(); }

bool SimulatedBoard::start() {
    if (!dir_.isValid() || !writeSocket("chip 1\n")) return false;
    const bool v2 = options_.protocol == Protocol::Stk500v2;
    QStringList arguments{QStringLiteral("--chip"),
                          QString::fromStdString(options_.chip),
                          QStringLiteral("--protocol"),
                          v2 ? QStringLiteral("stk500v2") : QStringLiteral("stk500v1"),
                          QStringLiteral("--port-file"),
                          dir_.filePath(QStringLiteral("port")),
                          QStringLiteral("--state-out"),
                          dir_.filePath(QStringLiteral("state")),
                          QStringLiteral("--socket"),
                          dir_.filePath(QStringLiteral("socket")),
                          QStringLiteral("--external-clock"),
                          QString::number(options_.externalClockHz, 'f', 0),
                          QStringLiteral("--sck-duration"),
                          QString::number(options_.sckDuration),
                          QStringLiteral("--timeout"),
                          QStringLiteral("600")};
    if (options_.ispTiming) arguments << QStringLiteral("--isp-timing");
    if (options_.initial) {
        const QString in = dir_.filePath(QStringLiteral("initial"));
        if (!SaveState(*options_.initial, in.toStdString())) return false;
        arguments << QStringLiteral("--state-in") << in;
    }
    if (options_.wrongSignature) arguments << QStringLiteral("--wrong-signature");
    if (options_.silentTarget) arguments << QStringLiteral("--silent-target");
    if (options_.stopAfterBytes >= 0)
        arguments << QStringLiteral("--stop-after-bytes")
                  << QString::number(options_.stopAfterBytes);

    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(AVRSIM_PROGRAM), arguments);
    if (!process_.waitForStarted(5000)) return false;
    QFile portFile(dir_.filePath(QStringLiteral("port")));
    const bool published = QTest::qWaitFor(
        [&] { return portFile.exists() || process_.state() == QProcess::NotRunning; }, 5000);
    if (!published || !portFile.open(QIODevice::ReadOnly)) return false;
    port_ = QString::fromLocal8Bit(portFile.readAll()).trimmed();
    return !port_.isEmpty();
}

std::optional<ChipState> SimulatedBoard::state() const {
    return LoadState(dir_.filePath(QStringLiteral("state")).toStdString(), nullptr);
}

void SimulatedBoard::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool SimulatedBoard::removeChip() { return writeSocket("empty\n"); }

int SimulatedBoard::insertNewChip(const std::string& setup) {
    const int number = ++chips_;
    writeSocket("chip " + QByteArray::number(number) + '\n' + QByteArray::fromStdString(setup));
    return number;
}

bool SimulatedBoard::putBackChip(int number) {
    return writeSocket("chip " + QByteArray::number(number) + '\n');
}

std::optional<ChipState> SimulatedBoard::chipState(int number) const {
    return LoadState(dir_.filePath(QStringLiteral("state.%1").arg(number)).toStdString(), nullptr);
}

bool SimulatedBoard::writeSocket(const QByteArray& text) {
    // Replaced as a whole, so the simulator never reads half of it.
    QSaveFile socket(dir_.filePath(QStringLiteral("socket")));
    return socket.open(QIODevice::WriteOnly) && socket.write(text) == text.size() &&
           socket.commit();
}

QStringList SimulatedBoard::avrdudeConnection() const {
    // A pseudo-terminal ignores the line speed; stk500v1 needs no DTR/RTS handshake, which a
    // pseudo-terminal cannot do (avrdude's arduino programmer reports an ioctl error there).
    const bool v2 = options_.protocol == Protocol::Stk500v2;
    return {QStringLiteral("-c"), v2 ? QStringLiteral("stk500v2") : QStringLiteral("stk500v1"),
            QStringLiteral("-P"), port_,
            QStringLiteral("-b"), QStringLiteral("115200")};
}

}  // namespace avrsim
