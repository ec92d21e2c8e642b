// Renaming the edited programs, their layers, the edited multi and the stored
// objects: the editor's copy and the message that tells the keyboard.
#include "WriteFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/StoredObjectEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace WriteFixture;

// A stored program image: name, five version bytes, the 133-byte common
// block (main category at image byte 30) and room for a layer.
QByteArray categoryProgramImage(const char* name, int category)
{
    QByteArray image = field(name) + "NQ4\x04\x05";
    for (int i = 0; i < 133; ++i)
        image.append(char(i % 100));
    image[30] = char(category);
    return image + QByteArray(100, '\x11');
}

// A stored multi image: name, three bytes, the 27-byte base section, zones.
QByteArray namedMultiImage(const char* name)
{
    QByteArray image = field(name) + "abc";
    for (int i = 0; i < 27; ++i)
        image.append(char(40 + i));
    return image + QByteArray(60, '\x22');
}

bool everyByteBetweenF0AndF7IsSevenBit(const QByteArray& message)
{
    for (qsizetype i = 1; i + 1 < message.size(); ++i) {
        if (quint8(message[i]) > 0x7F)
            return false;
    }
    return true;
}

class WriteModuleNames : public Writing {};

TEST_F(WriteModuleNames, EditedProgramTakesTheStoreMessageFormOfTheName)
{
    const struct {
        const char* name;
        QByteArray given;
        QByteArray stored;
    } cases[] = {
        {"short", "Strings", field("Strings")},
        {"cut to sixteen", "ABCDEFGHIJKLMNOPQRST", field("ABCDEFGHIJKLMNOP")},
        {"a 20-byte rename field", field("Brass"), field("Brass")},
        {"empty", QByteArray(), QByteArray(20, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Module::Change_ProgNameEdit(6, c.given);
        EXPECT_EQ(Program_Banks_Module::NQ4EDIT[6]->PackCommon().left(20), c.stored);
    }
    // Channels that do not exist change nothing and do not fail.
    Write_Module::Change_ProgNameEdit(16, "X");
    Write_Module::Change_ProgNameEdit(-1, "X");
}

TEST_F(WriteModuleNames, EditedProgramChangesSendTheCommonBlockToTheChannelsEditBuffer)
{
    struct Case {
        const char* name;
        void (*change)();
        QByteArray name20;
        int main, sub;
    };
    const std::vector<Case> cases = {
        {"rename", [] { Write_Module::Change_ProgNameEdit(6, "Dark Pad With A Long Name"); },
         field("Dark Pad With A "), 0, 0},
        {"main category", [] { Write_Module::Change_ProgCatMEdit(6, 9); }, field("Dark Pad With A "), 9, 0},
        {"sub-category", [] { Write_Module::Change_ProgCatSEdit(6, 4); }, field("Dark Pad With A "), 9, 4},
    };
    // Installed as a reception installs it: the block and its values.
    edited(6).DAT_C = hex("0102030405000008090a");
    edited(6).SetCommonEXP();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        c.change();
        QByteArray common = hex("0102030405000008090a");
        common[5] = char(c.main);
        common[6] = char(c.sub);
        EXPECT_EQ(edited(6).DAT_C, common);
        EXPECT_EQ(sent(), QList<QByteArray>{Header + hex("02000006000001") + c.name20
                                           + MIDI_codec_Module::Data_Pack(common)});
    }
}

// The keyboard's answer to a block sent into stored object number of the
// dump type (source 32, part 0, index 0).
void keyboardAnswers(int type, int number, int status)
{
    NQ4_MIDI_Declarations_Module::FIFO->Receive(statusReply(type, number, 32, 0, 0, status));
}

// A stored program's and a stored multi's rename: the block that carries
// the name goes into its own number, and the editor's copy takes the name
// only once the keyboard has taken it; a refusal is told, and the copy
// keeps its name.
TEST_F(WriteModuleNames, AStoredRenameIsTheEditorsOnlyOnceTheKeyboardTookIt)
{
    auto& programs = Declaration_Module::NQ4OBJ->ProgramsToWrite();
    auto& multis = Declaration_Module::NQ4OBJ->MultisToWrite();
    // As received from the keyboard.
    programs[1025].DATA = categoryProgramImage("Old Organ", 3);
    multis[2000].DATA = namedMultiImage("Old Set");
    Declaration_Module::NQ4OBJ->MarkRead(TransferType::Program, 1025);
    Declaration_Module::NQ4OBJ->MarkRead(TransferType::Multi, 2000);
    const QByteArray organ = programs[1025].DATA;
    const QByteArray set = multis[2000].DATA;

    Write_Module::Change_ProgNameRom(1025, field("Jazz Organ"));
    Write_Module::Change_SetupNameRom(2000, field("Rock Set"));
    // 2000 = 15 * 128 + 80; 133 bytes pack to 152, 27 to 31.
    EXPECT_EQ(sent(), (QList<QByteArray>{Header + hex("02080120000001") + field("Jazz Organ")
                                             + MIDI_codec_Module::Data_Pack(organ.mid(25, 133)),
                                         Header + hex("0b0f5020000001") + field("Rock Set")
                                             + MIDI_codec_Module::Data_Pack(set.mid(23, 27))}));
    EXPECT_EQ(programs[1025].DATA, organ) << "nothing is the editor's before the keyboard's answer";
    EXPECT_EQ(multis[2000].DATA, set);

    keyboardAnswers(2, 1025, 0);
    keyboardAnswers(11, 2000, 0);
    EXPECT_EQ(programs[1025].DATA, field("Jazz Organ") + organ.mid(20));
    EXPECT_EQ(multis[2000].DATA, field("Rock Set") + set.mid(20));
    keyboardAnswers(2, 1025, 0);
    EXPECT_EQ(programs[1025].DATA, field("Jazz Organ") + organ.mid(20)) << "an answer owed to nothing";

    Write_Module::Change_ProgNameRom(1025, field("Refused"));
    keyboardAnswers(2, 1025, 8);
    EXPECT_EQ(programs[1025].DATA, field("Jazz Organ") + organ.mid(20));
    EXPECT_EQ(dialogs.messages, QStringList{"The keyboard did not rename Program 1025 (the keyboard's memory is "
                                            "full): it keeps its name \"Jazz Organ\"."});
}

// What cannot be renamed is told at once, and nothing is sent or changed: a
// number below 1, and a program or multi the editor never received whole.
// A number past the store does nothing.
TEST_F(WriteModuleNames, WhatCannotBeRenamedIsToldAndNothingIsSent)
{
    auto& store = *Declaration_Module::NQ4OBJ;
    store.ProgramsToWrite()[0].DATA = categoryProgramImage("Edit", 1);
    store.ProgramsToWrite()[9].DATA = QByteArray("An Old Long Name 123") + "BODY";
    store.MultisToWrite()[0].DATA = namedMultiImage("Edit");
    const auto images = [&store] {
        return QList<QByteArray>{store.Program[0].DATA, store.Program[9].DATA, store.Program[10].DATA,
                                 store.Multi[0].DATA, store.Multi[4].DATA};
    };
    const QList<QByteArray> before = images();
    const struct {
        const char* name;
        std::function<void()> rename;
        QString told;
    } cases[] = {
        {"program 0", [] { Write_Module::Change_ProgNameRom(0, "New"); }, "Cannot save object with ID# 0!"},
        {"multi 0", [] { Write_Module::Change_SetupNameRom(0, "New"); }, "Cannot save object with ID# 0!"},
        {"program -3", [] { Write_Module::Change_ProgNameRom(-3, "New"); }, "Cannot save object with ID# 0!"},
        {"a program without its common block", [] { Write_Module::Change_ProgNameRom(9, "Keys"); },
         "Program 9 was not renamed: the editor has not received it whole from the keyboard. Receive it (MIDI > "
         "Receive Data > Programs), then rename it."},
        {"a program never received", [] { Write_Module::Change_ProgNameRom(10, "Lead"); },
         "Program 10 was not renamed: the editor has not received it from the keyboard. Receive it (MIDI > "
         "Receive Data > Programs), then rename it."},
        {"a multi never received", [] { Write_Module::Change_SetupNameRom(4, "Nothing Here"); },
         "Multi 4 was not renamed: the editor has not received it from the keyboard. Receive it (MIDI > Receive "
         "Data > Multi), then rename it."},
        {"past the store", [] { Write_Module::Change_ProgNameRom(5121, "Beyond"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        c.rename();
        EXPECT_EQ(dialogs.messages, c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(images(), before);
    }
}

TEST_F(WriteModuleNames, StoredProgramCategoryChangeSendsTheWholeProgramOnlyWhenItHoldsData)
{
    auto& programs = Declaration_Module::NQ4OBJ->ProgramsToWrite();
    programs[12].DATA = categoryProgramImage("Bass", 2);
    // The keyboard's own program, as read: the change goes unasked.
    Declaration_Module::NQ4OBJ->MarkRead(TransferType::Program, 12);
    const std::shared_ptr<SpoolClass> previous = std::make_shared<SpoolClass>();
    Write_Module::SendSpool = previous;

    Write_Module::Change_ProgCatMRom(13, 7); // empty
    EXPECT_TRUE(programs[13].DATA.isEmpty());
    EXPECT_EQ(Write_Module::SendSpool, previous);
    EXPECT_EQ(previous->Count(), 0);

    Write_Module::Change_ProgCatMRom(12, 7);
    EXPECT_EQ(quint8(programs[12].DATA[30]), 7);
    // The whole program goes as stored object 12 through a new queue, started
    // with its first message; the rest follows the keyboard's replies.
    ASSERT_NE(Write_Module::SendSpool, previous);
    const SpoolClass& queue = *Write_Module::SendSpool;
    EXPECT_TRUE(queue.Running());
    EXPECT_EQ(queue.itemType.value(0), 138);
    EXPECT_EQ(queue.ItemDesc.last(), "Program: 0012 Bass");
    EXPECT_EQ(sent(), QList<QByteArray>{queue.Item.first()}) << "only the first message goes at once";
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
}

TEST_F(WriteModuleNames, LayerNameGoesIntoTheGivenChannelsLayerRecordAndToItsEditBuffer)
{
    Declaration_Module::CUR_CHANNEL = 0;
    // A received layer whose bytes its own values write back unchanged (the
    // pan mode and gain sign bytes and the block function codes in the
    // forms the writer gives them).
    QByteArray record(318, '\x05');
    record[220] = 0;
    record[222] = 0;
    for (int at : {163, 185, 229, 251})
        record[at] = 2;
    edited(5).LAY_X[3].SETLayer(5, 3, record);

    Write_Module::Change_ProgLayerNameEdit(5, 3, "A Very Long Layer Name Indeed");

    const QByteArray name = QByteArray("A Very Long Layer Name Indeed").left(20);
    record.replace(290, 20, name);
    EXPECT_EQ(edited(5).LAY_X[3].MLbL, record);
    EXPECT_EQ(edited(5).LayerName[3], name);
    EXPECT_EQ(edited(0).LAY_X[3].MLbL, QByteArray()) << "the current channel is not the one renamed";
    EXPECT_EQ(sent(), QList<QByteArray>{Header + hex("02000005010301") + MIDI_codec_Module::Data_Pack(record)});

    backend.clearSent();
    Write_Module::Change_ProgLayerNameEdit(5, 4, "Top");
    const QByteArray& grown = edited(5).LAY_X[4].MLbL;
    EXPECT_EQ(grown.size(), 318) << "a layer without a record gets a whole one";
    EXPECT_EQ(grown.mid(290, 20), field("Top"));
    EXPECT_EQ(sent(), QList<QByteArray>{Header + hex("02000005010401") + MIDI_codec_Module::Data_Pack(grown)});

    backend.clearSent();
    Write_Module::Change_ProgLayerNameEdit(5, 33, "Out"); // no such layer
    Write_Module::Change_ProgLayerNameEdit(5, -1, "Out");
    Write_Module::Change_ProgLayerNameEdit(16, 1, "Out");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(WriteModuleNames, EditedMultiKeepsTheTextAndItsBaseBlockCarriesTwentyBytes)
{
    MultiClass& multi = *Program_Banks_Module::NQ4SET;

    Write_Module::Change_SetupNameEdit("No Multi Image Yet");
    EXPECT_EQ(multi.pName, QByteArray("No Multi Image Yet"));
    EXPECT_TRUE(sent().isEmpty()) << "no base section to send";

    multi.DATA = namedMultiImage("Ignored");
    const QByteArray longName = "A Multi Name Of Twenty Five";
    Write_Module::Change_SetupNameEdit(longName);
    EXPECT_EQ(multi.pName, longName);
    Write_Module::Change_SetupNameEdit("Duo");

    const QByteArray base = MIDI_codec_Module::Data_Pack(multi.DATA.mid(23, 27));
    EXPECT_EQ(sent(), (QList<QByteArray>{Header + hex("0b000000000001") + longName.left(20) + base,
                                         Header + hex("0b000000000001") + field("Duo") + base}));
}

TEST_F(WriteModuleNames, NonAsciiNameBytesBecomeSpacesLocallyAndOnTheWire)
{
    const QByteArray cafe = "Caf\xC3\xA9 Piano";   // UTF-8 e-acute
    const QByteArray spaced = "Caf   Piano";        // each byte above 7F a space
    auto& store = *Declaration_Module::NQ4OBJ;
    store.ProgramsToWrite()[7].DATA = categoryProgramImage("P", 0);
    store.MultisToWrite()[7].DATA = namedMultiImage("M");
    store.MarkRead(TransferType::Program, 7);
    store.MarkRead(TransferType::Multi, 7);

    Write_Module::Change_ProgNameEdit(2, cafe);
    Write_Module::Change_ProgLayerNameEdit(2, 0, cafe);
    Write_Module::Change_SetupNameEdit(cafe);
    Write_Module::Change_ProgNameRom(7, cafe);
    Write_Module::Change_SetupNameRom(7, cafe);
    keyboardAnswers(2, 7, 0);
    keyboardAnswers(11, 7, 0);

    EXPECT_EQ(edited(2).PackCommon().left(20), filled(spaced, 20));
    EXPECT_EQ(edited(2).LAY_X[0].MLbL.mid(290, 20), filled(spaced, 20));
    EXPECT_EQ(store.Program[7].DATA.left(20), filled(spaced, 20));
    EXPECT_EQ(store.Multi[7].DATA.left(20), filled(spaced, 20));
    EXPECT_EQ(Program_Banks_Module::NQ4SET->pName, cafe) << "the edited multi keeps the text as given";
    ASSERT_EQ(sent().size(), 4); // the edited multi holds no image: no base block
    for (const QByteArray& message : sent()) {
        SCOPED_TRACE(message.toHex(' ').toStdString());
        EXPECT_TRUE(everyByteBetweenF0AndF7IsSevenBit(message));
    }
    EXPECT_EQ(sent()[0].mid(12, 20), filled(spaced, 20));
    EXPECT_EQ(sent()[2].mid(12, 20), filled(spaced, 20));
    EXPECT_EQ(sent()[3].mid(12, 20), filled(spaced, 20));

    backend.clearSent();
    Program_Banks_Module::NQ4SET->DATA = namedMultiImage("M");
    Write_Module::Change_SetupNameEdit(cafe);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent()[0].mid(12, 20), filled(spaced, 20));
}

} // namespace
