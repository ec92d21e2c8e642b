// The EQ and compressor pop-up shared by the multi and master EQ windows:
// what it offers, and what copy, paste and reset send to the keyboard and
// leave in the edited multi and the master. The EQ and compressor part of a
// packed effects block starts at packed byte 176, which is data byte 154.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/Setup_Menu_Module.h"
#include "support/ScriptedSeams.h"

namespace setup_eq_popup {

using Menu_Module::MenuItem;
using namespace Setup_Menu_Module;

constexpr int NewFX = 394, OldFX = 319;
constexpr int DataKept = 154;
constexpr int Multi = 11;

// A multi image of either layout whose effects section is a pattern of its
// own.
QByteArray multiWithFX(bool newLayout, int seed)
{
    QByteArray image = multi_image::multiImage("EQ", std::vector<multi_image::ZoneSpec>(4), newLayout);
    const int at = newLayout ? 68 : 50;
    const int length = newLayout ? NewFX : OldFX;
    image.replace(at, length, device_wire::pattern(length, seed));
    return image;
}

QByteArray multiFX(const MultiClass& multi) { return MIDI_codec_Module::Data_Unpack(multi.PackFX()); }

class SetupEQPopUp : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        fresh();
    }
    // Every object as at the start, nothing sent, said or copied.
    void fresh()
    {
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA = multiWithFX(true, 1);
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        Declaration_Module::NQ4MASTER->DAT_F = device_wire::pattern(NewFX, 2);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Copy_Module::Copy_SetEQ.clear();
        backend.clearSent();
        dialogs.messages.clear();
    }
    void TearDown() override
    {
        Copy_Module::Copy_SetEQ.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::NQ4MASTER.reset();
        Program_Banks_Module::NQ4SET.reset();
        KeyboardOutput::TearDown();
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }
    static MasterClass& master() { return *Declaration_Module::NQ4MASTER; }
    static void storeMulti128(const QByteArray& image) { Declaration_Module::NQ4OBJ->MultisToWrite()[128].DATA = image; }

    // The effects data of the object a kind names.
    static QByteArray fxOf(const QString& kind) { return kind == EQKindMulti ? multiFX(multi()) : master().DAT_F; }
    // The one message that gives the object of a kind the effects data.
    static QByteArray fxDump(const QString& kind, const QByteArray& data)
    {
        const int type = kind == EQKindMulti ? Multi : int(DumpType::Master);
        return device_wire::dumpReply(type, 0, 0, MultiPart::FX, 0, 1, MIDI_codec_Module::Data_Pack(data));
    }
    // The target's own effects settings with the source's EQ and compressor.
    static QByteArray spliced(const QByteArray& target, const QByteArray& source)
    {
        return target.left(DataKept) + source.mid(DataKept);
    }

    ScriptedDialogs dialogs;
};

TEST_F(SetupEQPopUp, OffersPasteOnlyWhileTheClipboardHoldsABlock)
{
    const QList<MenuItem> head{{QStringLiteral("Reset "), EQReset}, Menu_Module::Separator,
                               {QStringLiteral("Copy EQ + Comp "), EQCopy}};
    const QList<MenuItem> withoutPaste
        = head + QList<MenuItem>{MenuItem{QStringLiteral("Paste EQ + Comp"), EQPaste, false}};
    const QList<MenuItem> withPaste = head + QList<MenuItem>{MenuItem{QStringLiteral("Paste EQ + Comp"), EQPaste}};
    EXPECT_EQ(EQItems(), withoutPaste);

    // The disabled paste is chosen: nothing happens.
    AnsweringMenu menu;
    menu.code = EQPaste;
    PopUpEQ(EQKindMulti, 10, 20);
    EXPECT_EQ(menu.shown, withoutPaste);
    EXPECT_EQ(menu.at, QPoint(10, 20));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(Copy_Module::Copy_SetEQ.isEmpty());

    menu.code = EQCopy;
    PopUpEQ(EQKindMulti, 10, 20);
    EXPECT_EQ(Copy_Module::Copy_SetEQ, multi().PackFX());
    EXPECT_EQ(EQItems(), withPaste);
    EXPECT_TRUE(backend.sent().isEmpty()) << "a copy sends nothing";
}

TEST_F(SetupEQPopUp, PasteKeepsTheTargetsOwnSettingsAndTakesTheCopiedEQ)
{
    const struct {
        QString from, to;
    } cases[] = {
        {EQKindMulti, EQKindMaster},
        {EQKindMaster, EQKindMulti},
        {EQKindMulti, EQKindMulti},
        {EQKindMaster, EQKindMaster},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.from + QStringLiteral(" to ") + c.to).toStdString());
        fresh();
        const QByteArray source = fxOf(c.from);
        HandlerPopUpEQ(c.from, EQCopy);
        // The source changes after the copy: the clipboard keeps what was
        // copied.
        if (c.from == EQKindMulti)
            multi().Set_FX(device_wire::pattern(NewFX, 7));
        else
            master().DAT_F = device_wire::pattern(NewFX, 7);
        const QByteArray target = fxOf(c.to);

        HandlerPopUpEQ(c.to, EQPaste);
        const QByteArray expected = spliced(target, source);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{fxDump(c.to, expected)});
        EXPECT_EQ(fxOf(c.to), expected) << "the target took the block it sent";
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(SetupEQPopUp, ANewCopyReplacesTheClipboard)
{
    HandlerPopUpEQ(EQKindMulti, EQCopy);
    HandlerPopUpEQ(EQKindMaster, EQCopy);
    EXPECT_EQ(Copy_Module::Copy_SetEQ, master().PackFX());
}

TEST_F(SetupEQPopUp, ResetTakesTheEQOfStoredMulti128)
{
    storeMulti128(multiWithFX(true, 5));
    const QByteArray initial = device_wire::pattern(NewFX, 5);
    for (const QString& kind : {EQKindMulti, EQKindMaster}) {
        SCOPED_TRACE(kind.toStdString());
        const QByteArray target = fxOf(kind);
        backend.clearSent();
        HandlerPopUpEQ(kind, EQReset);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{fxDump(kind, spliced(target, initial))});
        EXPECT_EQ(fxOf(kind), spliced(target, initial));
    }
    EXPECT_TRUE(Copy_Module::Copy_SetEQ.isEmpty()) << "a reset leaves the clipboard";
}

// A block of the other layout has its EQ and compressor elsewhere and its
// own length: spliced in, it would give an effects dump of the wrong size.
TEST_F(SetupEQPopUp, RefusesASourceBlockOfAnotherLength)
{
    const struct {
        const char* name;
        bool editedNew;
        bool sourceNew;
        int code;
    } cases[] = {
        {"paste an old multi's EQ into a new one", true, false, EQPaste},
        {"paste a new multi's EQ into an old one", false, true, EQPaste},
        {"reset a new multi from an old multi 128", true, false, EQReset},
        {"reset an old multi from a new multi 128", false, true, EQReset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QByteArray source = multiWithFX(c.sourceNew, 3);
        if (c.code == EQPaste) {
            multi().DATA = source;
            HandlerPopUpEQ(EQKindMulti, EQCopy);
        } else {
            storeMulti128(source);
        }
        multi().DATA = multiWithFX(c.editedNew, 1);
        const QByteArray before = multi().DATA;

        HandlerPopUpEQ(EQKindMulti, c.code);
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_EQ(multi().DATA, before);
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

TEST_F(SetupEQPopUp, DoesNothingWithoutASourceOrForAnUnknownChoice)
{
    const QByteArray multiBefore = multi().DATA, masterBefore = master().DAT_F;
    // An empty clipboard and an empty multi 128.
    HandlerPopUpEQ(EQKindMulti, EQPaste);
    HandlerPopUpEQ(EQKindMaster, EQPaste);
    HandlerPopUpEQ(EQKindMulti, EQReset);
    HandlerPopUpEQ(EQKindMaster, EQReset);
    // Kinds and codes the menu does not know.
    HandlerPopUpEQ(QStringLiteral("pfx"), EQCopy);
    HandlerPopUpEQ(QString(), EQCopy);
    HandlerPopUpEQ(EQKindMulti, 0);
    HandlerPopUpEQ(EQKindMulti, 4);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(Copy_Module::Copy_SetEQ.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(multi().DATA, multiBefore);
    EXPECT_EQ(master().DAT_F, masterBefore);
}

} // namespace setup_eq_popup
