// What the morpher does with its children without its window: auditions
// sent to the current channel's edit buffer, the Out Gain of a child, the
// exclusion flags from the boxes, and the top offspring kept, cleared and
// added to the program library.
#include "support/LibraryEntries.h"
#include "organ/MorpherFixture.h"

#include "model/ProgramSendFixture.h"

#include "app/Declaration_Module_Objects.h"

#include <gtest/gtest.h>

namespace morpher_offspring_test {

using namespace morpher_fixture;

// Not 0, so a message whose channel byte was left at zero fails auditioned(), which compares byte
// 8 with this value.
constexpr int Channel = 6;

// Breeds children from two parents that differ only in organ row 72 (100 against 0) and in name,
// and clears the morpher's module state on both sides of each test.
class Offspring : public ProgramSendFixture::Fixture {
protected:
    void SetUp() override
    {
        ProgramSendFixture::Fixture::SetUp();
        resetMorpher();
        // Has to follow resetMorpher(), which empties DW6_Min, and precede organBlock(), which
        // fills the parents' rows from it.
        LoadDW6Labels();
        Declaration_Module::CUR_CHANNEL = Channel;
        const NQ4ProgClass mommy = parent("Mommy", organBlock({{72, 100}}));
        const NQ4ProgClass daddy = parent("Daddy", organBlock({{72, 0}}));
        MakeKids(mommy, daddy);
    }
    void TearDown() override
    {
        resetMorpher();
        ProgramSendFixture::Fixture::TearDown();
    }

    // Dereferences the slot, so it may only be called for a child that is still there, not for one
    // a test has reset.
    NQ4ProgClass& kid(int k) { return *PCRGEN_DW6[std::size_t(k)]; }
    // Only the first Count entries of Item are taken as kept images. No store at all reads as an
    // empty list.
    QStringList storeImages() const
    {
        const STCollection* store = Declaration_Module::TopKids.get();
        return store ? store->Item.mid(0, store->Count) : QStringList();
    }
};

TEST_F(Offspring, ASelectedChildIsSentOnlyBySysex)
{
    EXPECT_TRUE(SelectTheKid(4));
    EXPECT_TRUE(auditioned(kid(4), Channel, backend.sent()));

    backend.clearSent();
    // The same child went out a moment ago, so the refusal comes from G_SendType alone.
    G_SendType = 1;
    EXPECT_FALSE(SelectTheKid(4));
    EXPECT_TRUE(backend.sent().isEmpty());

    G_SendType = 0;
    // An emptied slot and the index 128 both return false and leave the sent list empty.
    PCRGEN_DW6[9].reset();
    EXPECT_FALSE(SelectTheKid(9));
    EXPECT_FALSE(SelectTheKid(128));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(Offspring, OutGainGoesIntoTheChildsCommonBlockWhenItHoldsIt)
{
    // The gain is a signed 16-bit number, high byte in 54 and low byte in 55: -96 is 0xFFA0, which
    // gives 255 and 160.
    const struct {
        int value, high, low;
    } cases[] = {{-1, 255, 255}, {-96, 255, 160}, {24, 0, 24}, {0, 0, 0}};
    for (const auto& c : cases) {
        SetKidOutGain(3, c.value);
        EXPECT_EQ(quint8(kid(3).DAT_C[54]), c.high) << c.value;
        EXPECT_EQ(quint8(kid(3).DAT_C[55]), c.low) << c.value;
    }
    const QByteArray before = kid(2).DAT_C;
    // Index 202 names no child and must not land on child 2.
    SetKidOutGain(2 + 200, -1);
    EXPECT_EQ(kid(2).DAT_C, before);

    // 55 bytes end at index 54, so the high byte would fit and the low one would not. Neither may
    // be written.
    kid(2).DAT_C = QByteArray(55, '\x07');
    SetKidOutGain(2, -1);
    EXPECT_EQ(kid(2).DAT_C, QByteArray(55, '\x07')) << "a block without byte 55 is left alone";
}

TEST_F(Offspring, BoxesSetTheFlagsOfTheirLinesRows)
{
    std::array<bool, GridLines> boxes{};
    boxes[0] = true;
    boxes[15] = true;
    // Both flags start set: row 72 has a line whose box is clear, row 55 has no line.
    DW6_Excl[72] = true;
    DW6_Excl[55] = true;
    SetExclusions(boxes);
    EXPECT_TRUE(DW6_Excl[85]);
    EXPECT_TRUE(DW6_Excl[65]);
    EXPECT_FALSE(DW6_Excl[64]);
    EXPECT_FALSE(DW6_Excl[72]) << "every line takes its box";
    EXPECT_TRUE(DW6_Excl[55]) << "rows without a line are not touched";
}

TEST_F(Offspring, SelectedChildrenJoinTheTopOffspringInRowOrder)
{
    EXPECT_TRUE(MoveToTopOffspring({}).isEmpty());
    EXPECT_FALSE(Declaration_Module::TopKids) << "no store without a child to keep";

    // Passed out of order to show that children are kept and named by rising row.
    const QList<QByteArray> names = MoveToTopOffspring({9, 2, 6});
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names, (QList<QByteArray>{kid(2).pName, kid(6).pName, kid(9).pName}));
    // The same children are appended again, not merged, so the store grows from 3 to 6.
    MoveToTopOffspring({2, 6, 9});
    const QStringList images = storeImages();
    ASSERT_EQ(images.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(images[i].toLatin1(), kid(QList<int>{2, 6, 9}[i % 3]).Render_Obj()) << i;

    // A new breeding leaves them as they were.
    const QByteArray kept = kid(2).Render_Obj();
    // This replaces the children in their slots, which is why the expected image was rendered
    // beforehand.
    MakeKids(parent("Other", organBlock({{72, 1}})), parent("Other", organBlock({{72, 1}})));
    EXPECT_EQ(storeImages()[0].toLatin1(), kept);
    EXPECT_EQ(TopOffspringNames().size(), 6);
    EXPECT_EQ(TopOffspringNames()[0], names[0]);

    ClearTopOffspring();
    EXPECT_FALSE(Declaration_Module::TopKids);
    EXPECT_TRUE(TopOffspringNames().isEmpty());
}

TEST_F(Offspring, ATopOffspringIsSentAsItWasKept)
{
    EXPECT_FALSE(SelectTopOffspring(0));
    MoveToTopOffspring({4});
    Declaration_Module::TopKids->Add(QString());
    EXPECT_FALSE(SelectTopOffspring(1)) << "an empty item sends nothing";
    EXPECT_TRUE(backend.sent().isEmpty());
    // A copy, because the next MakeKids() puts another child in slot 4.
    const NQ4ProgClass kept = kid(4);
    MakeKids(parent("Other", organBlock({{72, 1}})), parent("Other", organBlock({{72, 1}})));
    EXPECT_TRUE(SelectTopOffspring(0));
    EXPECT_TRUE(auditioned(kept, Channel, backend.sent())) << "the child as it was kept";
}

TEST_F(Offspring, TopOffspringAreAddedToALibraryCategoryEachTime)
{
    AddTopOffspringToLibrary(4);
    EXPECT_TRUE(libraryEntries().isEmpty());

    MoveToTopOffspring({1, 3});
    AddTopOffspringToLibrary(4);
    AddTopOffspringToLibrary(4);
    ASSERT_EQ(libraryEntries().size(), 4);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(4), 4);
    for (int i = 0; i < 4; ++i) {
        const auto [category, image] = libraryEntries()[i];
        EXPECT_EQ(category, 4);
        // Each call adds children 1 and 3 in that order, so even entries are child 1. Byte 30 of
        // the library image holds the category, here 4, where the child's own image may differ.
        QByteArray expected = kid(i % 2 == 0 ? 1 : 3).Render_Obj();
        expected[30] = 4;
        EXPECT_EQ(image, expected) << i;
    }
    EXPECT_EQ(storeImages().size(), 2) << "the top offspring stay";
}

} // namespace morpher_offspring_test
