// Any programmer on any port, with the real avrdude: a port only the machine knows of, the ISP
// clock of a serial programmer, and a command avrdude takes for every programmer it has.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "board_window_test.h"
#include "e2e_support.h"
#include "run/avrdude_programmers.h"
#include "run/command_line.h"
#include "shell/system_machine.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::SimulatedBoard;
using test::control;

// The program on the bundled catalogue with the real avrdude in its run folder.
class PortsOnSimulatedBoard : public BundledCatalogBoardTest {
protected:
    MainWindow& open(const QString& chipModel) {
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
        pick("器件种类组合框", QStringLiteral("ATmega"));
        pick("器件型号组合框", chipModel);
        return *window;
    }
    QComboBox& box(const char* name) {
        return *control<QComboBox>(*window, QString::fromUtf8(name));
    }
    QStringList entries(const char* name) { return test::Entries(*window, name); }
    void loadFlash(const QString& image) {
        services.chooseFile(image);
        control<QAbstractButton>(*window, QStringLiteral("载入FALSH按钮"))->click();
    }
};

TEST_F(PortsOnSimulatedBoard, APortOnlyTheMachineKnowsIsOfferedAndARunThroughItProgramsTheBoard) {
    ASSERT_TRUE(startBoard({.chip = "m328p", .initial = {}}));
    // The board's pseudo-terminal as the system would report an adapter.
    services.fakeMachine.serialPorts = {{board->port(), {}, QStringLiteral("avrsim STK500"), {}}};
    const QByteArray catalogue = folder.read(QStringLiteral("data/catalog.db"));
    open(QStringLiteral("ATmega328P"));
    pick("编程器型号组合框", QStringLiteral("stk500v1"));
    // The catalogue's ten come first, then whatever the system has, the board among them.
    const QStringList ports = entries("编程器端口组合框");
    EXPECT_EQ(ports.first(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(ports.at(9), QStringLiteral("/dev/ttyS1"));
    const int boardAt = int(ports.indexOf(board->port()));
    ASSERT_GE(boardAt, 10) << ports.join(' ').toStdString();
    EXPECT_EQ(box("编程器端口组合框").model()->index(boardAt, 1).data().toString(),
              QStringLiteral("avrsim STK500"));
    pick("编程器端口组合框", board->port());

    const QString image = Firmware(QStringLiteral("blink"), QStringLiteral("m328p"), "hex");
    loadFlash(image);
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(commandLineText().contains(
        QStringLiteral(" -P %1 -c stk500v1 -b 19200 -v  -U ").arg(board->port())))
        << commandLineText().toStdString();
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
    EXPECT_EQ(folder.read(QStringLiteral("data/catalog.db")), catalogue);
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
}

TEST_F(PortsOnSimulatedBoard, Stk500v2SendsTheIspClockPickedAndTakesAPortTypedIn) {
    ASSERT_TRUE(startBoard(
        {.chip = "m328p", .initial = {}, .protocol = SimulatedBoard::Protocol::Stk500v2}));
    open(QStringLiteral("ATmega328P"));
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(window->session().programmer().speedOption, QStringLiteral("-B"));
    QLineEdit& port = *box("编程器端口组合框").lineEdit();
    port.selectAll();
    QTest::keyClicks(&port, board->port());
    QTest::keyClick(&port, Qt::Key_Return);
    pick("编程器速度组合框", QStringLiteral("32kHz"));

    loadFlash(Firmware(QStringLiteral("blink"), QStringLiteral("m328p"), "hex"));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(commandLineText().contains(
        QStringLiteral(" -P %1 -c stk500v2 -B 32kHz -b 115200 -v ").arg(board->port())))
        << commandLineText().toStdString();
    // avrdude sets the board's SCK duration from -B and reads it back: 31.2 kHz, 32 us, where
    // the board's own 115.2 kHz would show 8.7 us.
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("Setting bit clk period        : 31.2")))
        << shownOutput().toStdString();
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("SCK period      : 32.0 us")));
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);

    // The typed port comes back after a restart.
    window.reset();
    open(QStringLiteral("ATmega328P"));
    EXPECT_EQ(window->session().programmer().name, QStringLiteral("stk500v2"));
    EXPECT_EQ(window->session().programmer().port, board->port());
    EXPECT_EQ(box("编程器端口组合框").currentText(), board->port());
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
}

// Ports that never exist, so no run reaches hardware or waits for it.
const QString kAbsentSerial = QStringLiteral("/dev/avrpilot-no-such-port");
const QString kAbsentUsb = QStringLiteral("usb:avrpilot-no-such-serial");

TEST_F(PortsOnSimulatedBoard, EveryProgrammerOfTheInstalledAvrdudeIsOfferedWithACommandItTakes) {
    const std::optional<QByteArray> names =
        system.AvrdudeListing(Avrdude(), {QStringLiteral("-c"), QStringLiteral("?")});
    ASSERT_TRUE(names);
    const AvrdudeProgrammers installed = ParseProgrammerNames(*names);
    ASSERT_GT(installed.size(), 100u);
    open(QStringLiteral("ATmega8"));
    for (const AvrdudeProgrammer& p : installed)
        EXPECT_GE(box("编程器型号组合框").findText(p.id), 0) << p.id.toStdString();

    // Each programmer's first clock or baud entry, as a pick leaves the command.
    struct Case {
        QString programmer;
        QStringList arguments;
    };
    std::vector<Case> cases;
    for (int i = 0; i < box("编程器型号组合框").count(); ++i) {
        const QString name = box("编程器型号组合框").itemText(i);
        pick("编程器型号组合框", name);
        CommandValues values = CommandValuesOf(window->session());
        values.portName =
            values.portName.startsWith(QLatin1String("usb")) ? kAbsentUsb : kAbsentSerial;
        if (box("编程器速度组合框").count() > 0)
            values.speedText = box("编程器速度组合框").itemText(0);
        if (!values.baudText.isEmpty()) values.baudText = box("编程器波特率组合框").itemText(0);
        EXPECT_EQ(CommandValuesProblem(values), QString()) << name.toStdString();
        cases.push_back({name, ComposeCommand(values, ResetPart()).arguments});
    }
    EXPECT_EQ(cases.size(), installed.size());
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();

    // Run a batch at a time; a usage error shows at once, so a run that has not ended within
    // a few seconds (wiring waits on a port it could not open) has taken its arguments.
    constexpr size_t kBatch = 16;
    for (size_t first = 0; first < cases.size(); first += kBatch) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (size_t i = first; i < std::min(cases.size(), first + kBatch); ++i) {
            auto run = std::make_unique<QProcess>();
            run->setProcessChannelMode(QProcess::MergedChannels);
            run->start(Avrdude(), cases[i].arguments);
            runs.push_back(std::move(run));
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            QProcess& run = *runs[i];
            const Case& c = cases[first + i];
            if (!run.waitForFinished(5000)) {
                run.kill();
                run.waitForFinished();
            }
            const QString output = QString::fromLocal8Bit(run.readAll());
            EXPECT_FALSE(output.contains(QRegularExpression(
                QStringLiteral("Usage:|invalid bit clock|invalid baud|requires an argument|"
                               "cannot find programmer id"))))
                << c.programmer.toStdString() << ": " << c.arguments.join(' ').toStdString() << "\n"
                << output.toStdString();
        }
    }
}

}  // namespace
}  // namespace avrpilot::e2e
