#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/AnswerWatch.h"
#include "device/CommandModule.h"
#include "device/DumpReq_Module.h"
#include "device/EditBuffers.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "library/ProgPropView.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_OSX_Module.h"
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

#include <array>
#include <utility>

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


// The channel's edited program, where its views name that rather than the
// store's program (marked); null where they name the store's.
const NQ4ProgClass* ownCopy(int channel)
{
    if (!Marked(channel))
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
    Display shown{ProgramCaptions(program), stored ? stored->CatM() : 0, stored ? stored->CatS() : 0,
                  stored ? stored->DisplayName() : QString()};
    if (Marked(channel))
        shown.captions[0] = BANKNOPROGNO(program) + ChannelProgramName(channel, program);
    return shown;
}

// The program part of the caption of channel's button.
QString channelPlays(int channel, int number)
{
    if (!Marked(channel))
        return ChannelProgramCaption(number);
    const NQ4ProgClass* copy = ownCopy(channel);
    const ObjProgramClass* stored = storedProgram(number);
    const bool organ = copy ? copy->DW6on : stored && stored->DW6on();
    return BANKNOPROGNO(number) + ChannelProgramName(channel, number)
        + (organ ? QStringLiteral("     -DW6-") : QString());
}

// What is said of the program channel plays under number: the number, then
// the name its views give it.
// The number and the name apart: run together ("1030Test Prog 1030") the
// voice reads them as one word.
QString spokenProgram(int channel, int number)
{
    return QString::number(number) + QLatin1Char(' ') + displayOf(channel, number).name;
}

// The channels whose edit buffer's block the editor asked for
// (Ask_Edited_Program): the blocks still owed, and the ask whose block is
// to be said once it comes (0: none). A later selection on the channel says
// its own program, so it drops what was to be said.
struct NameAsked {
    int owed = 0;
    int saying = 0;
};
std::array<NameAsked, Channels> namesAsked{};
int lastAsk = 0;

void sayNamed(int channel)
{
    NameAsked& asked = namesAsked[std::size_t(channel)];
    asked.saying = 0;
    if (channel == Declaration_Module::CUR_CHANNEL)
        Speech_Module::SpeakNow(spokenProgram(channel, Declaration_Module::CUR_Prg[std::size_t(channel)]));
}

// The channel's button and the speaking front end's channel entry name the
// channel's program.
void captionChannel(int channel, int program)
{
    KMAINView::Slot.run(&KMAINView::Hooks::SetChannelCaption, channel, ChannelButtonCaption(channel, program));
    MixerPView::Slot.run(&MixerPView::Hooks::SetPrgChannel, channel, program);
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

bool Marked(int channel) { return EditBuffers::OwnCopy(channel) || EditBuffers::Edited(channel); }

QString ChannelProgramName(int channel, int number)
{
    if (const NQ4ProgClass* copy = ownCopy(channel))
        return QString::fromLatin1(copy->ProgramName()) + OwnCopyMark;
    const ObjProgramClass* stored = storedProgram(number);
    return (stored ? stored->DisplayName() : QString()) + (Marked(channel) ? OwnCopyMark : QString());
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
    // Another number on the channel: the keyboard loaded its program into
    // the channel's buffer, which holds no copy of its own nor edits then.
    if (CUR_Prg[std::size_t(channel)] != program)
        EditBuffers::Loaded(channel);
    CUR_Prg[std::size_t(channel)] = program;
    namesAsked[std::size_t(channel)].saying = 0;

    const Display shown = displayOf(channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions, shown.captions, shown.main, shown.sub);
    captionChannel(channel, program);
    KMAINView::Slot.run(&KMAINView::Hooks::SelectProgramRow, program);
    if (const ObjProgramClass* stored = storedProgram(program))
        ProgPropView::Follow.run(&ProgPropView::FollowHooks::ShowProgram, *stored, program);
    if (spoken)
        Speech_Module::SpeakNow(spokenProgram(channel, program));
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

void Show_First_Edit(int channel)
{
    if (validChannel(channel))
        Show_Channel_Program(channel, Declaration_Module::CUR_Prg[std::size_t(channel)]);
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
        // What the channel plays is named by its edit buffer, which the
        // keyboard is asked for: the store's copy of the number may be the
        // factory set or a bank file's, or the keyboard's program edited on
        // the keyboard itself.
        const VolPanAnswers answers = std::exchange(NextVolPan, VolPanAnswers::Other);
        const bool connected = answers == VolPanAnswers::Connection;
        Select_Prg_Program(CUR_CHANNEL, CUR_Prg[std::size_t(CUR_CHANNEL)], !connected);
        if (answers != VolPanAnswers::Other)
            Ask_Edited_Program(CUR_CHANNEL, connected);
    }
}

bool Knows_What_Plays(int number)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    return store && store->Read(TransferType::Program, number);
}

void Ask_Edited_Program(int channel, bool spoken)
{
    if (!validChannel(channel))
        return;
    NameAsked& asked = namesAsked[std::size_t(channel)];
    ++asked.owed;
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    if (!spoken)
        return;
    const int ask = ++lastAsk;
    asked.saying = ask;
    // A keyboard that does not answer leaves the channel named as the
    // editor names it, and so it is said.
    AnswerWatch::IfUnanswered([channel, ask] { return namesAsked[std::size_t(channel)].saying == ask; },
                              [channel] {
                                  namesAsked[std::size_t(channel)].owed = 0;
                                  sayNamed(channel);
                              });
}

void Edited_Program_Received(int channel)
{
    if (!validChannel(channel))
        return;
    NameAsked& asked = namesAsked[std::size_t(channel)];
    if (asked.owed > 0)
        --asked.owed;
    // The last block asked for names what the channel plays now: an earlier
    // one may be of a program selected before.
    if (asked.owed == 0 && asked.saying != 0)
        sayNamed(channel);
}

void Loaded_By_Keyboard(int channel, int number)
{
    if (!validChannel(channel))
        return;
    EditBuffers::Loaded(channel);
    const bool known = Knows_What_Plays(number);
    // The editor's copy of the buffer follows, so that what it sends there
    // later (a rename's name goes in the whole common block) carries nothing
    // of the program played before. Where the store's copy of the number is
    // not the keyboard's own, the keyboard is asked for the buffer instead,
    // which names the channel, and its program said, by what it plays.
    if (const ObjProgramClass* stored = storedProgram(number); known && stored)
        stored->Bring_Program_Obj(channel, number);
    if (channel != Declaration_Module::CUR_CHANNEL) {
        Declaration_Module::CUR_Prg[std::size_t(channel)] = number;
        Show_Channel_Program(channel, number);
    } else {
        Select_Prg_Program(channel, number, known);
    }
    if (!known)
        Ask_Edited_Program(channel, channel == Declaration_Module::CUR_CHANNEL);
}

void Forget_Asked_Names()
{
    namesAsked.fill({});
    NextVolPan = VolPanAnswers::Other;
}

void Tell_Edits_Dropped(int channel, int number)
{
    QString told = QStringLiteral("The edits of Program %1 were not written").arg(number);
    if (channel != Declaration_Module::CUR_CHANNEL)
        told += QStringLiteral(" on channel %1").arg(channel + 1);
    // Heard each time it is told, the same drop told again included.
    PortWatch::ShowOnMainStatus(told);
    Speech_Module::SpeakNowAgain(told);
}

} // namespace NQ4_Program_Setup_Module
