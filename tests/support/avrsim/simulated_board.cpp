#include "simulated_board.h"

#include <QFile>
#include <QtTest/QTest>

namespace avrsim {

SimulatedBoard::SimulatedBoard(Options options) : options_(std::move(options)) {}

SimulatedBoard::~SimulatedBoard() { stop(); }

bool SimulatedBoard::start() {
    if (!dir_.isValid()) return false;
    QStringList arguments{QStringLiteral("--chip"),      QString::fromStdString(options_.chip),
                          QStringLiteral("--port-file"), dir_.filePath(QStringLiteral("port")),
                          QStringLiteral("--state-out"), dir_.filePath(QStringLiteral("state")),
                          QStringLiteral("--timeout"),   QStringLiteral("600")};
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

QStringList SimulatedBoard::avrdudeConnection() const {
    // A pseudo-terminal ignores the line speed; stk500v1 needs no DTR/RTS handshake, which a
    // pseudo-terminal cannot do (avrdude's arduino programmer reports an ioctl error there).
    return {QStringLiteral("-c"), QStringLiteral("stk500v1"), QStringLiteral("-P"), port_,
            QStringLiteral("-b"), QStringLiteral("115200")};
}

}  // namespace avrsim
