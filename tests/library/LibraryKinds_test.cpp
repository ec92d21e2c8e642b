/*
 * Fills small NQ4Class stores by hand and checks what LibraryKinds makes of them: bank lengths,
 * cell texts, the lists of found objects, the line that describes a write, and the writes it must
 * refuse. The first three tests pass their stores in as arguments. The last one also needs the
 * global Declaration_Module::NQ4OBJ, because WriteTo is given only the buffer and its destination
 * is looked for in that global store.
 */
#include "library/LibraryKinds.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The name is padded with zeros, or cut, to exactly 20 bytes, and 100 filler bytes follow. "Forty"
// gives 5 letters, 15 zeros and 100 bytes of 0x11, 120 in all, so the object counts as having data
// behind its name.
QByteArray image(const char* name)
{
    QByteArray bytes(name);
    bytes.resize(20, '\0');
    return bytes + QByteArray(100, '\x11');
}

TEST(LibraryKinds, AllViewLengthsAndCellTextsFollowTheKind)
{
    auto store = std::make_unique<NQ4Class>();
    struct Case {
        int type;
        int bankEnd;
        bool texts;
    };
    const Case cases[] = {{156, 8100, true}, {133, 5120, true}, {158, 5120, true}, {155, 2048, false},
                          {138, 2048, false}, {103, 2560, true}, {112, 2560, true}, {163, 2560, true},
                          {164, 2560, true}, {168, 2560, true}, {151, 2560, false}, {149, 0, false},
                          {7, 0, false}};
    for (const Case& c : cases) {
        // EntryToWrite may return null for a type, so the fill is conditional; the expectations
        // below still run for that type.
        if (StoredObject* object = store->EntryToWrite(c.type, 40))
            object->DATA = image("Forty");
        EXPECT_EQ(LibraryKinds::BankEnd(c.type), c.bankEnd) << c.type;
        EXPECT_EQ(LibraryKinds::CellText(store.get(), c.type, 40, 0), c.texts ? "40" : "") << c.type;
        EXPECT_EQ(LibraryKinds::CellText(store.get(), c.type, 40, 1), c.texts ? "Forty" : "") << c.type;
        EXPECT_EQ(LibraryKinds::CellText(store.get(), c.type, 40, 2), "") << c.type;
    }
    // An absent object shows its number and no name; so does a panel with no
    // store yet.
    EXPECT_EQ(LibraryKinds::CellText(store.get(), 133, 41, 1), "");
    EXPECT_EQ(LibraryKinds::CellText(nullptr, 133, 41, 0), "41");
    EXPECT_EQ(LibraryKinds::CellText(nullptr, 133, 41, 1), "");
}

TEST(LibraryKinds, FoundListsThePresentObjectsByNumberAndAToZByName)
{
    auto store = std::make_unique<NQ4Class>();
    store->KeyMap[5].DATA = image("Bass");
    store->KeyMap[9].DATA = image("Alto");
    store->KeyMap[12].DATA = image("bass");
    store->KeyMap[5120].DATA = image("Zither");
    // 5120 is the bank end of type 133, so entry 5120 is listed and 5121 is not, although the
    // store holds data there.
    store->KeyMap[5121].DATA = image("Beyond the bank");
    store->Patt_Vel[6].DATA = image("Other kind");

    // The list starts with row 0, which stands for no object: type 149, with a bank end of 0,
    // yields that row alone.
    EXPECT_EQ(LibraryKinds::FoundRows(*store, 133, false), (std::vector<int>{0, 5, 9, 12, 5120}));
    // Letter case is ignored and equal names keep their number order.
    EXPECT_EQ(LibraryKinds::FoundRows(*store, 133, true), (std::vector<int>{0, 9, 5, 12, 5120}));
    EXPECT_EQ(LibraryKinds::FoundRows(*store, 149, true), (std::vector<int>{0}));

    // A song is listed when it holds any byte at all, even its name only.
    store->Song[3].DATA = QByteArray(20, 'S');
    EXPECT_EQ(LibraryKinds::FoundRows(*store, 112, false), (std::vector<int>{0, 3}));
}

TEST(LibraryKinds, WriteToTextNamesTheMissingChoiceOrTheWrite)
{
    auto buffer = std::make_unique<NQ4Class>();
    auto device = std::make_unique<NQ4Class>();
    // Blanks around a name are trimmed in the text, and a name of blanks only, as in 13, makes the
    // source count as empty despite its data bytes.
    buffer->KeyMap[12].DATA = image("  Warm Pad   ");
    buffer->KeyMap[13].DATA = image("    ");
    device->KeyMap[7].DATA = image("Init");
    const QString buf = QStringLiteral("Buffer Bank");
    const QString bank = QStringLiteral("Tarvo Key Maps Bank");
    struct Case {
        int source, destination;
        const char* text;
    };
    const Case cases[] = {
        {0, 7, "Select source from the Buffer Bank"},
        {12, 0, "Select destination from the Tarvo Key Maps Bank"},
        {12, -1, "Select destination from the Tarvo Key Maps Bank"},
        {14, 7, "Selected source is empty"},
        {13, 7, "Selected source is empty"},
        {12, 7, "Write 12  : Warm Pad to 7  : Init"},
        {12, 8, "Write 12  : Warm Pad to 8  : "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryKinds::WriteToText(buffer.get(), device.get(), 133, c.source, c.destination, buf, bank),
                  QString::fromLatin1(c.text))
            << c.source << " " << c.destination;
}

TEST(LibraryKinds, MultisProgramsAndEmptyOrUnchosenSourcesAreNeverWritten)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    auto buffer = std::make_unique<NQ4Class>();
    buffer->MultisToWrite()[3].DATA = image("Multi");
    buffer->ProgramsToWrite()[3].DATA = image("Program");
    buffer->KeyMap[3].DATA = image("Map");
    struct Case {
        int type, source, destination;
    };
    // The first two cases have a filled source, so the type alone must refuse them. The others
    // fail on an absent source, source 0 and destination 0.
    for (const Case& c : {Case{155, 3, 4}, Case{138, 3, 4}, Case{133, 5, 4}, Case{133, 0, 4}, Case{133, 3, 0}}) {
        EXPECT_FALSE(LibraryKinds::WriteTo(*buffer, c.type, c.source, c.destination)) << c.type << " " << c.source;
        EXPECT_FALSE(Declaration_Module::NQ4OBJ->Entry(c.type, 4)->OK()) << c.type;
    }
    // The store is global and would outlive this test, so it is released here; EXPECT failures do
    // not return early, so this line is still reached after one.
    Declaration_Module::NQ4OBJ.reset();
}

} // namespace
