#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "chip.h"

namespace avrsim {

// The avrsim program run for one test: a simulated STK500 board with a chip on a
// pseudo-terminal. Ends the simulator when destroyed.
class SimulatedBoard {
public:
    struct Options {
        std::string chip = "m328p";
        std::optional<ChipState> initial;  // a factory-new chip when empty
        bool wrongSignature = false;
        bool silentTarget = false;  // the chip never enters programming mode
        long stopAfterBytes = -1;   // -1: always answer
    };

    explicit SimulatedBoard(Options options);
    ~SimulatedBoard();
    SimulatedBoard(const SimulatedBoard&) = delete;
    SimulatedBoard& operator=(const SimulatedBoard&) = delete;

    // Starts the simulator and waits until its port is there; false when it did not come up.
    bool start();
    // The pseudo-terminal avrdude is pointed at with -P.
    QString port() const { return port_; }
    // The chip as the simulator last wrote it: after every programming session and at the end.
    std::optional<ChipState> state() const;
    // Ends the simulator, so that state() holds its final word.
    void stop();

    // avrdude's fixed part of a command line for this board: programmer, port and speed.
    QStringList avrdudeConnection() const;

private:
    Options options_;
    QTemporaryDir dir_;
    QProcess process_;
    QString port_;
};

}  // namespace avrsim
