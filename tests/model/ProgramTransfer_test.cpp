// A stored program as one stored object through the object-transfer
// protocol, with the store's copy kept in step, and loading a stored program
// into a channel's edited program.
#include "ProgramSendFixture.h"

#include "main/Program_Banks_Module_Edited.h"

namespace {

using namespace ProgramSendFixture;

class ProgramTransfer : public Fixture {
protected:
    // The entries of one queued object: the prepare message (kind 138, no
    // description), then its slices and save message (kind -1).
    void expectOneObject(int from, const QString& description)
    {
        ASSERT_GE(queue().Count(), from + 3);
        EXPECT_EQ(queue().itemType[from], 138);
        EXPECT_EQ(queue().ItemDesc[from], QString());
        for (int i = from + 1; i < queue().Count(); ++i) {
            EXPECT_EQ(queue().itemType[i], -1) << i;
            EXPECT_EQ(queue().ItemDesc[i], description) << i;
        }
    }
};

} // namespace

TEST_F(ProgramTransfer, QueueingKeepsTheStoreInStepAndSkipsWhatItAlreadyHolds)
{
    const ObjProgramClass grand = objectOf(program("Grand", 3).image);

    // Not yet in the store: queued, and the store takes the image.
    grand.Spool_Object(7, true, true);
    expectOneObject(0, "Program: 0007 Grand");
    EXPECT_EQ(store().Program[7].DATA, grand.DATA);
    EXPECT_EQ(repaints, 1);

    // The same bytes again: nothing queued, the grid still repaints.
    const int count = queue().Count();
    grand.Spool_Object(7, true, true);
    store().Program[7].Spool_Object(7, false, true);
    EXPECT_EQ(queue().Count(), count);
    EXPECT_EQ(repaints, 2);

    // Without the comparison, or with an image that differs, it goes again.
    grand.Spool_Object(7, false, false);
    EXPECT_GT(queue().Count(), count);
    ObjProgramClass changed = grand;
    changed.ReCatM(12);
    const int before = queue().Count();
    changed.Spool_Object(7, false, true);
    expectOneObject(before, "Program: 0007 Grand");
    EXPECT_EQ(store().Program[7].DATA, changed.DATA);
    EXPECT_EQ(repaints, 2);

    // An empty program: nothing at all, not even the repaint.
    const int last = queue().Count();
    ObjProgramClass().Spool_Object(8, true, false);
    EXPECT_EQ(queue().Count(), last);
    EXPECT_EQ(repaints, 2);
    EXPECT_TRUE(store().Program[8].DATA.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty()) << "queueing sends nothing";
}

// A program sent from a loaded file to its own number is the editor's from
// then on, as after any send: the store holds it, as its image and as what
// was last sent from a file.
TEST_F(ProgramTransfer, UserQueueingGivesTheStoreTheImageItSends)
{
    const QByteArray stored = program("Factory", 1).image;
    store().ProgramsToWrite()[1500].DATA = stored;
    const ObjProgramClass user = objectOf(program("User", 2).image);

    user.Spool_Object_USER(1500);
    expectOneObject(0, "Program: 1500 User");
    EXPECT_EQ(store().Program[1500].DATA, user.DATA);
    EXPECT_EQ(store().Program[1500].mDATA, user.DATA);
    EXPECT_EQ(repaints, 0);

    // The same image again is queued again: there is no comparison.
    const int count = queue().Count();
    user.Spool_Object_USER(1500);
    EXPECT_EQ(queue().Count(), 2 * count);

    ObjProgramClass().Spool_Object_USER(1501);
    EXPECT_EQ(queue().Count(), 2 * count);
    EXPECT_TRUE(store().Program[1501].mDATA.isEmpty());
}

TEST_F(ProgramTransfer, SendRomStartsTheQueueWithWhatItHeld)
{
    const ObjProgramClass grand = objectOf(program("Grand", 1).image);
    const std::shared_ptr<SpoolClass> previous = Write_Module::SendSpool;
    previous->Add("earlier", "earlier", 0);

    grand.Send_ROM(3, false);
    EXPECT_EQ(Write_Module::SendSpool, previous);
    EXPECT_TRUE(previous->Running());
    EXPECT_EQ(previous->Mode(), SpoolClass::Small);
    EXPECT_EQ(previous->ItemDesc.first(), "earlier");
    EXPECT_EQ(previous->ItemDesc.last(), "Program: 0003 Grand") << "this program last";
    EXPECT_EQ(backend.sent(), QList<QByteArray>{"earlier"}) << "one start, the first entry at once";
    EXPECT_EQ(store().Program[3].DATA, grand.DATA);
    using Lists = std::vector<KMAINView::BankList>;
    // Listed as the program is queued, and again once the run is over, which
    // gives the store its old program back where the keyboard did not take
    // it.
    EXPECT_EQ(refills, (Lists{KMAINView::BankList::Programs})) << "the browser lists the program sent";
    previous->Finish();
    EXPECT_TRUE(store().Program[3].DATA.isEmpty()) << "never acknowledged, so given back";
    EXPECT_EQ(refills, (Lists{KMAINView::BankList::Programs, KMAINView::BankList::Programs}));

    // A new queue drops what the previous one held.
    grand.Send_ROM(4, true);
    ASSERT_NE(Write_Module::SendSpool, previous);
    expectOneObject(0, "Program: 0004 Grand");
    EXPECT_TRUE(queue().Running());
    EXPECT_EQ(refills.size(), 3u);

    // An empty program: the browser is listed again, the new queue holds
    // nothing, and no run ends to list it once more.
    ObjProgramClass().Send_ROM(5, true);
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_FALSE(queue().Running());
    EXPECT_EQ(refills.size(), 4u);
    EXPECT_EQ(repaints, 0) << "listing anew draws the grid itself";
}

TEST_F(ProgramTransfer, ConvertLeavesBothProgramsAlone)
{
    const ObjProgramClass grand = objectOf(program("Grand", 2).image);
    store().Program[4].Bring_Program_Obj(0, 4); // empty: the edited program stays new
    grand.Bring_Program_Obj(1, 4);
    const QByteArray before = edited(1).Render_Obj();

    grand.Convert(edited(1));
    EXPECT_EQ(edited(1).Render_Obj(), before);
    EXPECT_EQ(grand.DATA, program("Grand", 2).image);
}

TEST_F(ProgramTransfer, LoadingIntoTheEditedProgramTakesTheProgramsBlocks)
{
    const ProgramImageFixture::Program p = program("Strings", 3);
    objectOf(p.image).Bring_Program_Obj(6, 130);
    NQ4ProgClass& six = edited(6);
    EXPECT_EQ(six.ProgramName(), "Strings");
    EXPECT_EQ(six.DAT_C, p.common);
    EXPECT_EQ(six.ProgramLayerNo, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(six.LAY_X[std::size_t(i)].MLbL, p.layers[std::size_t(i)]) << i;
    EXPECT_EQ(six.DAT_K, p.organ);
    EXPECT_EQ(six.DAT_I, p.info);
    EXPECT_EQ(six.DAT_VPS, p.vps);
    EXPECT_EQ(six.DAT_ARP, p.arp);
    EXPECT_EQ(six.DAT_PAD, p.pad);
    EXPECT_EQ(six.Render_Obj(), p.image) << "the edited program renders the stored image again";
    // The program-common window lays its strip out for the last layer index.
    EXPECT_EQ(objectOf(p.image).LastStrip(), 2);
}

TEST_F(ProgramTransfer, LoadingAnOrganProgramTakesLayerZeroOnly)
{
    const QByteArray earlierLayer1 = program("Earlier", 2).layers[1];
    objectOf(program("Earlier", 2).image).Bring_Program_Obj(5, 1);

    const ProgramImageFixture::Program organ = program("Drawbars", 3, true);
    objectOf(organ.image).Bring_Program_Obj(5, 20);
    EXPECT_TRUE(edited(5).DW6on);
    EXPECT_EQ(edited(5).DAT_K, organ.organ);
    EXPECT_EQ(edited(5).LAY_X[0].MLbL, organ.layers[0]);
    EXPECT_EQ(edited(5).LAY_X[1].MLbL, earlierLayer1) << "layers above the last index are left as they were";
    EXPECT_EQ(objectOf(organ.image).LastStrip(), 0) << "one strip, whatever the layer count says";
}

TEST_F(ProgramTransfer, LoadingChangesNothingWithoutAProgramOrAnEditedProgram)
{
    const ProgramImageFixture::Program p = program("Strings", 2);
    objectOf(p.image).Bring_Program_Obj(1, 1);
    const QByteArray before = edited(1).Render_Obj();

    ObjProgramClass().Bring_Program_Obj(1, 1);
    objectOf(p.image.left(100)).Bring_Program_Obj(1, 1); // no whole common block
    EXPECT_EQ(edited(1).Render_Obj(), before);

    Program_Banks_Module::NQ4EDIT[9].reset();
    objectOf(p.image).Bring_Program_Obj(9, 1);
    objectOf(p.image).Bring_Program_Obj(16, 1);
    objectOf(p.image).Bring_Program_Obj(-1, 1);
    EXPECT_EQ(edited(1).Render_Obj(), before);
}
