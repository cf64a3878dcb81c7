#pragma once

#include <QString>
#include <map>

#include "catalog/catalog_db.h"
#include "catalog/programmer_setup.h"
#include "run/avrdude_programmers.h"
#include "shell/app_context.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace avrpilot {

// The programmer side of the selection beyond the catalogue: every programmer the installed
// avrdude knows after the catalogue's, the ports the machine has after the catalogue's, the
// ISP clock and the baud rate apart, the further options, and the port each programmer was
// last used with. What the user adds is kept in program.ini, never in the catalogue.
class ProgrammerLists {
public:
    struct Controls {
        QComboBox* programmer = nullptr;
        QComboBox* port = nullptr;  // editable: a port typed is taken as it stands
        QComboBox* speed = nullptr;
        QComboBox* baud = nullptr;    // editable; shown for a serial link beside an ISP clock
        QLabel* speedNote = nullptr;  // says when avrdude sets no ISP clock for the programmer
        QLineEdit* extraOptions = nullptr;
    };

    ProgrammerLists(const Controls& controls, AppContext& context, CatalogDb& catalog);

    void SetAvrdudeProgrammers(AvrdudeProgrammers programmers);
    const AvrdudeProgrammers& avrdudeProgrammers() const { return avrdude_; }

    // After the catalogue filled the programmer list: avrdude's programmers the catalogue
    // lacks follow, each with avrdude's description as its tip.
    void AppendAvrdudeProgrammers();

    // Fills the port, speed and baud lists for the programmer list's text, as one catalogue
    // step; the port is the one kept for that programmer, else the first entry. False when
    // the catalogue could not be opened (the program is ending).
    bool Load();

    // Start-up: the programmer stored by name, when the list offers it (its position alone
    // would point elsewhere once avrdude's list changes). Writes nothing.
    void SelectStoredProgrammer();
    // Start-up, after the stored positions: the port kept for the programmer, the baud rate
    // and the further options. Writes nothing.
    void RestoreStoredValues();

    // Connects the user's edits of the port, baud and option fields and the opening of the
    // port list; picks of the lists are the device selection's.
    void ConnectHandlers();

    // A programmer picked: its name is stored, and the baud rate starts again at its default.
    void OnProgrammerPicked();
    void OnPortPicked();
    void OnPortListOpening();
    void OnPortTyped(const QString& text);
    void OnPortEditingFinished();
    void OnBaudPicked();
    void OnBaudTyped(const QString& text);
    void OnBaudEditingFinished();
    void OnExtraOptionsTyped(const QString& text);
    void OnExtraOptionsEditingFinished();

    // The baud rate and the further options entered as the user types them and leaves the
    // field, with all that stores and says. EnterBaud is false when the programmer shows no
    // baud field.
    bool EnterBaud(const QString& baud);
    void EnterExtraOptions(const QString& options);

private:
    const AvrdudeProgrammer* Avrdude(const QString& name) const;
    bool IsAvrdudeOnly(int position) const;
    void ShowPorts(const std::vector<PortEntry>& entries);
    void ShowPortText(const QString& port);
    void ShowSpeedPlan(const SpeedPlan& plan);
    QString RememberedPort(const QString& programmer) const;
    void SetPort(const QString& port);
    void KeepPort();
    void SetSessionValue(QString ProgrammerChoice::*field, const QString& value);

    AppContext& context_;
    CatalogDb& catalog_;
    QComboBox& programmerBox_;
    QComboBox& portBox_;
    QComboBox& speedBox_;
    QComboBox* baudBox_;
    QLabel* speedNote_;
    QLineEdit* extraOptions_;
    AvrdudeProgrammers avrdude_;
    std::map<QString, size_t> avrdudeById_;
    int firstAvrdudeOnly_ = -1;  // the list position of the first programmer avrdude adds
    int avrdudeOnlyCount_ = 0;
    ProgrammerKnown known_;  // the programmer the lists were last loaded for
    bool baudShown_ = false;
    QStringList cataloguePorts_;  // its catalogue ports, for a refresh without the catalogue
    bool portsLoaded_ = false;    // a list that could not be read is left as it is
    QString checkedOptions_;      // the further options last reported on
};

}  // namespace avrpilot
