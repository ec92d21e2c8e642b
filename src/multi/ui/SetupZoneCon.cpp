#include "multi/ui/SetupZoneCon.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/VeloCatch.h"
#include "controls/ui/NoteIndClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneVelClass.h"
#include "midi/MidiFollowers.h"

SetupZoneCon::SetupZoneCon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SetupZoneCon"));
    ZoneKey = new ZoneKeyClass(this);
    ZoneKey->setObjectName(QStringLiteral("ZoneKey"));
    ZoneKey->setGeometry(10, 10, 336, 18);
    connect(ZoneKey, &ZoneKeyClass::Click, this, &SetupZoneCon::ZoneKey_Click);

    VelZone = new ZoneVelClass(this);
    VelZone->setObjectName(QStringLiteral("VelZone"));
    VelZone->setGeometry(130, 2, 55, 150);
    VelZone->SetCaption(QStringLiteral("Vel Zone"));
    connect(VelZone, &ZoneVelClass::Click, this, &SetupZoneCon::VelZone_Click);

    NoteInd = new NoteIndClass(this);
    NoteInd->setObjectName(QStringLiteral("NoteInd"));
    NoteInd->setGeometry(10, 4, 336, 6);
    MidiFollowers::MultiEditorNotes.install(this, NoteInd->Follower());
}

SetupZoneCon::~SetupZoneCon() { MidiFollowers::MultiEditorNotes.remove(this); }

void SetupZoneCon::ZoneKey_Click()
{
    NoteCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, ZoneKey->mValueL,
                                 ZoneKey->mValueR);
}

void SetupZoneCon::VelZone_Click()
{
    VeloCatch::instance().ShowMe(QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, VelZone->mValueB,
                                 VelZone->mValueT);
}
