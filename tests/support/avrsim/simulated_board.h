#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "chip.h"

namespace avrsim {

// The avrsim program run for one test: a simulated STK500 board with a chip on a
// pseudo-terminal. Ends the simulator when destroyed. The chip it starts with is chip 1; a
// test can take it out and put fresh chips (2, 3, ...) or earlier ones back in, and read the
// state of each.
class SimulatedBoard {
public:
    enum class Protocol { Stk500v1, Stk500v2 };

    struct Options {
        std::string chip = "m328p";
        std::optional<ChipState> initial;  // a factory-new chip when empty
        bool wrongSignature = false;
        bool silentTarget = false;  // the chip never enters programming mode
        long stopAfterBytes = -1;   // -1: always answer
        Protocol protocol = Protocol::Stk500v1;
        // What drives the chip when its fuses select an external clock or a crystal.
        double externalClockHz = 16e6;
        // The stk500v2 board's SCK duration before any -B: 2 is 115.2 kHz.
        int sckDuration = 2;
        // Every answer takes as long as its SPI transfer at the ISP clock.
        bool ispTiming = false;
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

    // Takes the chip out of the socket: the board still answers, the chip does not.
    bool removeChip();
    // Puts a factory-new chip into the socket and returns its number. setup holds lines of the
    // state file that the new chip starts with ("calibration 9a\n"); without a calibration
    // line every new chip gets bytes of its own.
    int insertNewChip(const std::string& setup = {});
    // Puts chip number back into the socket as it was when it was taken out.
    bool putBackChip(int number);
    // Chip number as the simulator last wrote it.
    std::optional<ChipState> chipState(int number) const;

    // avrdude's fixed part of a command line for this board: programmer, port and speed.
    QStringList avrdudeConnection() const;

private:
    // The socket file is read whenever avrdude asks for programming mode.
    bool writeSocket(const QByteArray& text);

    Options options_;
    QTemporaryDir dir_;
    QProcess process_;
    QString port_;
    int chips_ = 1;
};

}  // namespace avrsim
