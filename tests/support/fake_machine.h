#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "shell/machine.h"

namespace avrpilot::test {

// A machine whose serial ports, USB devices and avrdude listings the test decides. By default
// it has no port, no device and no avrdude that answers a listing, so the lists hold the
// catalogue's entries alone. With `system` set it asks that machine first and adds its own
// ports and devices after the ones found there. Every question is recorded.
class FakeMachine : public Machine {
public:
    std::vector<SerialPortFound> SerialPorts() override;
    std::vector<UsbDeviceFound> UsbDevices() override;
    std::optional<QByteArray> AvrdudeListing(const QString& program,
                                             const QStringList& arguments) override;

    // Answers the listing asked for with these arguments ("-c */St" for {"-c", "*/St"}).
    void answerListing(const QString& arguments, const QByteArray& output) {
        listings[arguments] = output;
    }
    // The real avrdude 7.1's listings, as kept in tests/run/listings.
    void answerAsAvrdude71();

    std::vector<SerialPortFound> serialPorts;
    std::vector<UsbDeviceFound> usbDevices;
    std::map<QString, QByteArray> listings;
    std::vector<QStringList> listingsAsked;
    int serialPortQuestions = 0;
    int usbQuestions = 0;
    Machine* system = nullptr;
};

// A file of tests/run/listings.
QByteArray AvrdudeListingFixture(const char* name);

}  // namespace avrpilot::test
