#include "library/Paste_Module_Zone.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/NewMLTModule.h"
#include "multi/New_SetupModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace Paste_Module_Zone {

namespace {
constexpr int ShortestZone = 50;
// The zone's MIDI channel byte.
constexpr int ChannelByte = 3;

// The add's last two steps, each a tenth of a second after the one before:
// the keyboard takes the new zone first and the count that makes it play
// after it. The edit buffer is whole before the first pause, so whatever
// runs meanwhile (a click, a reply, a quit) finds the multi as it will stay.
constexpr int AddPauseMs = 100;

struct AddSteps {
    QPointer<QTimer> timer;
    int zone = -1;
    bool baseSent = false;
    std::function<void(int)> showZone;
};

AddSteps& addSteps()
{
    static AddSteps steps;
    return steps;
}

void nextAddStep()
{
    AddSteps& steps = addSteps();
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!steps.baseSent) {
        steps.baseSent = true;
        steps.timer->start();
        if (multi)
            Apply_Multi_Base(multi->read_ZONE_COUNT());
        return;
    }
    const int zone = std::exchange(steps.zone, -1);
    const std::function<void(int)> showZone = std::exchange(steps.showZone, {});
    // A removal or copy running now asks the keyboard for zones of its own;
    // a request for the new zone would cross its replies.
    if (showZone && zone > 0 && multi && zone < multi->read_ZONE_COUNT() && !NewMLTModule::RecMLT_ON)
        showZone(zone);
}

void startAddSteps(int zone, std::function<void(int)> showZone)
{
    AddSteps& steps = addSteps();
    if (!steps.timer) {
        steps.timer = new QTimer(QCoreApplication::instance());
        steps.timer->setObjectName(QStringLiteral("AddZoneSteps"));
        steps.timer->setSingleShot(true);
        steps.timer->setInterval(AddPauseMs);
        QObject::connect(steps.timer, &QTimer::timeout, [] { nextAddStep(); });
    }
    steps.zone = zone;
    steps.baseSent = false;
    steps.showZone = std::move(showZone);
    steps.timer->start();
}
} // namespace

bool Move_Zone(int target, const QByteArray& block)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || block.size() < ShortestZone)
        return false;
    // The zone goes where it is sent: the removal job pastes each zone into
    // the one before it, whichever zone the editor shows.
    if (!multi->Set_Zone(target, block))
        return false;
    multi->Send_Edit_SetupZone(target, 1);
    return true;
}

void Move_Zone_From(int target, int source)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (multi && Move_Zone(target, multi->EXPORT_ZONE(source)))
        multi->Copy_KeySwitchValues(source, target);
}

int Paste_Zone_Fun_One(int target, int, const QByteArray& block)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || block.size() < ShortestZone)
        return 0;
    multi->Calculate_Offsets();
    const int channel = multi->read_ZONE_Common_Channel(target);
    if (!Move_Zone(target, block))
        return 0;
    // The block brings the source zone's channel: the zone pasted over goes
    // on playing on its own, or two zones would share one channel. Both
    // entries are put as a user's edit, so each is stored and sent, and the
    // program assignment sends the bank and the number in the bank too.
    using namespace New_SetupModule;
    if (MLT_ZONE.size() <= std::size_t(ProgramAssignId))
        return 0;
    MLT_ZONE[std::size_t(ZoneChannelId)].PutValue(0, target, channel);
    if (multi)
        MLT_ZONE[std::size_t(ProgramAssignId)].PutValue(0, target, multi->read_ZONE_Common_Program(target));
    return 0;
}

int Add_Multi_Zone(QByteArray image, std::function<void(int zone)> showZone)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || image.size() < ShortestZone)
        return -1;
    if (!multi->RoomForAnotherZone())
        return -1;
    const int count = multi->read_ZONE_COUNT();
    image[ChannelByte] = char(multi->FindUnusedZoneChannel());
    // Grown on a copy: an image the multi cannot take leaves the edit buffer
    // and its zone count as they were.
    MultiClass grown = *multi;
    grown.write_ZONE_COUNT(count + 1);
    if (!grown.Set_Zone(count, image))
        return -1;
    *multi = std::move(grown);
    multi->Send_Edit_SetupZone(count, 1);
    startAddSteps(count, std::move(showZone));
    return count;
}

void Cancel_Add()
{
    AddSteps& steps = addSteps();
    if (steps.timer)
        steps.timer->stop();
    steps.zone = -1;
    steps.showZone = {};
}

bool Add_Pending()
{
    const AddSteps& steps = addSteps();
    return steps.timer && steps.timer->isActive();
}

void Apply_Multi_Base(int count)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi)
        return;
    multi->write_ZONE_COUNT(count);
    multi->Calculate_Offsets();
    multi->Send_Edit_SetupBase();
}

} // namespace Paste_Module_Zone
