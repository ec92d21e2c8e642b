#include "TextCases.h"

#include "texts/NQ4_Labels_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

using namespace NQ4_Labels_Module;

namespace {

using namespace text_cases;

// An image as the keyboard sends it: the name field padded with zero bytes
// to 20, then some data.
QByteArray imageNamed(const QByteArray& name)
{
    QByteArray image = name.left(20);
    image.append(QByteArray(20 - image.size(), '\0'));
    image.append(QByteArray(40, '\x11'));
    return image;
}

// A whole-keyboard store in which a few objects of every kind have names.
class ObjectTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        store.FXXChain[5].DATA = imageNamed("Big Hall");
        store.FXXChain[7].DATA = imageNamed(" Unused Slot");
        store.FXXChain[8].DATA = imageNamed("Twenty Bytes Exactly");
        store.FXXChain[9].DATA = imageNamed(QByteArray("\0Hidden", 7));
        store.FXXChain[10].DATA = imageNamed("Caf\xe9 Chorus");
        store.FXXChain[11].DATA = QByteArray("Too short"); // under 20 bytes: no name
        store.FXXChain[8100].DATA = imageNamed("Top Chain");
        store.FXXChain[8120].DATA = imageNamed("Last Chain");
        store.Song[0].DATA = imageNamed("Song Zero");
        store.Song[2560].DATA = imageNamed("Last Song");
        store.MultisToWrite()[3].DATA = imageNamed("Split Set");
        store.MultisToWrite()[4].DATA = imageNamed(" Blank");
        store.Patt_Int[2048].DATA = imageNamed("Just Major");
        store.Patt_Shift[1].DATA = imageNamed("Swing Shift");
        store.Patt_Vel[12].DATA = imageNamed("Accent 3");
        store.Arp_Obj[5120].DATA = imageNamed("Last Arp");
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }
};

TEST_F(ObjectTexts, EffectsChains)
{
    // The layer's insert pair and the program's chain pair are the same texts.
    for (const auto& [plain, clean] : {std::pair{&PEPINSERT, &PEPINSERTclean}, std::pair{&PEPFXCHAIN, &PEPFXCHAINclean}}) {
        expectCases({
            {"plain", plain, 0, u"---------------"},
            {"clean", clean, 0, u"NONE"},
            {"plain", plain, 5, u"5  Big Hall"},
            {"clean", clean, 5, u"5  Big Hall"},
            {"plain", plain, 6, u"6  "},
            {"clean", clean, 6, u""},
            {"plain", plain, 7, u"7   Unused Slot"},
            {"clean", clean, 7, u""},
            {"plain", plain, 8, u"8  Twenty Bytes Exactly"},
            {"clean", clean, 8, u"8  Twenty Bytes Exactly"},
            {"plain", plain, 9, u"9  "},
            {"clean", clean, 9, u""},
            {"plain", plain, 10, u"10  Caf\u00E9 Chorus"},
            {"clean", clean, 10, u"10  Caf\u00E9 Chorus"},
            {"plain", plain, 11, u"11  "},
            {"clean", clean, 11, u""},
            {"plain", plain, 8120, u"8120  Last Chain"},
            {"clean", clean, 8120, u"8120  Last Chain"},
        });
    }
}

// Numbers the store holds no object for show as an empty object would, where
// reading them used to throw: past the created chains, past the kind's room,
// below 0, and arpeggiator presets above 5120.
TEST_F(ObjectTexts, NumbersWithoutAnObjectNeverThrow)
{
    expectCases({
        {TEXT_OF(PEPFXCHAIN), 8121, u"8121  "},
        {TEXT_OF(PEPFXCHAINclean), 8121, u""},
        {TEXT_OF(PEPINSERT), 10001, u"10001  "},
        {TEXT_OF(PEPINSERTclean), 10001, u""},
        {TEXT_OF(PEPFXCHAIN), -1, u"-1  "},
        {TEXT_OF(PEPFXCHAIN), INT_MIN, u"-2147483648  "},
        {TEXT_OF(PEPFXCHAINclean), INT_MAX, u""},
        {TEXT_OF(SEP_ArpPreset), 6000, u"6000  "},
        {TEXT_OF(SEP_ArpPreset), 5121, u"5121  "},
        {TEXT_OF(SEP_ArpPreset), 8201, u"8201  "},
        {TEXT_OF(PEPSONGNAME), 5121, u"5121  "},
        {TEXT_OF(PEPSONGNAMEclean), 5121, u""},
        {TEXT_OF(PEPSONGNAME), -5, u"-5  "},
        {TEXT_OF(PEPSETUPNAMEclean), 5121, u""},
        {TEXT_OF(PEPSETUPNAMEclean), -1, u""},
        {TEXT_OF(MSF_Inton), 5121, u"5121  "},
        {TEXT_OF(SEP_ShiftPat), -1, u"-1  "},
        {TEXT_OF(SEP_VelPat), INT_MAX, u"2147483647  "},
    });
}

TEST_F(ObjectTexts, Songs)
{
    expectCases({
        {TEXT_OF(PEPSONGNAME), 0, u"0  Song Zero"},
        {TEXT_OF(PEPSONGNAMEclean), 0, u"0  Song Zero"},
        {TEXT_OF(PEPSONGNAME), 1, u"1  "},
        {TEXT_OF(PEPSONGNAMEclean), 1, u""},
        {TEXT_OF(PEPSONGNAME), 2560, u"2560  Last Song"},
        {TEXT_OF(PEPSONGNAME), 59999, u"59999  "},
        {TEXT_OF(PEPSONGNAMEclean), 59999, u""},
        {TEXT_OF(PEPSONGNAME), 60000, u"NONE"},
        {TEXT_OF(PEPSONGNAMEclean), 60000, u"NONE"},
        {TEXT_OF(PEPSONGNAME), INT_MAX, u"NONE"},
    });
    // Song 0 is looked up like any other: while it is empty a song menu shows
    // no row for it.
    Declaration_Module::NQ4OBJ->Song[0].DATA.clear();
    expectCases({
        {TEXT_OF(PEPSONGNAME), 0, u"0  "},
        {TEXT_OF(PEPSONGNAMEclean), 0, u""},
    });
}

// Multis are the one list shown with a single blank; 0 is a multi too.
TEST_F(ObjectTexts, Multis)
{
    Declaration_Module::NQ4OBJ->MultisToWrite()[0].DATA = imageNamed("First");
    expectCases({
        {TEXT_OF(PEPSETUPNAMEclean), 0, u"0 First"},
        {TEXT_OF(PEPSETUPNAMEclean), 3, u"3 Split Set"},
        {TEXT_OF(PEPSETUPNAMEclean), 4, u""},
        {TEXT_OF(PEPSETUPNAMEclean), 5, u""},
        {TEXT_OF(PEPSETUPNAMEclean), 5120, u""},
    });
}

TEST_F(ObjectTexts, PatternsIntonationsAndArpeggiatorPresets)
{
    Declaration_Module::NQ4OBJ->Patt_Int[0].DATA = imageNamed("Never Shown");
    Declaration_Module::NQ4OBJ->Arp_Obj[0].DATA = imageNamed("Never Shown");
    expectCases({
        {TEXT_OF(MSF_Inton), 0, u"NONE"},
        {TEXT_OF(MSF_Inton), 2048, u"2048  Just Major"},
        {TEXT_OF(MSF_Inton), 1, u"1  "},
        {TEXT_OF(SEP_ShiftPat), 0, u"NONE"},
        {TEXT_OF(SEP_ShiftPat), 1, u"1  Swing Shift"},
        {TEXT_OF(SEP_VelPat), 0, u"NONE"},
        {TEXT_OF(SEP_VelPat), 12, u"12  Accent 3"},
        {TEXT_OF(SEP_VelPat), 1, u"1  "},
        {TEXT_OF(SEP_ArpPreset), 0, u"NONE"},
        {TEXT_OF(SEP_ArpPreset), 5120, u"5120  Last Arp"},
    });
}

// At a number where every kind holds an object of its own name, each
// format names its own kind's: a format that read another kind's list shows.
TEST_F(ObjectTexts, EachFormatNamesItsOwnKindsObjectAtTheSameNumber)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (const auto& [list, name] :
         std::initializer_list<std::pair<StoredObject* (*)(NQ4Class&), const char*>>{
             {[](NQ4Class& s) -> StoredObject* { return &s.FXXChain[3]; }, "Chain Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.Song[3]; }, "Song Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.MultisToWrite()[3]; }, "Multi Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.Patt_Int[3]; }, "Intonation Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.Patt_Shift[3]; }, "Shift Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.Patt_Vel[3]; }, "Velocity Three"},
             {[](NQ4Class& s) -> StoredObject* { return &s.Arp_Obj[3]; }, "Arp Three"},
         })
        list(store)->DATA = imageNamed(name);
    expectCases({
        {TEXT_OF(PEPINSERT), 3, u"3  Chain Three"},
        {TEXT_OF(PEPFXCHAINclean), 3, u"3  Chain Three"},
        {TEXT_OF(PEPSONGNAME), 3, u"3  Song Three"},
        {TEXT_OF(PEPSONGNAMEclean), 3, u"3  Song Three"},
        {TEXT_OF(PEPSETUPNAMEclean), 3, u"3 Multi Three"},
        {TEXT_OF(MSF_Inton), 3, u"3  Intonation Three"},
        {TEXT_OF(SEP_ShiftPat), 3, u"3  Shift Three"},
        {TEXT_OF(SEP_VelPat), 3, u"3  Velocity Three"},
        {TEXT_OF(SEP_ArpPreset), 3, u"3  Arp Three"},
    });
}

// Without a store every number is nameless; the special values need none.
TEST_F(ObjectTexts, NoStore)
{
    Declaration_Module::NQ4OBJ.reset();
    expectCases({
        {TEXT_OF(PEPINSERT), 0, u"---------------"},
        {TEXT_OF(PEPFXCHAINclean), 0, u"NONE"},
        {TEXT_OF(PEPFXCHAIN), 5, u"5  "},
        {TEXT_OF(PEPFXCHAINclean), 5, u""},
        {TEXT_OF(PEPSONGNAME), 60000, u"NONE"},
        {TEXT_OF(PEPSONGNAME), 0, u"0  "},
        {TEXT_OF(PEPSETUPNAMEclean), 3, u""},
        {TEXT_OF(SEP_ArpPreset), 0, u"NONE"},
        {TEXT_OF(SEP_ArpPreset), 6000, u"6000  "},
    });
}

// A chain menu walks the parameter's whole range and keeps only the values
// with a text: "NONE" and the chains with a usable name.
TEST_F(ObjectTexts, ChainMenuListsOnlyNamedChains)
{
    std::vector<std::pair<int, QString>> rows;
    for (int value = 0; value <= 8100; ++value) {
        const QString text = PEPFXCHAINclean(value);
        if (!text.isEmpty())
            rows.emplace_back(value, text);
    }
    const std::vector<std::pair<int, QString>> expected = {
        {0, QStringLiteral("NONE")},
        {5, QStringLiteral("5  Big Hall")},
        {8, QStringLiteral("8  Twenty Bytes Exactly")},
        {10, QString::fromUtf16(u"10  Caf\u00E9 Chorus")},
        {8100, QStringLiteral("8100  Top Chain")},
    };
    EXPECT_EQ(rows, expected);
}

} // namespace
