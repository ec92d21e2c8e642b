// The morpher window "DW6 Sound Generator": what it holds when it opens and
// when it opens again, "More" and "Hide", Escape, its painted labels, the
// parent grids, the setting and exclusion controls, Out Gain, auditions,
// the top offspring with their menu, "Write", and the progress strip.
#include "support/LibraryEntries.h"
#include "organ/MorpherFixture.h"
#include "program/ui/ProgramWindowFixture.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/PopUpMenu.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterANY.h"
#include "controls/ui/QvsGridControl.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/WriteDialogs.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/GEN_DW6.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "support/TopLevelWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <set>

namespace gen_dw6_window_test {

using namespace morpher_fixture;

// The fixture makes this the current channel, and the helpers look for edits and auditions on it.
// As it is not 0, the value TearDown restores, a window that took channel 0 would fail the tests.
constexpr int Channel = 4;

// Builds a program image whose first 20 bytes are the name, padded with zeros. The name may have
// at most 20 characters: with 21 the padding would be empty, and the longer replacement would push
// every later byte, the drawbar included, one place along.
QByteArray organImage(const QByteArray& name, int drawbar, bool organ = true)
{
    ProgramImageFixture::Options o;
    o.organ = organ;
    ProgramImageFixture::Program p = ProgramImageFixture::build(o);
    p.image.replace(0, 20, name + QByteArray(20 - name.size(), '\0'));
    // The organ block starts at byte 157 of the image, and byte 72 of it is drawbar 1. This is the
    // byte the tests later read as DAT_K.at(72), and the one that flag DW6_Excl[72] guards.
    p.image[157 + 72] = char(drawbar);
    return p.image;
}

// Gives each test a small bank of known organ programs, a fresh send spool and scripted dialogs,
// and puts the globals back afterwards. The morpher's settings, children and top offspring outlive
// its window, so state left by one test would otherwise reach the next.
class MorpherWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        resetMorpher();
        Declaration_Module::CUR_CHANNEL = Channel;
        // A new spool for each test: the audition tests compare its Item list with what was sent,
        // so messages left from an earlier test would blur the result.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        // The order counts, since a category is used by its index: answering 4 in the category
        // menu must file under "ORGAN", and program 1030 shows "GUITAR / BASS", index 9.
        Program_Banks_Module::CategoryPrg_M = {"-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN",
                                              "STRINGS / PADS", "BRASS / WINDS", "VOICES / MISC",
                                              "LEADS / SYNTH", "GUITAR / BASS", "DRUMS / PERC"};
        // Programs 5, 897 and 1030 can be parents. Number 7 is not an organ program, and number 9
        // is cut off at byte 157, just where its organ block would begin, so the parent grids must
        // leave out both. The drawbar values 20, 60 and 110 differ so that a child's value tells
        // which parent it came from.
        store(5, organImage("Organ Five", 20));
        store(7, organImage("Piano Seven", 20, false));
        store(9, organImage("Too Short", 20).left(157));
        // The window opens with program 897 as both Mommy and Daddy, so this one must be a usable
        // organ program for most tests. One test empties it to get a window without parents.
        store(897, organImage("Start Organ", 60));
        store(1030, organImage("User Organ", 110));
        // A static counter that the write test compares with running totals, so it has to start at
        // zero.
        WritePRG::Requests = 0;
    }
    void TearDown() override
    {
        // The windows go first, while the spool and the category names they may use still exist.
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        // A presenter set by a test can capture that test's local variables by reference, so it
        // must not outlive the test.
        PopUpMenu::setPresenter(nullptr);
        resetMorpher();
        Program_Banks_Module::CategoryPrg_M.clear();
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        Write_Module::SendSpool.reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    // Replaces the raw image of a program in the bank. The number must be one the bank holds,
    // because the result of find is used directly. Store before opening the window that should see
    // the change: the parents and the grid rows are checked right after opening.
    static void store(int number, const QByteArray& image)
    {
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number)->DATA = image;
    }
    // Passes the stored program through an NQ4ProgClass, as a parent is held, so that the result
    // can be compared byte for byte with PRA->DAT_K, PRB->DAT_K or the edited program.
    static QByteArray storedOrgan(int number)
    {
        NQ4ProgClass p;
        p.CopyFrom_Obj(*Declaration_Module::NQ4OBJ->Program.find(number));
        return p.DAT_K;
    }
    // Shows the window and makes it the active one, which the focus and key checks rely on. The
    // reference is good until the window is closed and its deferred deletion has been delivered; a
    // test that closes it must call this again.
    GEN_DW6& opened()
    {
        GEN_DW6::ShowMe();
        GEN_DW6& window = *GEN_DW6::existing();
        QApplication::setActiveWindow(&window);
        return window;
    }
    // The point is counted from the widget's own corner, so it falls inside even a small button
    // such as MoveB, which is 32 by 17.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    static QStringList rows(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts << list.topLevelItem(i)->text(column);
        return texts;
    }
    // Reads the value behind each row, which for the parent grids is the program number, and not
    // the text the row displays.
    static QList<int> gridRows(const QvsGridControl& grid)
    {
        QList<int> values;
        for (int r = 0; r < grid.getRows(); ++r)
            values << grid.ValueOfRow(r);
        return values;
    }
    // Skips empty slots, since a row can have gaps: EeM has an entry at index 10 but only six
    // buttons. A position in the result is therefore a place among the existing buttons, not an
    // index into the array.
    static QList<bool> pressed(const auto& row)
    {
        QList<bool> states;
        for (const Button_Class* b : row)
            if (b)
                states << b->mValue;
        return states;
    }
    // Breeds by choosing both parents in their grids.
    static void chooseParents(GEN_DW6& w, int mommy, int daddy)
    {
        // The grids' signal carries the program number, not the row, so tests need not know where
        // a program is listed. Daddy comes second, and the parent chosen last is the one the
        // channel plays.
        emit w.PRKGrid[0]->ValueChanged(mommy, 1);
        emit w.PRKGrid[1]->ValueChanged(daddy, 1);
    }
    bool auditioned(const NQ4ProgClass& program) const
    {
        // The qualified name is needed: inside the class the plain name would find this member and
        // not the fixture's function.
        return morpher_fixture::auditioned(program, Channel, sysex());
    }

    // Collects message texts and the names of modal windows instead of waiting for a user. The
    // list of messages grows through a test until the test clears it.
    ScriptedDialogs dialogs;
};

TEST_F(MorpherWindow, OpensWithItsControlsAndTheStartingParents)
{
    // These two lie on either side of the upper limit: 2048 must be listed and 2049 must not. They
    // are stored before opening because the grids are filled by then.
    store(2048, organImage("Last User", 30));
    store(2049, organImage("Past The Users", 30));
    GEN_DW6& w = opened();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("DW6 Sound Generator"));
    EXPECT_EQ(w.size(), QSize(1000, 280));
    EXPECT_EQ(dialogs.modalWindows, QStringList{"GEN_DW6"});
    EXPECT_EQ(Declaration_Module::GEN_DW6_Win, 1);

    QStringList names;
    // Qt keeps children in the order they were created, unless one is raised or lowered, so this
    // list pins the creation order. Children that are not widgets are skipped.
    for (QObject* child : w.children())
        if (child->isWidgetType())
            names << child->objectName();
    EXPECT_EQ(names, (QStringList{"PRKGrid", "SortList", "PRKGrid", "ExitO",   "ExitC",   "SeM",     "SeM",
                                  "FeM",     "FeM",      "FeM",     "PPGrid",  "Kids",    "StatiEX", "EeM",
                                  "EeM",     "EeM",      "FeM",     "EeM",     "DeM",     "DeM",     "DeM",
                                  "MoreC",   "EeM",      "EeM",     "ParCOM",  "WriteB",  "TopK",    "MoveB",
                                  "Stext",   "Stext",    "Stext",   "Stext",   "pbAR",    "CheckAS"}));
    // One or more controls of each kind with place and visibility. isVisible tells whether a
    // widget is shown, not whether it lies within its parent: EeM[10] at y 291 counts as visible
    // although the window is only 280 high until "More" is pressed.
    const struct {
        QWidget* control;
        QRect place;
        bool shown;
    } cases[] = {
        {w.PRKGrid[1], QRect(279, 19, 260, 124), true}, {w.ExitO, QRect(936, 250, 52, 20), true},
        {w.SeM[1], QRect(170, 161, 54, 18), false},     {w.FeM[3], QRect(278, 184, 54, 18), true},
        {w.PPGrid, QRect(177, 262, 225, 177), false},   {w.Kids, QRect(549, 19, 198, 218), true},
        {w.EeM[10], QRect(14, 291, 126, 18), true},     {w.ParCOM, QRect(400, 155, 60, 80), true},
        {w.MoveB, QRect(753, 39, 32, 17), true},        {w.Stext[3], QRect(794, 0, 95, 18), true},
        {w.pbAR, QRect(14, 144, 525, 6), true},         {w.CheckAS, QRect(566, 253, 14, 13), true},
        {w.StatiEX, QRect(14, 262, 151, 20), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
        EXPECT_EQ(c.control->isVisible(), c.shown) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(w.FeM[3]->Caption(), QStringLiteral("Random "));
    EXPECT_EQ(w.EeM[4]->Caption(), QStringLiteral("Miscelaneous"));

    EXPECT_EQ(pressed(w.SeM), (QList<bool>{true, false}));
    EXPECT_EQ(pressed(w.FeM), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(pressed(w.DeM), (QList<bool>{true, false, false}));
    EXPECT_TRUE(w.CheckAS->isChecked());
    EXPECT_TRUE(w.AutoSend);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 0);
    EXPECT_EQ(w.TopK->topLevelItemCount(), 0);

    ASSERT_EQ(w.PPGrid->topLevelItemCount(), 64);
    EXPECT_EQ(rows(*w.PPGrid, 0).mid(0, 2), (QStringList{"085", "003"}));
    EXPECT_EQ(rows(*w.PPGrid, 2).value(63), QStringLiteral("Drawbar 9"));
    for (int line = 0; line < 64; ++line)
        EXPECT_EQ(w.PPGrid->topLevelItem(line)->checkState(1), Qt::Unchecked) << line;

    EXPECT_EQ(w.PRA->DAT_K, storedOrgan(897));
    EXPECT_EQ(w.PRB->DAT_K, storedOrgan(897));
    // Of the stored programs, 7 is missing as it is no organ program, 9 as its image is too short
    // and 2049 as it is past the limit.
    for (const QvsGridControl* grid : w.PRKGrid)
        EXPECT_EQ(gridRows(*grid), (QList<int>{5, 897, 1030, 2048})) << "organ programs 1 to 2048 only";
    EXPECT_EQ(w.PRKGrid[0]->GetCaption(1030, 0), QStringLiteral("1030"));
    EXPECT_EQ(w.PRKGrid[0]->GetCaption(1030, 1), QStringLiteral("User Organ"));
    EXPECT_EQ(w.PRKGrid[0]->GetCaption(1030, 2), QStringLiteral("GUITAR / BASS"));
    EXPECT_EQ(w.PRKGrid[0]->GetCaption(1030, 3), QString());
}

TEST_F(MorpherWindow, OpensAgainWithTheLastSettingsAndTheBoxesOfTheExclusionsItKeeps)
{
    GEN_DW6& first = opened();
    click(first.FeM[1]);
    click(first.DeM[2]);
    click(first.MoreC);
    first.PPGrid->topLevelItem(3)->setCheckState(1, Qt::Checked);
    click(first.EeM[Drawbars]);
    // Switched off so that the second window can show that Auto Send is not among the settings
    // kept: it comes back ticked.
    first.CheckAS->setChecked(false);
    ASSERT_TRUE(DW6_Excl[23]);
    ASSERT_TRUE(DW6_Excl[72]);
    first.close();
    // Closing only schedules the deletion. Delivering the deferred delete events here destroys the
    // window, and only then does existing() return null and can a new one be opened from scratch.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::GEN_DW6_Win, 0);
    ASSERT_FALSE(GEN_DW6::existing());

    GEN_DW6& w = opened();
    EXPECT_EQ(pressed(w.FeM), (QList<bool>{false, true, false, false}));
    EXPECT_EQ(pressed(w.DeM), (QList<bool>{false, false, true}));
    EXPECT_EQ(pressed(w.EeM).mid(0, 5), (QList<bool>{false, false, false, false, false}))
        << "the group buttons start released";
    EXPECT_TRUE(w.CheckAS->isChecked());
    EXPECT_TRUE(w.AutoSend);
    EXPECT_EQ(w.height(), 280);

    // Line 3 ("Wheel Volume Map") and the drawbar lines 53 to 63 show their
    // kept flags; no other box is ticked.
    QStringList ticked;
    for (int line = 0; line < w.PPGrid->topLevelItemCount(); ++line)
        if (w.PPGrid->topLevelItem(line)->checkState(1) == Qt::Checked)
            ticked << w.PPGrid->topLevelItem(line)->text(0);
    EXPECT_EQ(ticked, (QStringList{"023", "007", "008", "072", "073", "074", "075", "076", "077", "078", "079",
                                   "080"}));

    // What the ticked boxes say is what breeding does: drawbar 1 of every
    // child is Mommy's (20, Daddy's is 110).
    chooseParents(w, 5, 1030);
    ASSERT_EQ(w.Kids->topLevelItemCount(), 128);
    // All 128 children are checked because breeding mixes the parents: one child with 110, or
    // anything but 20, would mean that the flag shown by the box was not obeyed.
    for (const auto& kid : PCRGEN_DW6)
        ASSERT_EQ(std::uint8_t(kid->DAT_K.at(72)), 20);

    // A group button rewrites every flag from the boxes: the kept ones stay.
    click(w.EeM[Percussion]);
    EXPECT_TRUE(DW6_Excl[23]);
    EXPECT_TRUE(DW6_Excl[72]);
    // Flag 43 is new and comes from the Percussion group just pressed. Flag 85 belongs to neither
    // group and its box is empty, so the rewrite leaves it off.
    EXPECT_TRUE(DW6_Excl[43]);
    EXPECT_FALSE(DW6_Excl[85]);
}

TEST_F(MorpherWindow, MoreShowsTheExclusionsAndHideTakesThemAway)
{
    GEN_DW6& w = opened();
    click(w.MoreC);
    EXPECT_EQ(w.height(), 450);
    EXPECT_EQ(w.MoreC->Caption(), QStringLiteral("Hide"));
    EXPECT_TRUE(w.PPGrid->isVisible());
    EXPECT_TRUE(w.StatiEX->isVisible());
    // These three keep a distance of 30 from the lower edge: 450 - 30 = 420 when open and 280 - 30
    // = 250 when folded. "More" and the Auto Send box stay where they are.
    for (QWidget* bottom : {static_cast<QWidget*>(w.WriteB), static_cast<QWidget*>(w.ExitC),
                            static_cast<QWidget*>(w.ExitO)})
        EXPECT_EQ(bottom->y(), 420) << bottom->objectName().toStdString();
    EXPECT_EQ(w.MoreC->y(), 250);
    EXPECT_EQ(w.CheckAS->y(), 253);

    click(w.MoreC);
    EXPECT_EQ(w.height(), 280);
    EXPECT_EQ(w.MoreC->Caption(), QStringLiteral("More"));
    EXPECT_FALSE(w.PPGrid->isVisible());
    EXPECT_EQ(w.WriteB->y(), 250);
}

TEST_F(MorpherWindow, OkCancelAndEscapeOnlyClose)
{
    // Each way of closing gets a window of its own with children, a changed function and one kept
    // child, so that there is something a wrong close could send, reset or drop.
    const struct {
        const char* how;
        std::function<void(GEN_DW6&)> close;
    } cases[] = {
        {"OK", [](GEN_DW6& w) { click(w.ExitO); }},
        {"Cancel", [](GEN_DW6& w) { click(w.ExitC); }},
        {"Escape", [](GEN_DW6& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        // QPointer becomes null when its object is destroyed, which makes the later check one for
        // deletion and not just for hiding.
        QPointer<GEN_DW6> w = &opened();
        chooseParents(*w, 1030, 5);
        click(w->FeM[1]);
        w->Kids->topLevelItem(0)->setSelected(true);
        click(w->MoveB);
        QTest::keyClick(w.data(), Qt::Key_A);
        ASSERT_TRUE(w && w->isVisible()) << c.how << ": another key plays the piano";
        // Choosing parents and selecting a child have already sent messages. Clearing them leaves
        // only what the closing itself sends.
        backend.clearSent();
        // Kept as a bare address for comparison: the same object afterwards means that closing
        // neither bred again nor replaced the children.
        const NQ4ProgClass* firstChild = PCRGEN_DW6[0].get();
        c.close(*w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w) << c.how;
        EXPECT_EQ(Declaration_Module::GEN_DW6_Win, 0) << c.how;
        EXPECT_TRUE(backend.sent().isEmpty()) << c.how << ": nothing sent";
        // Messages are not cleared in this test, so this also shows that FeM[1] bred without a
        // volume warning, unlike FeM[3].
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.how;
        EXPECT_EQ(G_Function, Mix) << c.how << ": the settings stay";
        EXPECT_EQ(PCRGEN_DW6[0].get(), firstChild) << c.how << ": so do the children";
        ASSERT_TRUE(Declaration_Module::TopKids) << c.how;
        EXPECT_EQ(Declaration_Module::TopKids->Count, 1) << c.how << ": and the top offspring";
        // The top offspring survive the window, so without this the next case would find two of
        // them instead of one.
        ClearTopOffspring();
    }
}

// The knob is refreshed each time the window becomes active, not when the editor's value changes.
// Three different values in a row rule out a knob that was set just once.
TEST_F(MorpherWindow, EachActivationSetsTheKnobFromTheProgramsOutGain)
{
    GEN_DW6& w = opened();
    QvSVirPRGCont& outGain = New_ProgramModule::QVSCOM[55];
    for (int value : {-12, 24, -96}) {
        outGain.mValue = value;
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_EQ(w.ParCOM->mValue, value);
    }
    EXPECT_TRUE(w.hasFocus()) << "no control keeps the focus";
}

TEST_F(MorpherWindow, PaintsItsPanelAndLabels)
{
    GEN_DW6& w = opened();
    // grab renders the window into a pixmap, so the pixels do not depend on what else is on the
    // screen.
    const QImage picture = w.grab().toImage();
    EXPECT_EQ(picture.pixelColor(700, 270), QColor(16, 17, 37));
    EXPECT_EQ(picture.pixelColor(360, 160), QColor(21, 21, 21)) << "the settings panel";
    EXPECT_EQ(picture.pixelColor(14 + 262, 151), QColor(233, 233, 233)) << "its frame";
    EXPECT_EQ(picture.pixelColor(792, 10), QColor(0, 0, 0)) << "the box behind \"Top Offspring:\"";
    EXPECT_EQ(picture.pixelColor(791, 10), QColor(115, 115, 115));
    // Some of each label's pixels are drawn in the label colour's tone.
    const auto inked = [&](QRect area) {
        // The backgrounds sampled above have a red part of 16 or 21, so more than 120 can only
        // come from something drawn on them. Looking for any such pixel keeps the check
        // independent of the exact shape of the letters. The area must stay clear of the panel's
        // frame, whose red of 233 would count too.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y).red() > 120)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(26, 165, 60, 10))) << "Send method:";
    EXPECT_TRUE(inked(QRect(26, 188, 60, 10))) << "Function Type:";
    EXPECT_TRUE(inked(QRect(26, 211, 50, 10))) << "Destination:";
    EXPECT_TRUE(inked(QRect(586, 254, 40, 10))) << "Auto Send";
}

TEST_F(MorpherWindow, ChoosingParentsSelectsThemAndBreeds)
{
    GEN_DW6& w = opened();
    // -1 stands for no program: the parent in place must stay.
    emit w.PRKGrid[0]->ValueChanged(-1, 1);
    EXPECT_EQ(w.PRA->DAT_K, storedOrgan(897));
    chooseParents(w, 1030, 5);
    EXPECT_EQ(w.PRA->DAT_K, storedOrgan(1030));
    EXPECT_EQ(w.PRB->DAT_K, storedOrgan(5));
    EXPECT_EQ(edited(Channel).DAT_K, storedOrgan(5)) << "the parent chosen last plays";
    ASSERT_EQ(w.Kids->topLevelItemCount(), 128);
    EXPECT_EQ(rows(*w.Kids, 0).first(), QStringLiteral("1"));
    EXPECT_EQ(rows(*w.Kids, 0).last(), QStringLiteral("128"));
    // The first child carries Mommy's name and the last one Daddy's, which shows that the list
    // runs from one parent to the other.
    EXPECT_EQ(rows(*w.Kids, 1).first(), QStringLiteral("User Organ"));
    EXPECT_EQ(rows(*w.Kids, 1).last(), QStringLiteral("Organ Five"));
}

TEST_F(MorpherWindow, SettingButtonsWarnStoreAndBreedAsTheirRowAsks)
{
    GEN_DW6& w = opened();
    // The destination goes first, while no child exists yet, so the empty list after it proves
    // that this row of buttons only stores its value and warns.
    click(w.DeM[2]);
    EXPECT_EQ(dialogs.messages, QStringList{"Please lower the speaker volume before using the DW6 Morpher!"});
    EXPECT_EQ(G_Destin, ToMaximum);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 0) << "a destination breeds nothing";
    EXPECT_TRUE(dialogs.messages.size() == 1);

    // Both parents are copies of an organ program: each function breeds.
    click(w.FeM[3]);
    const NQ4ProgClass* firstRun = PCRGEN_DW6[0].get();
    click(w.FeM[3]);
    EXPECT_NE(PCRGEN_DW6[0].get(), firstRun) << "the pressed button breeds anew";
    // The function buttons' warning ends in a full stop and the destination buttons' one in an
    // exclamation mark. They are two separate texts, and the test keeps them apart.
    EXPECT_EQ(dialogs.messages.mid(1), (QStringList{"Please lower the speaker volume before using the DW6 Morpher.",
                                                    "Please lower the speaker volume before using the DW6 Morpher."}));
    EXPECT_EQ(pressed(w.FeM), (QList<bool>{false, false, false, true}));
    EXPECT_EQ(G_Function, Random);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 128);
    // Pressing the button that is already down leaves it down: this row is a choice of one, not a
    // set of switches.
    click(w.SeM[0]);
    EXPECT_EQ(pressed(w.SeM), (QList<bool>{true, false}));

    // With 897 empty the next window has no starting parents. The window has to be closed and
    // opened again, because they are loaded at opening; the function button then asks for parents
    // instead of breeding.
    store(897, QByteArray());
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.messages.clear();
    GEN_DW6& empty = opened();
    click(empty.FeM[0]);
    EXPECT_EQ(dialogs.messages, QStringList{"Select Mommy and Daddy!"});
    EXPECT_EQ(empty.Kids->topLevelItemCount(), 0);
}

TEST_F(MorpherWindow, GroupButtonsRewriteEveryFlagFromTheBoxes)
{
    GEN_DW6& w = opened();
    click(w.MoreC);
    // Written straight into the flags, past the box. The next group button rebuilds all flags from
    // the boxes, so this one must vanish, while flags 7 and 80 of the drawbar group appear.
    DW6_Excl[85] = true; // a flag its box does not show
    click(w.EeM[Drawbars]);
    EXPECT_FALSE(DW6_Excl[85]);
    EXPECT_TRUE(DW6_Excl[7]);
    EXPECT_TRUE(DW6_Excl[80]);
    EXPECT_FALSE(DW6_Excl[43]);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 128) << "a group button breeds";

    click(w.EeM[SelectAll]);
    for (int line = 0; line < 64; ++line) {
        EXPECT_EQ(w.PPGrid->topLevelItem(line)->checkState(1), Qt::Checked) << line;
        EXPECT_TRUE(DW6_Excl[std::size_t(Grid[std::size_t(line)].row)]) << line;
    }
    click(w.EeM[Drawbars]); // pressed before, so released now
    EXPECT_FALSE(DW6_Excl[72]);
    EXPECT_TRUE(DW6_Excl[85]);
    // Group buttons switch independently: releasing Drawbars clears its own flags, while SelectAll
    // stays down and the other flags, such as 85, stay set.
    EXPECT_TRUE(w.EeM[SelectAll]->mValue);
    click(w.EeM[SelectAll]);
    for (const GridLine& line : Grid)
        EXPECT_FALSE(DW6_Excl[std::size_t(line.row)]) << line.row;
}

TEST_F(MorpherWindow, ABoxTickOnlyStoresALabelClickAlsoBreeds)
{
    GEN_DW6& w = opened();
    click(w.MoreC);
    QTreeWidgetItem* line = w.PPGrid->topLevelItem(1);
    line->setCheckState(1, Qt::Checked);
    EXPECT_TRUE(DW6_Excl[3]);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 0);

    const QRect label = w.PPGrid->visualItemRect(line);
    // An item view receives its mouse events on the viewport, and visualItemRect uses the
    // viewport's coordinates too. An x of 100 falls on the label, beyond the box, so this is the
    // click that flips the tick and also breeds. The box was ticked just before, hence it ends up
    // empty.
    QTest::mouseClick(w.PPGrid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, label.center().y()));
    EXPECT_FALSE(DW6_Excl[3]);
    EXPECT_EQ(line->checkState(1), Qt::Unchecked);
    EXPECT_EQ(w.Kids->topLevelItemCount(), 128);
}

// A turn of the knob has two targets. The channel's program is reached through the editor's Out
// Gain control and its change handlers, the selected child directly in its own data.
TEST_F(MorpherWindow, OutGainGoesToTheChannelAndTheSelectedChild)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    w.CheckAS->setChecked(false);
    // Installed only around the first turn: with the handlers in place, changing the control
    // writes the channel's program and sends to the keyboard. The sent list is cleared after the
    // parents were chosen, as that sends as well.
    New_ProgramModule::InstallChangeHandlers();
    backend.clearSent();
    emit w.ParCOM->ValueChanged(-96);
    removeChangeHandlers();
    EXPECT_EQ(New_ProgramModule::QVSCOM[55].mValue, -96);
    EXPECT_EQ(New_ProgramModule::PRG_COM[Channel][55], -96) << "the channel's program";
    EXPECT_FALSE(backend.sent().isEmpty()) << "and the keyboard's";
    New_ProgramModule::PRG_COM[Channel][55] = 0;
    // Child 3 still has the same common data as Mommy, so the turn did not touch it while no child
    // was selected.
    const QByteArray untouched = PCRGEN_DW6[3]->DAT_C;
    EXPECT_EQ(untouched, w.PRA->DAT_C) << "no child selected";

    w.Kids->setCurrentItem(w.Kids->topLevelItem(3));
    emit w.ParCOM->ValueChanged(-1);
    // The value is stored in two bytes as a signed number, so -1 becomes 255 and 255. The casts
    // are needed because a plain char may be signed and would then compare as -1.
    EXPECT_EQ(quint8(PCRGEN_DW6[3]->DAT_C[54]), 255);
    EXPECT_EQ(quint8(PCRGEN_DW6[3]->DAT_C[55]), 255);
    EXPECT_EQ(w.ParCOM->mValue, -1);
}

TEST_F(MorpherWindow, AutoSendAuditionsEachNewSelection)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    // Rows count from 0 and their labels from 1.
    w.Kids->setCurrentItem(w.Kids->topLevelItem(4));
    EXPECT_TRUE(auditioned(*PCRGEN_DW6[4])) << "row \"5\" is child 4";
    // A copy, because the next audition changes the spool's list. It serves twice: its first
    // message must have been sent exactly once, so one change of selection must not audition
    // twice, and a later audition must leave a different list.
    const QList<QByteArray> firstQueue = Write_Module::SendSpool->Item;
    EXPECT_EQ(sysex().count(firstQueue.first()), 1) << "once per change of selection";

    w.CheckAS->setChecked(false);
    backend.clearSent();
    w.Kids->setCurrentItem(w.Kids->topLevelItem(6));
    EXPECT_TRUE(sysex().isEmpty());
    w.CheckAS->setChecked(true);
    EXPECT_TRUE(sysex().isEmpty()) << "ticking alone sends nothing";
    w.Kids->setCurrentItem(w.Kids->topLevelItem(8));
    EXPECT_TRUE(auditioned(*PCRGEN_DW6[8]));
    EXPECT_NE(Write_Module::SendSpool->Item, firstQueue);
}

TEST_F(MorpherWindow, KeptChildrenListAuditionAndGoToTheLibrary)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    w.CheckAS->setChecked(false);
    // The store for the top offspring is created when the first child is kept, so pressing the
    // button with nothing selected must leave it null.
    click(w.MoveB);
    EXPECT_FALSE(Declaration_Module::TopKids) << "nothing selected, nothing kept";
    for (int row : {2, 6, 9})
        w.Kids->topLevelItem(row)->setSelected(true);
    click(w.MoveB);
    // The children stay selected after a move, and the same child may be kept again: 3 + 3 gives
    // six rows, and child 9 appears at positions 2 and 5.
    click(w.MoveB);
    EXPECT_EQ(rows(*w.TopK, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    const QString third = QString::fromLatin1(PCRGEN_DW6[9]->pName);
    EXPECT_EQ(rows(*w.TopK, 1).value(2), third);
    EXPECT_EQ(rows(*w.TopK, 1).value(5), third);

    // A new breeding leaves them; choosing one plays it as it was kept.
    const NQ4ProgClass kept = *PCRGEN_DW6[6];
    chooseParents(w, 5, 1030);
    w.CheckAS->setChecked(true);
    w.TopK->setCurrentItem(w.TopK->topLevelItem(1));
    EXPECT_TRUE(auditioned(kept));

    // The menu: a right click in the list, category "ORGAN".
    QList<QStringList> menus;
    // Answers for the menus in the order they open: entry 0 adds the top offspring, then entry 4
    // picks the category. An answer is the position in the entry list with separators counted, and
    // -1 means the menu was dismissed.
    QList<int> answers{0, 4};
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>& entries, int, int) {
        QStringList texts;
        for (const PopUpMenu::Entry& e : entries)
            texts << e.text;
        menus << texts;
        return answers.isEmpty() ? -1 : answers.takeFirst();
    });
    QTest::mouseClick(w.TopK->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 5));
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0], (QStringList{"Add  Top Offsprings to a Program Librarian category: ", "-",
                                     "Clear Top Offspring"}));
    EXPECT_EQ(menus[1], Program_Banks_Module::CategoryPrg_M);
    // Each of the six kept programs becomes an entry, paired with category 4, in the order of the
    // list. Adding does not empty the list.
    ASSERT_EQ(libraryEntries().size(), 6);
    EXPECT_EQ(libraryEntries()[2].first, 4);
    EXPECT_EQ(libraryEntries()[2].second.left(third.size()), third.toLatin1());
    EXPECT_EQ(w.TopK->topLevelItemCount(), 6);

    // Closing and opening again shows them again.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GEN_DW6& again = opened();
    EXPECT_EQ(rows(*again.TopK, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(rows(*again.TopK, 1).value(2), third);

    // "Daddy:" opens no menu; "Top Offspring:" does, and clears.
    menus.clear();
    answers.clear();
    // Of the four labels only the last one, "Top Offspring:", opens the menu; a plain left click
    // in the list does not open it either.
    for (int other : {0, 1, 2})
        QTest::mouseClick(again.Stext[std::size_t(other)], Qt::LeftButton);
    QTest::mouseClick(again.TopK->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_TRUE(menus.isEmpty());
    // The first menu is dismissed and changes nothing. The second is answered with 2, which is
    // "Clear Top Offspring" because the separator takes position 1.
    answers = {-1, 2};
    // On macOS Qt reports the Control key as the Meta modifier, so a Control click has to be
    // written differently there.
    const Qt::KeyboardModifier contextual = MacModule::MACX ? Qt::MetaModifier : Qt::ControlModifier;
    QTest::mouseClick(again.TopK->viewport(), Qt::LeftButton, contextual, QPoint(20, 5));
    EXPECT_EQ(menus.size(), 1) << "a contextual click";
    EXPECT_EQ(again.TopK->topLevelItemCount(), 6) << "the menu dismissed";
    QTest::mouseClick(again.Stext[3], Qt::LeftButton);
    EXPECT_EQ(menus.size(), 2);
    EXPECT_EQ(again.TopK->topLevelItemCount(), 0);
    EXPECT_FALSE(Declaration_Module::TopKids);
}

TEST_F(MorpherWindow, ListsPaintEachColumnInItsColourOnTheirBackgroundBetweenTheirLines)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    w.CheckAS->setChecked(false);
    w.Kids->topLevelItem(0)->setSelected(true);
    click(w.MoveB);
    w.Kids->clearSelection();
    // Tells whether a colour occurs exactly somewhere in a cell. The cell is cut to the picture,
    // because part of it may lie outside the viewport and reading a pixel there is not allowed.
    const auto holds = [](QTreeWidget& list, int row, int column, const QColor& colour) {
        const QImage picture = list.viewport()->grab().toImage();
        const QRect cell = list.visualRect(list.model()->index(row, column)) & picture.rect();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (picture.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(*w.Kids, 1, 0, QColor(181, 139, 15)));
    EXPECT_TRUE(holds(*w.Kids, 1, 1, QColor(10, 210, 245)));
    EXPECT_TRUE(holds(*w.Kids, 1, 1, Qt::black));
    EXPECT_TRUE(holds(*w.TopK, 0, 0, QColor(10, 210, 245)));
    EXPECT_TRUE(holds(*w.TopK, 0, 1, QColor(237, 189, 44)));
    // Each column has its own text colour: the one used for the numbers must not turn up among the
    // names.
    EXPECT_FALSE(holds(*w.TopK, 0, 1, QColor(10, 210, 245)));
    const QImage top = w.TopK->viewport()->grab().toImage();
    EXPECT_EQ(top.pixelColor(100, 200), QColor(Qt::black)) << "below the last row";

    // The colours met along a cell's right edge and along its bottom edge.
    const auto edges = [](QTreeWidget& list, int row, int column) {
        const QImage picture = list.viewport()->grab().toImage();
        const QRect cell = list.visualRect(list.model()->index(row, column));
        std::set<QRgb> right, bottom;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            right.insert(picture.pixel(cell.right(), y));
        for (int x = cell.left(); x <= cell.right(); ++x)
            bottom.insert(picture.pixel(x, cell.bottom()));
        return std::pair(right, bottom);
    };
    const auto [kidRight, kidBottom] = edges(*w.Kids, 1, 0);
    EXPECT_TRUE(kidRight.size() == 2 && kidRight.contains(QColor(Qt::black).rgb())) << "dotted between columns";
    EXPECT_TRUE(kidBottom.size() == 2 && kidBottom.contains(QColor(Qt::black).rgb())) << "and between rows";
    // The exclusion grid is hidden until "More" is pressed.
    click(w.MoreC);
    const auto [lineRight, lineBottom] = edges(*w.PPGrid, 1, 0);
    EXPECT_EQ(lineRight.size(), 1u) << "solid between the exclusion grid's columns";
    EXPECT_FALSE(lineRight.contains(QColor(0, 0, 64).rgb()));
}

TEST_F(MorpherWindow, AClearWaitingWhileChildrenMoveFindsListAndStoreTogether)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    w.CheckAS->setChecked(false);
    for (int row : {1, 2, 3})
        w.Kids->topLevelItem(row)->setSelected(true);
    // Answers the menu with its clear entry each time it opens.
    PopUpMenu::setPresenter([](const QList<PopUpMenu::Entry>&, int, int) { return int(ClearTop); });
    // A "Clear Top Offspring" that waits in the event loop as ">>>" runs.
    QTimer::singleShot(0, &w, [&w] { w.TopMenu(0, 0); });
    w.MoveB_Click();
    ASSERT_TRUE(Declaration_Module::TopKids);
    EXPECT_EQ(Declaration_Module::TopKids->Count, 3) << "the move ran whole, without yielding";
    EXPECT_EQ(w.TopK->topLevelItemCount(), 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Declaration_Module::TopKids);
    EXPECT_EQ(w.TopK->topLevelItemCount(), 0);
    // The three children are still selected, so the move can be repeated. Numbering starts again
    // at 1 because store and list were emptied together.
    w.MoveB_Click();
    EXPECT_EQ(rows(*w.TopK, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Declaration_Module::TopKids->Count, 3);
}

TEST_F(MorpherWindow, WriteOpensTheProgramWriteDialogForTheEditedProgram)
{
    GEN_DW6& w = opened();
    chooseParents(w, 1030, 5);
    // The editor's program of the channel is the parent chosen last; an
    // audition changes only the keyboard's edit buffer.
    w.Kids->setCurrentItem(w.Kids->topLevelItem(4));
    ASSERT_TRUE(auditioned(*PCRGEN_DW6[4]));
    // The request counts are running totals over the cases. Program and multi mode each open the
    // dialog, giving 1 and then 2; song mode does not, so the count stays at 2 and the number
    // stays 1 from the case before, although 1030 is selected. In multi mode a selection of 0 is
    // offered as number 1.
    const struct {
        int mode, selected, number, requests;
    } cases[] = {
        {Win_Manage_Module::ProgramMode, 1030, 1030, 1},
        {Win_Manage_Module::MultiMode, 0, 1, 2},
        {Win_Manage_Module::SongMode, 1030, 1, 2},
    };
    for (const auto& c : cases) {
        Win_Manage_Module::NQ4_Mode = c.mode;
        Declaration_Module::CUR_Prg[Channel] = c.selected;
        click(w.WriteB);
        EXPECT_EQ(WritePRG::Requests, c.requests) << c.mode;
        EXPECT_EQ(WritePRG::Last.number, c.number) << c.mode;
        EXPECT_EQ(WritePRG::Last.mode, 2) << c.mode;
        EXPECT_EQ(WritePRG::Last.name, edited(Channel).ProgramName()) << c.mode;
    }
    // Program 5 was chosen last and is what the editor holds. Child 4, which was only auditioned,
    // must not be offered for writing.
    EXPECT_EQ(WritePRG::Last.name, QByteArray("Organ Five"));
    EXPECT_NE(WritePRG::Last.name, PCRGEN_DW6[4]->pName);
}

TEST_F(MorpherWindow, TheStripShowsEachChildsSegmentsUntilTheRunEnds)
{
    GEN_DW6& w = opened();
    // Calls the progress hook by hand, as a breeding run would, so that a single segment can be
    // looked at before a real run wipes it.
    GEN_DW6View::Slot.run(&GEN_DW6View::Hooks::GenBar, 5);
    // Held by reference, so the last check sees what the run has painted since.
    const QImage& strip = w.Strip();
    // The segment for 5 covers x 20 and 21, with a gap from 22 on. Its top and bottom rows, 0 and
    // 5, are darker than the rows between them.
    EXPECT_EQ(strip.pixelColor(20, 0), QColor(183, 145, 13));
    EXPECT_EQ(strip.pixelColor(21, 5), QColor(183, 145, 13));
    EXPECT_EQ(strip.pixelColor(20, 1), QColor(238, 188, 17));
    EXPECT_EQ(strip.pixelColor(21, 4), QColor(238, 188, 17));
    // An alpha of 0 means nothing has been painted there, so the gap lets the background through.
    EXPECT_EQ(strip.pixelColor(22, 2).alpha(), 0);
    EXPECT_EQ(w.pbAR->grab().toImage().pixelColor(20, 2), QColor(238, 188, 17));
    chooseParents(w, 1030, 5);
    EXPECT_EQ(strip.pixelColor(20, 1).alpha(), 0) << "erased when the run ends";
}

TEST_F(MorpherWindow, TheOrganEditorsHiddenButtonOpensIt)
{
    DW6Win editor;
    editor.show();
    EXPECT_FALSE(editor.ButSG[2]->isVisible()) << "hidden: the window is reached only through its accessor";
    // The signal is emitted directly because a hidden button cannot be clicked with the mouse.
    emit editor.ButSG[2]->Click();
    ASSERT_TRUE(GEN_DW6::existing());
    EXPECT_EQ(dialogs.modalWindows, QStringList{"GEN_DW6"});
}

TEST_F(MorpherWindow, PictureWithBredChildren)
{
    // Makes a picture to look at rather than a check of behaviour, so it is skipped unless the
    // environment variable names a folder.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    GEN_DW6& w = opened();
    click(w.MoreC);
    chooseParents(w, 1030, 5);
    w.CheckAS->setChecked(false);
    for (int row : {1, 4})
        w.Kids->topLevelItem(row)->setSelected(true);
    click(w.MoveB);
    w.PPGrid->topLevelItem(2)->setCheckState(1, Qt::Checked);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/organ-morpher.png")));
}

} // namespace gen_dw6_window_test
