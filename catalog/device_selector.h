#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "catalog/catalog_db.h"
#include "run/avrdude_programmers.h"
#include "shell/app_context.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace avrpilot {

class ProgrammerLists;

// The six cascading lists of the main window (chip kind, manufacturer, model; programmer,
// port, speed): fills them from the catalogue, keeps every pick in program.ini as a list
// position and keeps the chip and programmer of the session in step with them.
class DeviceSelector {
public:
    // chipDataChanged runs whenever the chip's sizes may have changed, so the image slots can
    // show the new totals.
    // The six lists and the chip's signature box of the main window.
    struct Controls {
        QComboBox* chipKind = nullptr;
        QComboBox* manufacturer = nullptr;
        QComboBox* chipModel = nullptr;
        QComboBox* programmer = nullptr;
        QComboBox* port = nullptr;
        QComboBox* speed = nullptr;
        QLineEdit* chipId = nullptr;
        // Beside the programmer's lists; each may be missing.
        QComboBox* baud = nullptr;
        QLabel* speedNote = nullptr;
        QLineEdit* extraOptions = nullptr;
    };

    DeviceSelector(const Controls& controls, AppContext& context, CatalogDb& catalog,
                   std::function<void()> chipDataChanged);
    ~DeviceSelector();

    // The installed avrdude's programmers, offered after the catalogue's; before
    // RestoreSelection.
    void SetAvrdudeProgrammers(AvrdudeProgrammers programmers);
    ProgrammerLists& programmerLists() { return *programmerLists_; }

    // Start-up: rebuilds all six lists as a cascade and re-applies the stored positions.
    void RestoreSelection();
    // Connects the six handlers to the user's picks only.
    void ConnectHandlers();

    // Each loader returns false when the catalogue could not be opened: the program is ending
    // and the caller stops its step.
    bool LoadChipKinds();
    bool LoadManufacturers();
    bool LoadChipModels();
    bool LoadChipData();
    bool LoadProgrammers();
    bool LoadPortsAndSpeeds();

    // Moves the kind, manufacturer and model lists to the chip as the user's three picks
    // would, with all they store and load. False when a list does not offer the chip's entry
    // (the lists then stay where the last pick that could be made left them) or the program is
    // ending.
    bool PickChip(const CatalogChip& chip);
    // Whether the chip lists show the chip now.
    bool IsSelected(const CatalogChip& chip) const;
    // Move the programmer, port and speed lists to the entry of exactly that text as the
    // user's pick would, with all it stores and loads. False when the list offers no such
    // entry (the list stays as it was) or the program is ending.
    bool PickProgrammer(const QString& programmer);
    bool PickPort(const QString& port);
    bool PickSpeed(const QString& speed);

    void OnChipKindSelected(int position);
    void OnManufacturerSelected(int position);
    void OnChipModelSelected(int position);
    void OnProgrammerSelected(int position);
    void OnPortSelected(int position);
    void OnSpeedSelected(int position);

private:
    bool PickEntry(QComboBox& box, const QString& text, void (DeviceSelector::*handler)(int));
    bool FillList(ListRead read, const QStringList& args, QComboBox& box, int select);
    bool Unchanged(const QString& section, const QString& key, int position) const;
    void SelectStored(QComboBox& box, const QString& section, const QString& key,
                      const QString& defaultValue = {});
    void SetProgrammerValue(QString ProgrammerChoice::*field, const QString& value);

    AppContext& context_;
    CatalogDb& catalog_;
    std::function<void()> chipDataChanged_;
    QComboBox& chipKindBox_;
    QComboBox& manufacturerBox_;
    QComboBox& chipModelBox_;
    QComboBox& programmerBox_;
    QComboBox& portBox_;
    QComboBox& speedBox_;
    QLineEdit& chipIdBox_;
    std::unique_ptr<ProgrammerLists> programmerLists_;
};

}  // namespace avrpilot
