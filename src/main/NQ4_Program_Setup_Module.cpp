#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/CommandModule.h"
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


// The channel's button and the speaking front end's channel entry name the
// channel's program.
void captionChannel(int channel, int program)
{
    const QString caption = ChannelProgramCaption(program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetChannelCaption, channel, ChannelButtonCaption(channel, program));
    EditFollowers::NavigationTree.run(&EditFollowers::Hooks::ChannelProgramNamed, channel, caption);
}

// The program display and an open properties window show what the store
// holds under program.
void showOnDisplay(int program)
{
    const ObjProgramClass* stored = storedProgram(program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions, ProgramCaptions(program), stored ? stored->CatM() : 0,
                        stored ? stored->CatS() : 0);
    if (stored)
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
    if (ObjMultiClass* first = NQ4OBJ->Multi.find(1))
        first->Bring_Multi_Obj();
    CategoryRT9MLoad();
}

QStringList ProgramCaptions(int number)
{
    const ObjProgramClass* program = storedProgram(number);
    const int main = program ? program->CatM() : 0;
    const int sub = program ? program->CatS() : 0;
    const QString name = program ? program->DisplayName() : QString();
    QStringList captions(4);
    captions[0] = BANKNOPROGNO(number) + name;
    captions[1] = categoryName(Program_Banks_Module::CategoryPrg_M, main);
    if (main >= 0 && main < Program_Banks_Module::CategoryPrg_S.size())
        captions[2] = categoryName(Program_Banks_Module::CategoryPrg_S[main], sub);
    if (program && program->DW6on())
        captions[3] = QStringLiteral("-DW6-");
    else
        captions[3] = QStringLiteral("Layers: ") + QString::number(program ? program->FUN_Layer_Count() : 0);
    return captions;
}

QString ChannelProgramCaption(int number)
{
    const ObjProgramClass* program = storedProgram(number);
    QString caption = BANKNOPROGNO(number) + (program ? program->DisplayName() : QString());
    if (program && program->DW6on())
        caption += QStringLiteral("     -DW6-");
    return caption;
}

QString ChannelButtonCaption(int channel, int number)
{
    return QStringLiteral("%1:  ").arg(channel + 1, 2, 10, QLatin1Char('0')) + ChannelProgramCaption(number);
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

    const ObjProgramClass* stored = storedProgram(program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions, ProgramCaptions(program), stored ? stored->CatM() : 0,
                        stored ? stored->CatS() : 0);
    captionChannel(channel, program);
    MixerPView::Slot.run(&MixerPView::Hooks::SetPrgChannel, channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SelectProgramRow, program);
    if (stored)
        ProgPropView::Follow.run(&ProgPropView::FollowHooks::ShowProgram, *stored, program);
    if (spoken)
        Speech_Module::SpeakNow(QString::number(program) + (stored ? stored->DisplayName() : QString()));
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
        showOnDisplay(number);
}

void Play_Stored_Multi(int number)
{
    using namespace Declaration_Module;
    const ObjMultiClass* stored = NQ4OBJ ? NQ4OBJ->Multi.find(number) : nullptr;
    if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::MultiMode || number < 1 || number != CUR_SetNo || !stored
        || stored->IsEmpty())
        return;
    Master_Module::COM_ChangeSetup(number);
    stored->SetV_SetupSum();
}

bool Show_Stored_Multi(int number)
{
    using namespace Declaration_Module;
    MultiClass* edited = Program_Banks_Module::NQ4SET.get();
    if (number < 1 || number != CUR_SetNo || !edited)
        return false;
    // The multi display and the multi editor name the edited multi, which
    // the keyboard plays and Write Multi stores under its number: it goes by
    // the name the number now holds, so that no view keeps a name the store
    // no longer has.
    const ObjMultiClass* stored = NQ4OBJ ? NQ4OBJ->Multi.find(number) : nullptr;
    edited->pName = stored ? stored->DisplayName().toLatin1() : QByteArray();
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
