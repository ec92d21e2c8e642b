// The edit menu on one stored object of the eight chooser kinds: what it
// offers, the clipboard of each kind, and what a paste puts in the store and
// on the wire.
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "library/ObjectSelect_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <functional>

namespace object_menus {

// The RT9's system-exclusive header, before the object-transfer marker.
const QByteArray Header = QByteArray::fromHex("f07d0a0200");

QByteArray image(const char* name, int size)
{
    QByteArray bytes(name);
    bytes.resize(20, '\0');
    while (bytes.size() < size)
        bytes.append(char((bytes.size() * 3) & 0x7F));
    return bytes;
}

// The prepare message that opens the store of an object, framed by hand:
// 5A 06 00, type and number in two 7-bit groups, the data size in three, the
// 18-byte name field, F7 (low group first).
QByteArray prepare(int type, int number, const QByteArray& stored)
{
    QByteArray m = Header + QByteArray::fromHex("5a0600");
    for (int v : {type, number})
        m.append(char(v & 0x7F)).append(char(v >> 7));
    const int size = int(stored.size()) - 20;
    m.append(char(size & 0x7F)).append(char((size >> 7) & 0x7F)).append(char(size >> 14));
    QByteArray name = stored.left(20);
    name.truncate(name.indexOf('\0') < 0 ? 18 : qMin<qsizetype>(18, name.indexOf('\0')));
    name.resize(18, '\0');
    return m + name + char(0xF7);
}

struct Kind {
    const char* name;
    int type;
    std::function<QByteArray&(int)> entry;
};

QByteArray& inStore(int type, int number) { return Declaration_Module::NQ4OBJ->EntryToWrite(type, number)->DATA; }

// The keyboard's own object under the number, as a reception leaves it: a
// paste over it asks the keyboard nothing.
void keyboardHolds(int type, int number, const QByteArray& image)
{
    inStore(type, number) = image;
    Declaration_Module::NQ4OBJ->MarkRead(type, number);
}

const std::vector<Kind> Kinds{
    {"intonation table", 103, [](int n) -> QByteArray& { return inStore(103, n); }},
    {"song", 112, [](int n) -> QByteArray& { return inStore(112, n); }},
    {"key map", 133, [](int n) -> QByteArray& { return inStore(133, n); }},
    {"FX chain", 156, [](int n) -> QByteArray& { return inStore(156, n); }},
    {"sample setting", 158, [](int n) -> QByteArray& { return inStore(158, n); }},
    {"shift pattern", 163, [](int n) -> QByteArray& { return inStore(163, n); }},
    {"velocity pattern", 164, [](int n) -> QByteArray& { return inStore(164, n); }},
    {"arpeggiator preset", 168, [](int n) -> QByteArray& { return inStore(168, n); }},
};

void clearClipboards()
{
    using namespace ObjectSelect_Module;
    Copy_PatInt.reset();
    Copy_Song.reset();
    Copy_KeyMap.reset();
    Copy_FXCR.reset();
    Copy_Sample.reset();
    Copy_PatShift.reset();
    Copy_PatVel.reset();
    Copy_Arp.reset();
}

class ObjectMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        clearClipboards();
    }
    void TearDown() override
    {
        clearClipboards();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // The menu on number of a kind, answered with the entry at `choice`;
    // the captions shown and the result.
    std::pair<QStringList, int> menu(int type, int number, int choice)
    {
        ScriptedMenu scripted(choice);
        const int result = ObjectSelect_Module::PopSubObjEdit(type, number, 10, 20);
        return {scripted.shown, result};
    }

    // A message from the keyboard, handed to the object-transfer engine as
    // the receive engine hands it.
    static void answer(const QByteArray& message)
    {
        QByteArray block = ReplyBlock::FromMessage(message);
        ObjectModule::I_O_I->Receive(block);
    }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
};

TEST_F(ObjectMenus, EachKindPastesTheImageAsCopiedFromItsOwnClipboard)
{
    const QByteArray alpha = image("Alpha", 130);
    const QByteArray beta = image("Beta", 140);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        keyboardHolds(kind.type, 5, alpha);
        keyboardHolds(kind.type, 9, beta);
        // The kinds copied before this one leave this kind's Paste disabled.
        EXPECT_EQ(menu(kind.type, 9, -1), std::make_pair(QStringList{"Copy Beta", "Paste ", "-", "Delete Beta"}, -1));
        EXPECT_EQ(menu(kind.type, 9, 1).second, -1) << "a disabled Paste cannot be chosen";
        EXPECT_EQ(menu(kind.type, 5, 0), std::make_pair(QStringList{"Copy Alpha", "Paste ", "-", "Delete Alpha"}, 1));
        // A later edit of the copied entry does not reach the clipboard (the
        // keyboard holds the edit too).
        kind.entry(5)[30] = char(0x55);
        Declaration_Module::NQ4OBJ->MarkRead(kind.type, 5);

        backend.clearSent();
        const auto [shown, result] = menu(kind.type, 9, 1);
        EXPECT_EQ(shown, (QStringList{"Copy Beta", "Paste Alpha", "-", "Delete Beta"}));
        EXPECT_EQ(result, 2);
        EXPECT_EQ(kind.entry(9), alpha) << "name included";
        if (kind.type == 158) {
            EXPECT_TRUE(backend.sent().isEmpty()) << "sample settings are never sent";
        } else {
            ASSERT_FALSE(backend.sent().isEmpty());
            EXPECT_EQ(backend.sent().front(), prepare(kind.type, 9, alpha));
        }
        // The clipboard stays: it pastes again, onto its own source too.
        backend.clearSent();
        EXPECT_EQ(menu(kind.type, 5, 1).second, 2);
        EXPECT_EQ(kind.entry(5), alpha);
        EXPECT_EQ(backend.sent().isEmpty(), kind.type == 158);
    }
}

TEST_F(ObjectMenus, AClipboardWithNothingToSendOffersNoPaste)
{
    struct Case {
        const char* name;
        int type;
        QByteArray copied; // the entry the clipboard object is copied from
        bool offered;
    };
    const std::vector<Case> cases{
        {"empty key map", 133, {}, false},
        {"empty FX chain", 156, {}, false},
        {"empty sample setting", 158, {}, false},
        {"song known by its name alone", 112, image("Named", 100), false},
        {"song with data", 112, image("Full", 101), true},
        {"short key map", 133, QByteArray("K", 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray target = image("Keep", 150);
        keyboardHolds(c.type, 3, c.copied);
        keyboardHolds(c.type, 4, target);
        menu(c.type, 3, 0);
        backend.clearSent();
        const auto [shown, result] = menu(c.type, 4, 1);
        EXPECT_EQ(shown.size(), 4) << shown.join(QLatin1Char('|')).toStdString();
        // Not offered: "Paste " alone, disabled, which the menu cannot choose.
        EXPECT_EQ(result, c.offered ? 2 : -1);
        if (!c.offered) {
            EXPECT_EQ(shown.value(1), "Paste ");
            EXPECT_EQ(inStore(c.type, 4), target);
            EXPECT_TRUE(backend.sent().isEmpty());
        }
    }
    // An image shorter than a name field has no name: the prefixes alone.
    EXPECT_EQ(menu(133, 3, -1).first, (QStringList{"Copy ", "Paste ", "-", "Delete "}));
}

TEST_F(ObjectMenus, NoMenuWithoutAnObjectNumberTheKindHolds)
{
    const std::vector<std::pair<int, int>> asks{{133, 0}, {133, -4}, {168, 0}, {133, 9000}, {168, 5121}, {170, 5}, {138, 5}};
    for (const auto& [type, number] : asks) {
        const auto [shown, result] = menu(type, number, 0);
        EXPECT_EQ(result, -1) << type << " #" << number;
        EXPECT_TRUE(shown.isEmpty()) << type << " #" << number;
    }
}

TEST_F(ObjectMenus, DeleteAsksAndEmptiesTheEntryOnlyWhenTheKeyboardAcceptsIt)
{
    // Below Copy, the (disabled) Paste and the separator.
    constexpr int DeleteRow = 3;
    keyboardHolds(133, 7, image("Warm Pad", 60));
    dialogs.answers = {Dialogs::Cancel};
    EXPECT_EQ(menu(133, 7, DeleteRow).second, 3) << "a declined question still returns Delete";
    EXPECT_EQ(dialogs.asked, QStringList{"Delete KeyMap: 0007   Warm Pad?"});
    EXPECT_TRUE(backend.sent().isEmpty());

    dialogs.answers = {Dialogs::Yes};
    EXPECT_EQ(menu(133, 7, DeleteRow).second, 3);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("5a0700050107" "00f7")});
    EXPECT_EQ(inStore(133, 7), image("Warm Pad", 60)) << "not before the keyboard answers";

    // Refused as being edited: kept, and the user is told once.
    answer(Header + QByteArray::fromHex("5a030009050107" "00f7"));
    EXPECT_EQ(inStore(133, 7), image("Warm Pad", 60));
    EXPECT_EQ(dialogs.messages, QStringList{"The keyboard did not delete KeyMap: 0007   Warm Pad (it is being edited on the keyboard)."});

    dialogs.answers = {Dialogs::Yes};
    menu(133, 7, DeleteRow);
    answer(Header + QByteArray::fromHex("5a030004050107" "00f7")); // "object not found": gone
    EXPECT_TRUE(inStore(133, 7).isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace object_menus
