// The object-transfer messages byte for byte: every message the editor
// builds, every answer the keyboard sends, and the parser that reads both.
#include "DeviceWire.h"

#include "device/IOClass.h"
#include "midi/MIDI_codec_Module.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using device_wire::hex;

class ObjectTransferMessages : public device_wire::KeyboardOutput {};

using device_wire::pattern;

TEST_F(ObjectTransferMessages, EditorMessagesByteForByte)
{
    const struct {
        const char* what;
        QByteArray message;
        const char* hex;
    } cases[] = {
        {"open", IOClass::OpenMessage(138, 1025), "f07d0a0200" "5a2000" "0a01" "0108" "f7"},
        {"read", IOClass::ReadMessage(168, 8191, 2048, 1024), "f07d0a0200" "5a0000" "2801" "7f3f" "001000" "000800" "f7"},
        {"read, largest offset", IOClass::ReadMessage(112, 0, 2097151, 5), "f07d0a0200" "5a0000" "7000" "0000" "7f7f7f" "050000" "f7"},
        {"save", IOClass::SaveMessage(155, 3), "f07d0a0200" "5a2100" "1b01" "0300" "f7"},
        {"delete", IOClass::DeleteMessage(156, 300), "f07d0a0200" "5a0700" "1c01" "2c02" "f7"},
        {"save as", IOClass::SaveAsMessage(138, 2, "Grand"),
         "f07d0a0200" "5a2200" "0a01" "0200" "4772616e64" "00000000000000000000000000" "f7"},
        {"prepare", IOClass::PrepareMessage(138, 130, 5000, "Grand"),
         "f07d0a0200" "5a0600" "0a01" "0201" "082700" "4772616e64" "00000000000000000000000000" "f7"},
        // An algorithm is always announced as "Alg".
        {"prepare algorithm", IOClass::PrepareMessage(149, 7, 300, "Whatever"),
         "f07d0a0200" "5a0600" "1501" "0700" "2c0200" "416c67" "000000000000000000000000000000" "f7"},
        {"prepare empty name", IOClass::PrepareMessage(103, 1, 0, ""),
         "f07d0a0200" "5a0600" "6700" "0100" "000000" "000000000000000000000000000000000000" "f7"},
        // 20 characters: the first 16 and two zero bytes.
        {"prepare long name", IOClass::PrepareMessage(163, 1, 1, "ABCDEFGHIJKLMNOPQRST"),
         "f07d0a0200" "5a0600" "2301" "0100" "010000" "4142434445464748494a4b4c4d4e4f50" "0000" "f7"},
        // Data: 3 bytes pack into 4 groups of 7 bits, low bits first
        // (01 04 0C 00); checksum 01 + 04 + 0C + 00 = 11 hex.
        {"data", IOClass::DataMessage(hex("010203"), 2048, 164, 9),
         "f07d0a0200" "5a0100" "2401" "0900" "001000" "030000" "01040c00" "1100" "f7"},
        {"empty data", IOClass::DataMessage(QByteArray(), 0, 138, 1),
         "f07d0a0200" "5a0100" "0a01" "0100" "000000" "000000" "0000" "f7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.message.toHex().toStdString(), std::string(c.hex)) << c.what;
}

TEST_F(ObjectTransferMessages, KeyboardAnswersByteForByte)
{
    EXPECT_EQ(IOClass::InfoMessage(138, 5, 5000, "Piano").toHex(),
              QByteArray("f07d0a0200" "5a0500" "0a01" "0500" "082700" "00" "5069616e6f202020202020202020202020202020" "f7"));
    EXPECT_EQ(IOClass::AcknowledgeMessage(138, 5, 1024, 1024).toHex(),
              QByteArray("f07d0a0200" "5a0200" "0a01" "0500" "000800" "000800" "f7"));
    // The refusal code stands right after the zero byte.
    EXPECT_EQ(IOClass::RefuseMessage(IOClass::NackObjectNotFound).toHex(), QByteArray("f07d0a0200" "5a0300" "04" "f7"));
}

TEST_F(ObjectTransferMessages, MemberBuildersSendTheSameBytes)
{
    IOClass engine;
    const QByteArray slice = pattern(40);
    EXPECT_EQ(engine.Format_Object(slice, 1024, 138, 4), IOClass::DataMessage(slice, 1024, 138, 4));
    EXPECT_EQ(engine.PPREPARE_OBJECT(149, 4, 99, "x"), IOClass::PrepareMessage(149, 4, 99, "x"));
    EXPECT_EQ(engine.SAVE_OBJECT(138, 4), IOClass::SaveMessage(138, 4));
    EXPECT_EQ(engine.SAVE_OBJECT_AS(138, 4, "Name"), IOClass::SaveAsMessage(138, 4, "Name"));
    EXPECT_EQ(engine.DELETE_OBJECT(138, 4), IOClass::DeleteMessage(138, 4));
}

TEST_F(ObjectTransferMessages, DataMessageSizesFollowThePacking)
{
    const struct {
        int slice, packed;
    } cases[] = {{1024, 1171}, {7, 8}, {8, 10}, {6, 7}, {0, 0}, {2048, 2341}};
    for (const auto& c : cases) {
        const QByteArray message = IOClass::DataMessage(pattern(c.slice), 0, 138, 1);
        EXPECT_EQ(message.size(), 21 + c.packed) << c.slice;
        for (int i = 1; i < message.size() - 1; ++i)
            ASSERT_LT(static_cast<unsigned char>(message[i]), 0x80) << c.slice << " at " << i;
    }
}

TEST_F(ObjectTransferMessages, ChecksumIsTheSumOfThePackedBytesModulo16384)
{
    EXPECT_EQ(IOClass::MakeCheckSum(hex("017f7f")), 255);
    EXPECT_EQ(IOClass::MakeCheckSum(QByteArray()), 0);
    EXPECT_EQ(IOClass::MakeCheckSum(QByteArray(129, char(0x7F))), 129 * 127);
    EXPECT_EQ(IOClass::MakeCheckSum(QByteArray(200, char(0x7F))), (200 * 127) % 16384);

    // Carried low group first, directly before the F7.
    const QByteArray slice = pattern(500);
    const QByteArray message = IOClass::DataMessage(slice, 0, 138, 1);
    const int sum = IOClass::MakeCheckSum(MIDI_codec_Module::Data_Pack_NoF7(slice));
    EXPECT_EQ(static_cast<unsigned char>(message[message.size() - 3]), sum % 128);
    EXPECT_EQ(static_cast<unsigned char>(message[message.size() - 2]), sum / 128);
}

TEST_F(ObjectTransferMessages, EveryMessageParsesBackToItsFields)
{
    const QByteArray slice = pattern(1024);
    const struct {
        const char* what;
        QByteArray message;
        int code, type, number, offset, length;
        QByteArray name;
    } cases[] = {
        {"open", IOClass::OpenMessage(168, 8191), 0x20, 168, 8191, 0, 0, {}},
        {"read", IOClass::ReadMessage(138, 1025, 4096, 2048), 0x00, 138, 1025, 4096, 2048, {}},
        {"data", IOClass::DataMessage(slice, 2048, 156, 300), 0x01, 156, 300, 2048, 1024, {}},
        {"acknowledge", IOClass::AcknowledgeMessage(155, 2, 1024, 17), 0x02, 155, 2, 1024, 17, {}},
        {"info", IOClass::InfoMessage(112, 77, 123456, "Song Name"), 0x05, 112, 77, 0, 123456, QByteArray("Song Name           ")},
        {"prepare", IOClass::PrepareMessage(138, 9, 70000, "Organ"), 0x06, 138, 9, 0, 70000, QByteArray("Organ") + QByteArray(13, '\0')},
        {"delete", IOClass::DeleteMessage(103, 16383), 0x07, 103, 16383, 0, 0, {}},
        {"save", IOClass::SaveMessage(133, 0), 0x21, 133, 0, 0, 0, {}},
        {"save as", IOClass::SaveAsMessage(151, 12, "Verb"), 0x22, 151, 12, 0, 0, QByteArray("Verb") + QByteArray(14, '\0')},
    };
    for (const auto& c : cases) {
        const std::optional<IOClass::Message> m = IOClass::ParseMessage(c.message);
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->code, c.code) << c.what;
        EXPECT_EQ(m->type, c.type) << c.what;
        EXPECT_EQ(m->number, c.number) << c.what;
        EXPECT_EQ(m->offset, c.offset) << c.what;
        EXPECT_EQ(m->length, c.length) << c.what;
        EXPECT_EQ(m->name, c.name) << c.what;

        // The receive engine's block (four bytes, then the message from 5A)
        // reads the same.
        const std::optional<IOClass::Message> b = IOClass::ParseBlock(QByteArray(4, '\0') + c.message.mid(5));
        ASSERT_TRUE(b) << c.what;
        EXPECT_EQ(b->number, c.number) << c.what;
        EXPECT_EQ(b->length, c.length) << c.what;
    }

    const std::optional<IOClass::Message> data = IOClass::ParseMessage(IOClass::DataMessage(slice, 0, 138, 1));
    ASSERT_TRUE(data);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(data->packed), slice);
    EXPECT_TRUE(data->ChecksumMatches());
}

// Each code has the protocol's name for it (never shown to a musician), the
// reason in words a musician is told, and those words in brief for a status
// line.
TEST_F(ObjectTransferMessages, RefusalCarriesItsCodeItsNameAndItsReason)
{
    const struct {
        int code;
        const char* name;
        const char* reason;
        const char* brief;
    } cases[] = {
        {2, "Nack_bad_checksum", "its data arrived damaged", "damaged data"},
        {3, "Nack_bad_type_or_id", "the keyboard takes no such object under that number", "no such number"},
        {4, "Nack_object_not_found", "the keyboard has no such object", "no such object"},
        {6, "Nack_object_not_prepared", "the keyboard was not ready for its data", "keyboard not ready"},
        {7, "Nack_size_or_offset_bad", "its size did not fit what the keyboard expected", "wrong size"},
        {8, "Nack_no_mem_to_process", "the keyboard's memory is full", "memory full"},
        {9, "Nack_object_being_edited", "it is being edited on the keyboard", "being edited"},
        {10, "Nack_mismatched_type_id", "its data named another object", "wrong object"},
        {5, "", "the keyboard refused it", "refused"},
        {11, "", "the keyboard refused it", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<IOClass::Message> m = IOClass::ParseMessage(IOClass::RefuseMessage(c.code));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, IOClass::CodeRefuse);
        EXPECT_EQ(m->refusal, c.code);
        EXPECT_EQ(IOClass::RefusalName(c.code), QString::fromLatin1(c.name));
        EXPECT_EQ(IOClass::RefusalReason(c.code), QString::fromLatin1(c.reason));
        EXPECT_EQ(IOClass::RefusalBrief(c.code), QString::fromLatin1(c.brief));
    }
    // A refusal without a code is still a refusal, of no known reason.
    const std::optional<IOClass::Message> bare = IOClass::ParseMessage(device_wire::Header + hex("5a0300f7"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->code, IOClass::CodeRefuse);
    EXPECT_EQ(bare->refusal, -1);
    // The keyboard's refusal names the object after the code: program 1100
    // not found. One with the code alone names none.
    const std::optional<IOClass::Message> named = IOClass::ParseMessage(device_wire::Header + hex("5a0300040a014c08f7"));
    ASSERT_TRUE(named);
    EXPECT_EQ((std::array{named->refusal, named->type, named->number}), (std::array{4, 138, 1100}));
    const std::optional<IOClass::Message> codeOnly = IOClass::ParseMessage(IOClass::RefuseMessage(4));
    ASSERT_TRUE(codeOnly);
    EXPECT_EQ((std::array{codeOnly->refusal, codeOnly->type, codeOnly->number}), (std::array{4, 0, 0}));
}

TEST_F(ObjectTransferMessages, TheKeyboardsOtherMarkerAndOtherCodes)
{
    // 5B at position 5 is read like 5A.
    QByteArray info = IOClass::InfoMessage(138, 3, 100, "B");
    info[5] = char(0x5B);
    const std::optional<IOClass::Message> m = IOClass::ParseMessage(info);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, IOClass::CodeInfo);
    EXPECT_EQ(m->number, 3);

    // An unknown code parses to its code alone.
    const std::optional<IOClass::Message> other = IOClass::ParseMessage(device_wire::Header + hex("5a2300f7"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->code, 0x23);
}

TEST_F(ObjectTransferMessages, MalformedMessagesAreNotRead)
{
    const QByteArray full = IOClass::DataMessage(pattern(20), 0, 138, 1);
    const QByteArray cases[] = {
        QByteArray(),
        hex("f0f7"),
        device_wire::Header + hex("5c0500f7"),                 // not an object-transfer marker
        device_wire::Header + hex("5a0500" "0a01" "05f7"),     // info cut inside its fields
        device_wire::Header + hex("5a0100" "0a0101f7"),        // data without its fields
        device_wire::Header + hex("5a0000" "0a01" "0100f7"),   // read without offset and length
        full.left(full.size() - 1),                            // no closing F7
    };
    for (const QByteArray& message : cases)
        EXPECT_FALSE(IOClass::ParseMessage(message)) << message.toHex().constData();

    // No prefix of a message reads past its end.
    for (int cut = 0; cut < full.size(); ++cut)
        (void)IOClass::ParseBlock(full.left(cut));
}

} // namespace
