#pragma once

#include <QWidget>

class ZoneKeyClass;
class ZoneVelClass;

// The zone page of the multi editor. So far it holds the current zone's key
// and velocity ranges; a click on either opens its capture window.
class SetupZoneCon : public QWidget {
    Q_OBJECT
public:
    explicit SetupZoneCon(QWidget* parent = nullptr);

    ZoneKeyClass* ZoneKey = nullptr;
    ZoneVelClass* VelZone = nullptr;

private:
    void ZoneKey_Click();
    void VelZone_Click();
};
