#include "multi/ui/SetupZoneCon.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/VeloCatch.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneVelClass.h"

SetupZoneCon::SetupZoneCon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SetupZoneCon"));
    ZoneKey = new ZoneKeyClass(this);
    ZoneKey->setObjectName(QStringLiteral("ZoneKey"));
    ZoneKey->setGeometry(10, 10, 110, 20);
    connect(ZoneKey, &ZoneKeyClass::clicked, this, &SetupZoneCon::ZoneKey_Click);

    VelZone = new ZoneVelClass(this);
    VelZone->setObjectName(QStringLiteral("VelZone"));
    VelZone->setGeometry(130, 2, 55, 163);
    VelZone->SetCaption(QStringLiteral("Vel Zone"));
    connect(VelZone, &ZoneVelClass::clicked, this, &SetupZoneCon::VelZone_Click);
}

void SetupZoneCon::ZoneKey_Click()
{
    NoteCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, ZoneKey->KeyL(),
                                 ZoneKey->KeyR());
}

void SetupZoneCon::VelZone_Click()
{
    VeloCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, VelZone->ValueB(),
                                 VelZone->ValueT());
}
