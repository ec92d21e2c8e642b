#pragma once

#include <QWidget>

class NoteIndClass;
class ZoneKeyClass;
class ZoneVelClass;

// The zone page of the multi editor. So far it holds the current zone's key
// and velocity ranges, a click on either opening its capture window, and the
// note indicator above the key range.
class SetupZoneCon : public QWidget {
    Q_OBJECT
public:
    explicit SetupZoneCon(QWidget* parent = nullptr);
    ~SetupZoneCon() override;

    ZoneKeyClass* ZoneKey = nullptr;
    ZoneVelClass* VelZone = nullptr;
    // Received notes of every channel, while the multi editor follows notes.
    NoteIndClass* NoteInd = nullptr;

private:
    void ZoneKey_Click();
    void VelZone_Click();
};
