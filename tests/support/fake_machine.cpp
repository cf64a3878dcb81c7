/*
 * Answers questions about ports, devices and avrdude listings from the fields a test fills, and
 * notes each question before answering it, so a test can check how often something was asked too.
 */
#include "tests/support/fake_machine.h"

#include <gtest/gtest.h>

#include <QFile>

namespace avrpilot::test {

std::vector<SerialPortFound> FakeMachine::SerialPorts() {
    ++serialPortQuestions;
    std::vector<SerialPortFound> ports =
        system ? system->SerialPorts() : std::vector<SerialPortFound>{};
    ports.insert(ports.end(), serialPorts.begin(), serialPorts.end());
    return ports;
}

std::vector<UsbDeviceFound> FakeMachine::UsbDevices() {
    ++usbQuestions;
    std::vector<UsbDeviceFound> devices =
        system ? system->UsbDevices() : std::vector<UsbDeviceFound>{};
    devices.insert(devices.end(), usbDevices.begin(), usbDevices.end());
    return devices;
}

std::optional<QByteArray> FakeMachine::AvrdudeListing(const QString& program,
                                                      const QStringList& arguments) {
    listingsAsked.push_back(arguments);
    // The system's listing is returned as it is, even when it is nullopt; listings is not
    // consulted then.
    if (system) return system->AvrdudeListing(program, arguments);
    // The key is the arguments joined by single blanks, so {"-c", "?"} finds "-c ?"; program plays
    // no part in the match.
    const auto answer = listings.find(arguments.join(QLatin1Char(' ')));
    if (answer == listings.end()) return std::nullopt;
    return answer->second;
}

void FakeMachine::answerAsAvrdude71() {
    answerListing(QStringLiteral("-?"), AvrdudeListingFixture("usage.txt"));
    answerListing(QStringLiteral("-c */St"), AvrdudeListingFixture("programmer_properties.txt"));
    answerListing(QStringLiteral("-c ?"), AvrdudeListingFixture("programmer_names.txt"));
}

QByteArray AvrdudeListingFixture(const char* name) {
    QFile file(QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/run/listings/") + QLatin1String(name));
    // The failure does not end the function, so the caller then gets an empty array.
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no listing fixture " << name;
    return file.readAll();
}

}  // namespace avrpilot::test
