#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/CommandModule.h"
#include "device/DumpReq_Module.h"
#include "device/EditBuffers.h"
#include "device/Master_Module.h"
#include "library/ProgPropView.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/EditFollowers.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "program/MixerPView.h"
#include "program/ProgramInfoWindow.h"

namespace NQ4_Program_Setup_Module {

namespace {

constexpr int Channels = 16;

bool validChannel(int channel) { return channel >= 0 && channel < Channels; }

// The store's program under number, or null where the store holds none: the
// master's volume and pan block carries any 16-bit number, and a number
// past the store is shown as an empty program, never looked up.
const ObjProgramClass* storedProgram(int number)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    return store ? store->Program.find(number) : nullptr;
}

QString categoryName(const QStringList& names, int number) { return names.value(number); }

// The program display's four captions: the first given, the category names,
// and "-DW6-" or the layer count.
QStringList captionsOf(const QString& first, int main, int sub, bool organ, int layers)
{
    QStringList captions(4);
    captions[0] = first;
    captions[1] = categoryName(Program_Banks_Module::CategoryPrg_M, main);
    if (main >= 0 && main < Program_Banks_Module::CategoryPrg_S.size())
        captions[2] = categoryName(Program_Banks_Module::CategoryPrg_S[main], sub);
    captions[3] = organ ? QStringLiteral("-DW6-") : QStringLiteral("Layers: ") + QString::number(layers);
    return captions;
}

// The program the channel plays as a copy of its own, not the store's under
// its number (EditBuffers::OwnCopy); null where it plays the store's.
const NQ4ProgClass* ownCopy(int channel)
{
    if (!EditBuffers::OwnCopy(channel))
        return nullptr;
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    return edited && edited->HoldsName() ? edited : nullptr;
}

// What the program display shows of what channel plays under program.
struct Display {
    QStringList captions;
    int main = 0;
    int sub = 0;
    QString name;
};
Display displayOf(int channel, int program)
{
    if (const NQ4ProgClass* copy = ownCopy(channel))
        return {captionsOf(BANKNOPROGNO(program) + ChannelProgramName(channel, program), copy->ProgramCatM,
                           copy->ProgramCatS, copy->DW6on, copy->ProgramLayerNo),
                copy->ProgramCatM, copy->ProgramCatS, QString::fromLatin1(copy->ProgramName())};
    const ObjProgramClass* stored = storedProgram(program);
    return {ProgramCaptions(program), stored ? stored->CatM() : 0, stored ? stored->CatS() : 0,
            stored ? stored->DisplayName() : QString()};
}

// The program part of the caption of channel's button.
QString channelPlays(int channel, int number)
{
    const NQ4ProgClass* copy = ownCopy(channel);
    if (!copy)
        return ChannelProgramCaption(number);
    return BANKNOPROGNO(number) + ChannelProgramName(channel, number)
        + (copy->DW6on ? QStringLiteral("     -DW6-") : QString());
}

// The channel's button and the speaking front end's channel entry name the
// channel's program.
void captionChannel(int channel, int program)
{
    KMAINView::Slot.run(&KMAINView::Hooks::SetChannelCaption, channel, ChannelButtonCaption(channel, program));
    EditFollowers::NavigationTree.run(&EditFollowers::Hooks::ChannelProgramNamed, channel,
                                      channelPlays(channel, program));
}

// The program display shows what the channel plays under program, and an
// open properties window what the store holds there.
void showOnDisplay(int channel, int program)
{
    const Display shown = displayOf(channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions, shown.captions, shown.main, shown.sub);
    if (const ObjProgramClass* stored = storedProgram(program))
        ProgPropView::Follow.run(&ProgPropView::FollowHooks::ShowProgram, *stored, program);
}

} // namespace

void CategoryRT9MLoad() { Program_Banks_Module::FillCategoryNames(); }

void InitializeNQ4Class()
{
    using namespace Declaration_Module;
    NQ4Chain.clear();
    for (int i = 0; i <= 500; ++i)
        NQ4Chain.push_back(std::make_unique<FXChainClass>());
    NQ4OBJ = std::make_unique<NQ4Class>();
    for (int channel = 0; channel < Channels; ++channel) {
        Program_Banks_Module::NQ4EDIT[std::size_t(channel)] = std::make_unique<NQ4ProgClass>();
        CUR_Prg[std::size_t(channel)] = 1;
    }
    CUR_SetNo = 1;
    NQ4MASTER = std::make_unique<MasterClass>();
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    // Does nothing while the store is still empty, as it is here; kept so a
    // store filled before start-up ends brings its first multi along.
    if (const ObjMultiClass* first = NQ4OBJ->Multi.find(1))
        first->Bring_Multi_Obj();
    CategoryRT9MLoad();
}

QStringList ProgramCaptions(int number)
{
    const ObjProgramClass* program = storedProgram(number);
    return captionsOf(BANKNOPROGNO(number) + (program ? program->DisplayName() : QString()),
                      program ? program->CatM() : 0, program ? program->CatS() : 0, program && program->DW6on(),
                      program ? program->FUN_Layer_Count() : 0);
}

QString ChannelProgramCaption(int number)
{
    const ObjProgramClass* program = storedProgram(number);
    QString caption = BANKNOPROGNO(number) + (program ? program->DisplayName() : QString());
    if (program && program->DW6on())
        caption += QStringLiteral("     -DW6-");
    return caption;
}

QString ChannelProgramName(int channel, int number)
{
    if (const NQ4ProgClass* copy = ownCopy(channel))
        return QString::fromLatin1(copy->ProgramName()) + OwnCopyMark;
    const ObjProgramClass* stored = storedProgram(number);
    return stored ? stored->DisplayName() : QString();
}

QString ChannelButtonCaption(int channel, int number)
{
    return QStringLiteral("%1:  ").arg(channel + 1, 2, 10, QLatin1Char('0')) + channelPlays(channel, number);
}

void Select_Prg_Program(int channel, int program, bool spoken)
{
    using namespace Declaration_Module;
    if (program < 0 || !validChannel(channel))
        return;
    // The info window goes with the program it showed; its Close does
    // nothing while no window is open.
    ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Close);
    CUR_Prg[std::size_t(channel)] = program;

    const Display shown = displayOf(channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions, shown.captions, shown.main, shown.sub);
    captionChannel(channel, program);
    MixerPView::Slot.run(&MixerPView::Hooks::SetPrgChannel, channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SelectProgramRow, program);
    if (const ObjProgramClass* stored = storedProgram(program))
        ProgPropView::Follow.run(&ProgPropView::FollowHooks::ShowProgram, *stored, program);
    // The number and the name apart: run together ("1030Test Prog 1030")
    // the voice reads them as one word.
    if (spoken)
        Speech_Module::SpeakNow(QString::number(program) + QLatin1Char(' ') + shown.name);
}

void Select_Prg_Channel(int channel, bool spoken)
{
    using namespace Declaration_Module;
    if (!validChannel(channel))
        return;
    const int old = CUR_CHANNEL;
    CUR_CHANNEL = channel;
    // In multi and song mode the keyboard's channel follows the zones, not
    // the editor.
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
        Master_Module::COM_ChangeChannel(channel);
    if (channel == old)
        return;
    KMAINView::Slot.run(&KMAINView::Hooks::ShowChannel, channel, QStringLiteral("Channel: ") + QString::number(channel + 1));
    Select_Prg_Program(channel, CUR_Prg[std::size_t(channel)], spoken);
}

void Show_Stored_Program(int number)
{
    using namespace Declaration_Module;
    if (number < 0)
        return;
    for (int channel = 0; channel < Channels; ++channel) {
        if (CUR_Prg[std::size_t(channel)] == number)
            captionChannel(channel, number);
    }
    if (validChannel(CUR_CHANNEL) && CUR_Prg[std::size_t(CUR_CHANNEL)] == number)
        showOnDisplay(CUR_CHANNEL, number);
}

void Show_Channel_Program(int channel, int number)
{
    if (number < 0 || !validChannel(channel))
        return;
    if (channel == Declaration_Module::CUR_CHANNEL)
        showOnDisplay(channel, number);
    captionChannel(channel, number);
}

void Show_Edited_Program(int channel)
{
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    if (!validChannel(channel) || !edited)
        return;
    const int number = Declaration_Module::CUR_Prg[std::size_t(channel)];
    // Decided anew each time the edited program is shown: what the editor
    // showed of a channel before the keyboard's block came (a program chosen
    // on the keyboard itself) is put right by the block.
    if (edited->HoldsName()) {
        const ObjProgramClass* stored = storedProgram(number);
        const QString storedName = stored ? stored->DisplayName() : QString();
        EditBuffers::PlaysOwnCopy(channel, QString::fromLatin1(edited->ProgramName()) != storedName);
    }
    Show_Channel_Program(channel, number);
}

void Play_Stored_Multi(int number)
{
    using namespace Declaration_Module;
    if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::MultiMode || number < 1 || number != CUR_SetNo)
        return;
    const ObjMultiClass* stored = NQ4OBJ ? NQ4OBJ->Multi.find(number) : nullptr;
    if (stored && !stored->IsEmpty()) {
        Master_Module::COM_ChangeSetup(number);
        stored->SetV_SetupSum();
        return;
    }
    // A multi the editor never received plays all the same: selected again,
    // the keyboard loads it with what its zones now play. The zone strip
    // shows the summary it then sends, and an edited multi the editor read
    // takes the keyboard's edit multi again, so that the multi display and
    // an open multi editor show it.
    Master_Module::COM_SelectSetup(number);
    if (const MultiClass* edited = Program_Banks_Module::NQ4SET.get(); edited && edited->read_ZONE_COUNT() > 0) {
        DumpReq_Module::ASK_SETUP_BASE(0);
        for (int zone = 0; zone < edited->read_ZONE_COUNT(); ++zone)
            DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    }
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
}

bool Show_Stored_Multi(int number)
{
    // The multi display and the multi editor name the edited multi, which
    // the keyboard plays and Write Multi stores under its number: it goes by
    // the name the number now holds, so that no view keeps a name the store
    // no longer has.
    const auto& store = Declaration_Module::NQ4OBJ;
    const ObjMultiClass* stored = store ? store->Multi.find(number) : nullptr;
    return Show_Edited_Multi(number, stored ? stored->DisplayName().toLatin1() : QByteArray());
}

bool Show_Edited_Multi(int number, const QByteArray& name)
{
    MultiClass* edited = Program_Banks_Module::NQ4SET.get();
    if (number < 1 || number != Declaration_Module::CUR_SetNo || !edited)
        return false;
    const qsizetype zero = name.indexOf('\0');
    edited->pName = zero < 0 ? name : name.left(zero);
    edited->Display_Base();
    return true;
}

void Show_Channel_Programs()
{
    using namespace Declaration_Module;
    for (int channel = 0; channel < Channels; ++channel)
        captionChannel(channel, CUR_Prg[std::size_t(channel)]);
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode) {
        // The keyboard has told which program the channel plays, so the
        // first Edit Program edits that one instead of changing it to 1.
        CommandModule::Loaded_PN = true;
        Select_Prg_Program(CUR_CHANNEL, CUR_Prg[std::size_t(CUR_CHANNEL)]);
    }
}

} // namespace NQ4_Program_Setup_Module
