#include "app/ui/VeloCatch.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ZoneVelClass.h"
#include "midi/MidiFollowers.h"
#include "multi/New_SetupModule.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"

#include <QLabel>

VeloCatch::VeloCatch()
    : CaptureWindow(QStringLiteral("VeloCatch"), 201, 167, QColor(45, 44, 38), Declaration_Module::VeloCatch_Win)
{
    VelZone = new ZoneVelClass(this);
    VelZone->setObjectName(QStringLiteral("VelZone"));
    VelZone->setGeometry(5, 2, 55, 163);
    VelZone->SetCaption(QStringLiteral("Vel Zone"));
    // A drag sets the range OK applies, so what the window shows is what it
    // writes.
    connect(VelZone, &ZoneVelClass::ValueChangedT, this, &VeloCatch::VelZone_Dragged);
    connect(VelZone, &ZoneVelClass::ValueChangedB, this, &VeloCatch::VelZone_Dragged);

    StatUse = makeText(QStringLiteral("StatUse"), QStringLiteral("Use keyboard keys to set the note velocity zone range"),
                       QRect(67, 14, 124, 71));
    StatUse->setWordWrap(true);
    StatUse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StatV = makeText(QStringLiteral("StatV"), QStringLiteral("-"), QRect(67, 127, 56, 20));
    QPalette palette = StatV->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    StatV->setPalette(palette);
    placeButtons(139, 110, 136);
    // Played velocities arrive while the window is open (its flag is 1).
    bindView(MidiFollowers::VeloCatch, MidiFollowers::Hooks{[this](int velocity) { SetValue(velocity); }});
}

void VeloCatch::ShowMe(const QString& kind, int cIndex, int lIndex, int low, int high)
{
    ValueL = low;
    ValueH = high;
    openedL_ = low;
    openedH_ = high;
    TypeX = kind;
    CIndex = cIndex;
    LIndex = lIndex;
    VelZone->Set_VelZone(ValueL, ValueH);
    StatUse->setVisible(kind.compare(QLatin1String("Szone"), Qt::CaseInsensitive) != 0);
    present();
}

void VeloCatch::SetValue(int velocity)
{
    ValueN[INCR] = velocity;
    if (INCR == 0) {
        StatV->setText(QStringLiteral("Low ") + QString::number(velocity));
        ValueN[1] = ValueN[0];
    } else {
        // A second velocity below the first leaves the first alone: the ends
        // are never swapped.
        if (ValueN[1] < ValueN[0])
            ValueN[1] = ValueN[0];
        StatV->setText(QStringLiteral("Hi ") + QString::number(velocity));
    }
    INCR = 1 - INCR;
    ValueL = ValueN[0];
    ValueH = ValueN[1];
    VelZone->Set_VelZone(ValueL, ValueH);
}

void VeloCatch::VelZone_Dragged()
{
    ValueL = VelZone->ValueB();
    ValueH = VelZone->ValueT();
}

void VeloCatch::CloseMe()
{
    if (TypeX.compare(QLatin1String("Szone"), Qt::CaseInsensitive) != 0)
        return;
    auto& zone = New_SetupModule::MLT_ZONE;
    if (zone.size() <= std::size_t(New_SetupModule::VelocityHighId))
        return;
    // Through the zone table, as an edit on the zone page would: the edited
    // multi, the keyboard and the open views all take the new range.
    QvSVirPRGCont& low = zone[New_SetupModule::VelocityLowId];
    QvSVirPRGCont& high = zone[New_SetupModule::VelocityHighId];
    low.PutValue(0, LIndex, ValueL);
    high.PutValue(0, LIndex, ValueH);
    if (SetupWin* window = SetupWin::existing())
        window->ZonePanel->VelZone->Set_VelZone(low.StoredValue(0, LIndex, openedL_),
                                               high.StoredValue(0, LIndex, openedH_));
}
