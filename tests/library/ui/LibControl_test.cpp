/*
 * Drives the library panel LibControl through its buttons, grids and public calls, with dialogs,
 * menus and keyboard ports replaced by scripted ones. The panel has two sides: the bank side
 * (names ending in BN or Bn) shows the global model NQ4OBJ, and the buffer side (LB or Lb) shows
 * the panel's own LIBOBJ, which a file load fills. The fixture gives every test a fresh NQ4OBJ, so
 * a test puts its objects there before it asks for a view. Bank files are made by swapping a
 * temporary model into NQ4OBJ, saving it and swapping the old one back. In these tests
 * InitializeLib comes before any view, load or press, because it fixes the kind of object the
 * panel works on.
 */
#include "library/ArrangementFixture.h"
#include "support/KeyboardPorts.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "library/ui/LibControl.h"
#include "model/NQ4Class.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QDir>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a 140-byte image: the name in a field of 20 bytes, then 120 filler bytes. The filler is
// not zero, so a comparison of whole images also covers the data behind the name.
QByteArray keyMap(const char* name)
{
    QByteArray bytes(name);
    // Pads a short name with NULs and cuts a longer one at 20 bytes, so the filler starts at
    // offset 20 whatever the name. "Bass" becomes 4 letters and 16 NULs.
    bytes.resize(20, '\0');
    return bytes + QByteArray(120, '\x22');
}

// The row values a grid shows, in order.
std::vector<int> rows(const QvsGridControl& grid)
{
    std::vector<int> values;
    // With ModeX 0 the grid numbers its rows itself, so row 0 stands for object 1. In the other
    // modes UAU holds the object number of each row, as in 5, 9 for two objects found.
    for (int row = 0; row < grid.Rows; ++row)
        values.push_back(grid.ModeX == 0 ? row + 1 : grid.UAU[std::size_t(row)]);
    return values;
}

// Owns what a panel needs around it. Members are built before the constructor body and destroyed
// after the destructor body, so the ports, folders and scripted dialogs are in place for the whole
// life of the model.
class LibControlTest : public ::testing::Test {
protected:
    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    LibControlTest() { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    ~LibControlTest() override { Declaration_Module::NQ4OBJ.reset(); }

    // Looks NQ4OBJ up on each call and keeps no reference, so while a test has swapped in a
    // temporary model, device() means that one.
    NQ4Class& device() { return *Declaration_Module::NQ4OBJ; }
    // A key-map bank file holding these key maps, as the editor saves one.
    QString keyMapFile(const QString& name, const std::vector<std::pair<int, const char*>>& maps)
    {
        auto saved = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
        for (const auto& [number, mapName] : maps)
            device().KeyMap[std::size_t(number)].DATA = keyMap(mapName);
        const QByteArray text = NQ4_File_Module::S_Format_NQ4_KeyMap_Bank();
        // Moving the old model back also destroys the temporary one, so the text has to be
        // formatted before this line.
        Declaration_Module::NQ4OBJ = std::move(saved);
        return written(name, text);
    }
    QString written(const QString& name, const QByteArray& text)
    {
        // The name is appended directly, without a separator, so appDir() has to end in one. The
        // file is closed when QFile goes out of scope, which makes the content complete before the
        // path is used.
        const QString path = folders.appDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

// Each kind gets a new panel, since a panel keeps the kind of its first InitializeLib. The double
// blanks in the expected texts count: a kind name that ends in a blank gives both "Tarvo
// Intonation Table  Bank" and "Intonation Table  - All:".
TEST_F(LibControlTest, EachKindCaptionsItsBankAndListsItsAllView)
{
    struct Case {
        int kind;
        const char* label;
        int fileKind;
        int allRows;
        const char* allHeading;
    };
    const Case cases[] = {
        {133, "Tarvo Key Maps Bank", 17, 5120, "Key Maps - All:"},
        {103, "Tarvo Intonation Table  Bank", 18, 2560, "Intonation Table  - All:"},
        {156, "Tarvo FX Chains Bank", 3, 8100, "FX Chains - All:"},
        {163, "Tarvo Shifts Patterns Bank", 19, 2560, "Shifts Patterns - All:"},
        {168, "Tarvo Arp Presets Bank", 195, 2560, "Arp Presets - All:"},
        {164, "Tarvo Velocity Patterns Bank", 20, 2560, "Velocity Patterns - All:"},
        {112, "Tarvo  Songs and Riffs Bank", 21, 2560, " Songs and Riffs - All:"},
        {149, "Tarvo Algs Bank", 1, 0, "Algs - All:"},
        {158, "Tarvo Samples Bank", 22, 5120, "Samples - All:"},
        {155, "Tarvo Setups Bank", 15, 2048, "Setups - All:"},
        {138, "Tarvo Programs Bank", 10, 2048, "Programs - All:"},
        {151, "Tarvo  Bank", 0, 2560, " - All:"},
    };
    for (const Case& c : cases) {
        LibControl panel;
        EXPECT_EQ(panel.bLab->text(), "-");
        panel.InitializeLib(c.kind);
        EXPECT_EQ(panel.TypeObj, c.kind);
        EXPECT_EQ(panel.bLab->text(), QString::fromLatin1(c.label)) << c.kind;
        EXPECT_EQ(panel.TypeOfFile, c.fileKind) << c.kind;
        // Found, A...Z, then All: the button names the view its next press shows.
        for (const char* caption : {"A...Z", "All", "Found"}) {
            // The caption is already one view ahead after a press. The first press shows Found and
            // captions the button "A...Z"; the third shows All and captions it "Found", which is
            // why the row count and heading below are those of All.
            QTest::mouseClick(panel.ButFB, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_EQ(panel.ButFB->Caption(), QString::fromLatin1(caption)) << c.kind;
        }
        EXPECT_EQ(panel.ButFB->Caption(), "Found");
        EXPECT_EQ(panel.BnGrid->Rows, c.allRows) << c.kind;
        EXPECT_EQ(panel.BnGrid->Heading, QString::fromLatin1(c.allHeading)) << c.kind;
    }
}

// The names are chosen so that the two orders differ: by number the maps are 5, 9, by name they
// are Alto (9), Bass (5). A view that sorted the wrong way could not pass for the other.
TEST_F(LibControlTest, TheBankViewButtonCyclesFoundAToZAllAndClearsTheBankChoice)
{
    device().KeyMap[5].DATA = keyMap("Bass");
    device().KeyMap[9].DATA = keyMap("Alto");
    LibControl panel;
    panel.InitializeLib(133);
    struct Step {
        int view;
        std::vector<int> rows;
        const char* heading;
        const char* button;
        int next;
    };
    EXPECT_EQ(rows(*panel.BnGrid).size(), 2560u) << "the rows given at creation stay until a view is chosen";
    // Views 3 and 99 check that a number other than 0, 1 or 2 falls to the A...Z view, with 2 as
    // the next view. The last step also leaves the panel in A...Z, and the grid press at the end
    // of the test relies on that.
    const Step steps[] = {
        {0, {5, 9}, "Key Maps - Found:", "A...Z", 1},
        {1, {9, 5}, "Key Maps - Sorted A...Z:", "All", 2},
        {3, {9, 5}, "Key Maps - Sorted A...Z:", "All", 2},
        {2, {}, "Key Maps - All:", "Found", 0},
        {99, {9, 5}, "Key Maps - Sorted A...Z:", "All", 2},
    };
    for (const Step& s : steps) {
        // Set again before each step, so that the 0 expected afterwards comes from this change of
        // view and not from an earlier one.
        panel.Cur_obj_Bn = 9;
        panel.GridShowType_BN(s.view);
        EXPECT_EQ(panel.Cur_obj_Bn, 0) << s.view;
        // The empty row list of the All step is not compared; that view is checked by its row
        // count of 5120 instead.
        if (s.view != 2)
            EXPECT_EQ(rows(*panel.BnGrid), s.rows) << s.view;
        else
            EXPECT_EQ(panel.BnGrid->Rows, 5120);
        EXPECT_EQ(panel.BnGrid->Heading, QString::fromLatin1(s.heading)) << s.view;
        EXPECT_EQ(panel.ButFB->Caption(), QString::fromLatin1(s.button)) << s.view;
        EXPECT_EQ(panel.GridMode_BN, s.next) << s.view;
    }
    // Column 1 gives the name, column 0 the number as text, and a column beyond these an empty
    // text.
    EXPECT_EQ(panel.GetCaption_BN(9, 1), "Alto");
    EXPECT_EQ(panel.GetCaption_BN(9, 0), "9");
    EXPECT_EQ(panel.GetCaption_BN(9, 2), "");

    // A press on the second row of the A...Z view chooses Bass, number 5.
    panel.resize(600, 465);
    panel.ResizeMe();
    // The heading takes 24 pixels and a row 20. A press at y = 49 is 25 below the heading, and 25
    // / 20 gives row index 1, the second row.
    panel.BnGrid->Event_MouseDown(50, 24 + 20 + 5);
    EXPECT_EQ(panel.Cur_obj_Bn, 5);
}

// The second call names another kind, so a repeated set-up would show in the type, the label and
// the file kind. The buffer is compared by address and by content, because a new buffer would lose
// objects already loaded.
TEST_F(LibControlTest, ASecondSetUpChangesNothing)
{
    LibControl panel;
    panel.InitializeLib(133);
    NQ4Class* buffer = panel.LIBOBJ.get();
    buffer->KeyMap[3].DATA = keyMap("Kept");
    panel.InitializeLib(112);
    EXPECT_EQ(panel.TypeObj, 133);
    EXPECT_EQ(panel.TypeName, "Key Maps");
    EXPECT_EQ(panel.TypeOfFile, 17);
    EXPECT_EQ(panel.bLab->text(), "Tarvo Key Maps Bank");
    EXPECT_EQ(panel.LIBOBJ.get(), buffer);
    EXPECT_EQ(panel.GetCaption_LB(3, 1), "Kept");
}

TEST_F(LibControlTest, GridsFitWholeRowsToThePanelsHeight)
{
    LibControl panel;
    // The expected heights follow 24 + 20 * ((height - 94) / 20) in whole numbers. For 465 that is
    // 371 / 20 = 18 rows, so 384. The pair 113 and 114 marks the step: 19 spare pixels give no
    // row, 20 give one.
    for (const auto& [height, grid] : {std::pair{465, 384}, {700, 624}, {94, 24}, {113, 24}, {114, 44}}) {
        panel.resize(600, height);
        panel.ResizeMe();
        EXPECT_EQ(panel.ObGrid->height(), grid) << height;
        EXPECT_EQ(panel.BnGrid->height(), grid) << height;
    }
}

// The bank side is put in the Found view first, so that a load which wrongly changed both grids to
// All would be noticed.
TEST_F(LibControlTest, ALoadedFileShowsTheBuffersAllViewAndForgetsTheBufferChoice)
{
    LibControl panel;
    panel.InitializeLib(133);
    panel.GridShowType_BN(0);
    const QString file = keyMapFile("maps.t_km", {{12, "Warm Pad"}, {30, "Strings"}});
    // The scripted file dialog returns this path when the load button opens it, so it must be set
    // before the click.
    dialogs.chosenPath = file;
    panel.Cur_obj_Lb = 4; // chosen before the load
    QTest::mouseClick(panel.ButLoad, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(panel.ObGrid->Rows, 5120);
    EXPECT_EQ(panel.ObGrid->Heading, "Key Maps - All:");
    EXPECT_EQ(panel.ButFL->Caption(), "Found");
    EXPECT_EQ(panel.GetCaption_LB(12, 1), "Warm Pad");
    EXPECT_EQ(panel.Cur_obj_Lb, 0) << "a write-to must not take a number the user never picked in this file";
    EXPECT_EQ(panel.BnGrid->Heading, "Key Maps - Found:") << "the bank side keeps its view";
    EXPECT_TRUE(device().KeyMap[12].DATA.isEmpty()) << "a load fills the buffer only";
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The pointer entering and leaving the write button.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers the event before it returns, so the status text can be read at once. The
    // load has reset the buffer choice to 0, hence the request to select a source.
    QCoreApplication::sendEvent(panel.ButWriteTo, &enter);
    EXPECT_EQ(panel.Stat->text(), "Select source from the Buffer Bank");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(panel.ButWriteTo, &leave);
    EXPECT_EQ(panel.Stat->text(), "");
}

// Every kind's bank file, as the editor writes it, at both ends of the
// kind's numbers: the first and the last object come into the panel's
// buffer, and nothing past the last.
TEST_F(LibControlTest, EachKindsFileBringsItsFirstAndLastObjectsIntoTheBuffer)
{
    // A 60-byte image for the kinds that need no special layout: the name padded to 20 bytes, then
    // 40 filler bytes.
    const auto named = [](const char* name) { return QByteArray(name).leftJustified(20, '\0') + QByteArray(40, '\x21'); };
    const struct {
        int kind;
        int last;
        std::function<QByteArray(const char*)> image;
    } kinds[] = {
        {149, 2560, [](const char* name) { return WholeImages::algorithm(name[0]); }},
        {156, 8100, [](const char* name) { return ArrangementFixture::chainImage(name, '\x21'); }},
        {133, 5120, named}, {103, 2560, named}, {163, 2560, named}, {164, 2560, named},
        {112, 2560, named}, {158, 5120, named}, {168, 2560, named},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        LibControl panel;
        // Done before the swap because the save below uses the panel's TypeOfFile. The same path
        // serves all kinds, each one overwriting the file of the kind before.
        panel.InitializeLib(k.kind);
        auto saved = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
        device().EntryToWrite(k.kind, 1)->CopyFrom(k.image("First"));
        device().EntryToWrite(k.kind, k.last)->CopyFrom(k.image("Last"));
        const QString path = folders.appDir() + QStringLiteral("ends");
        // The sample bank is formatted and written directly; the other kinds go through
        // Save_Bank_Obj with the file kind the panel has chosen.
        if (k.kind == 158)
            ASSERT_TRUE(FileBytes::write(path, NQ4_File_Module::S_Format_NQ4_Sample_Bank()));
        else
            ASSERT_TRUE(NQ4_File_Module::Save_Bank_Obj(panel.TypeOfFile, false, path));
        // A record one past the kind's last, as a file from elsewhere may
        // carry one.
        const TaggedText::TagKind& tags = *TaggedText::KindOf(k.kind);
        QByteArray text = FileBytes::read(path);
        // The extra record goes in front of the last closing tag of the bank, so it lies inside
        // the bank and is numbered one too high, for example 2561 where the last is 2560. Placed
        // behind the tag, it would not test the limit.
        text.insert(text.lastIndexOf(tags.bankClose),
                    TaggedText::Record(tags.recordOpen, tags.recordClose, k.last + 1, k.image("Past")));
        ASSERT_TRUE(FileBytes::write(path, text));
        // The fixture's model returns before the load, so the objects checked below can have come
        // from the file alone and not from the model that wrote it.
        Declaration_Module::NQ4OBJ = std::move(saved);

        ASSERT_TRUE(panel.LoadTo_Library(false, path));
        EXPECT_EQ(panel.LIBOBJ->Entry(k.kind, 1)->DATA, k.image("First"));
        EXPECT_EQ(panel.LIBOBJ->Entry(k.kind, k.last)->DATA, k.image("Last"));
        // Entry may give null for a number past the last or an entry without data; both mean that
        // the extra record was not taken in.
        const StoredObject* past = panel.LIBOBJ->Entry(k.kind, k.last + 1);
        EXPECT_TRUE(!past || past->DATA.isEmpty()) << "nothing past the kind's last number";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}

// Each case first loads a good file and chooses an object in it, then tries a load that must fail.
// Content and choice must both survive, which shows that a failed load does not clear the buffer
// first.
TEST_F(LibControlTest, ACancelledDamagedOrForeignFileLeavesTheBufferAsItWas)
{
    const QString good = keyMapFile("good.t_km", {{12, "Warm Pad"}});
    QByteArray damaged;
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        damaged = file.readAll();
    }
    // The record of 12 loses its closing tag.
    damaged.replace(QByteArrayLiteral("<KeyM*Dat*0012"), QByteArrayLiteral("<KeyM*Xat*0012"));
    struct Case {
        const char* name;
        QString path;
        QStringList messages;
    };
    // The damaged file is named.
    const QString damagedFile = written("damaged.t_km", damaged);
    const Case cases[] = {
        {"cancelled", QString(), {}},
        {"damaged", damagedFile, {QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.").arg(QDir::toNativeSeparators(damagedFile))}},
        {"foreign", written("song.t_sg", "Song**Bank>nothing here<Song**Bank"), {"This file holds no bank of Key Maps."}},
        {"empty", written("empty.t_km", QByteArray()), {"This file holds no bank of Key Maps."}},
    };
    for (const Case& c : cases) {
        LibControl panel;
        panel.InitializeLib(133);
        ASSERT_TRUE(panel.LoadTo_Library(false, good));
        // y = 249 is 225 below the heading, and 225 / 20 gives row index 11. In the All view a
        // load leaves, that row is object 12.
        panel.ObGrid->Event_MouseDown(50, 24 + 20 * 11 + 5);
        ASSERT_EQ(panel.Cur_obj_Lb, 12);
        // Messages add up across the cases, so they are cleared just before the load under test
        // and the list compared below is its own.
        dialogs.messages.clear();
        dialogs.chosenPath = c.path;
        // With true the path comes from the dialog, that is from chosenPath; with false, as above,
        // the path passed in is used.
        EXPECT_FALSE(panel.LoadTo_Library(true, QString())) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        EXPECT_EQ(panel.GetCaption_LB(12, 1), "Warm Pad") << c.name;
        EXPECT_EQ(panel.Cur_obj_Lb, 12) << c.name;
    }
}

TEST_F(LibControlTest, TheEditButtonOpensTheMenuOfTheBankChoiceAtItsLowerLeftCorner)
{
    device().Song[5].DATA = keyMap("Riff");
    LibControl panel;
    panel.InitializeLib(112);
    AnsweringMenu menu;
    panel.ButEDIT_Click();
    EXPECT_TRUE(menu.shown.isEmpty()) << "no bank object chosen: no menu";

    panel.Cur_obj_Bn = 5;
    // The click is at (20, 7), yet the menu is expected at x = 0 and the button's full height.
    // This tells a menu placed by the button from one placed by the pointer.
    QTest::mouseClick(panel.ButEDIT, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
    ASSERT_FALSE(menu.shown.isEmpty());
    EXPECT_EQ(menu.shown.first().caption, QStringLiteral("Copy Riff"));
    EXPECT_EQ(menu.at, panel.ButEDIT->mapToGlobal(QPoint(0, panel.ButEDIT->height())));
}

// The panel's two menus, through its own EDIT and MIDI buttons, for every
// kind that has them: Copy puts the bank choice on the kind's clipboard (the
// next menu offers to paste it), Delete asks about the bank choice, and the
// transfer entries open the kind's receive and transmit range dialogs.
TEST_F(LibControlTest, TheEditAndMidiButtonsActOnTheBankChoiceOfTheirKind)
{
    const struct {
        int kind;
        const char* received;
        const char* transmitted;
    } kinds[] = {
        {103, "Receive Intonation Table:", "Transmit Intonation Table Data:"},
        {112, "Receive Songs:", "Transmit Songs:"},
        {133, "Receive Keymaps:", "Transmit Keymap Data:"},
        {156, "Receive FX Chains:", "Transmit FX Chains:"},
        {158, "Receive Samples:", "Transmit Sample Setting Data:"},
        {163, "Receive Shift Patterns:", "Transmit Shift Pattern Data:"},
        {164, "Receive Velocity Patterns:", "Transmit Velocity Pattern Data:"},
        {168, "Receive Arp Presets:", "Transmit Arp Preset Data:"},
    };
    QStringList modal;
    // Notes the heading of each receive or transmit dialog as it comes up modally. Windows of
    // other types are ignored.
    dialogs.onModal = [&modal](QObject* window) {
        if (auto* rec = qobject_cast<M_REC*>(window))
            modal << rec->StatT->text();
        else if (auto* trn = qobject_cast<M_TRN*>(window))
            modal << trn->StatT->text();
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Entry 5 is the bank choice; entry 6, of another name, is not.
        // The keyboard's own, as read: a delete names them as listed.
        device().EntryToWrite(k.kind, 5)->CopyFrom(keyMap("Chosen One"));
        device().EntryToWrite(k.kind, 6)->CopyFrom(keyMap("Its Neighbour"));
        // Marks both entries as read from the keyboard, which the delete question further down
        // depends on for its wording.
        device().MarkRead(k.kind, 5);
        device().MarkRead(k.kind, 6);
        LibControl panel;
        panel.InitializeLib(k.kind);
        panel.Cur_obj_Bn = 5;
        {
            // The script picks the entry at index 0, Copy. Each ScriptedMenu lives in its own
            // block, so one script has ended before the next is set up.
            ScriptedMenu menu(0);
            QTest::mouseClick(panel.ButEDIT, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
            EXPECT_EQ(menu.shown.value(0), QStringLiteral("Copy Chosen One"));
        }
        panel.Cur_obj_Bn = 6;
        QStringList shown;
        {
            // Index -1 picks no entry, so this pass just records what the menu offers.
            ScriptedMenu menu(-1);
            QTest::mouseClick(panel.ButEDIT, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
            shown = menu.shown;
        }
        EXPECT_EQ(shown, (QStringList{"Copy Its Neighbour", "Paste Chosen One", "-", "Delete Its Neighbour"}))
            << "the copy is on the clipboard";
        {
            dialogs.asked.clear();
            dialogs.answers = {Dialogs::Cancel};
            // The index is looked up in the list recorded before, where the separator counts as an
            // entry, so Delete is at 3.
            ScriptedMenu menu(int(shown.indexOf(QStringLiteral("Delete Its Neighbour"))));
            QTest::mouseClick(panel.ButEDIT, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
            ASSERT_EQ(dialogs.asked.size(), 1) << menu.shown.join('|').toStdString();
            EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Delete "))) << dialogs.asked[0].toStdString();
            EXPECT_TRUE(dialogs.asked[0].contains(QStringLiteral("Its Neighbour"))) << dialogs.asked[0].toStdString();
            EXPECT_TRUE(device().Entry(k.kind, 6)->OK()) << "cancelled";
        }
        // Entry 0 of the MIDI menu receives and entry 1 transmits. The list is cleared each time,
        // so exactly one dialog must open per choice.
        for (int choice : {0, 1}) {
            modal.clear();
            ScriptedMenu menu(choice);
            QTest::mouseClick(panel.ButMIDI, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
            EXPECT_EQ(modal, QStringList{QLatin1String(choice == 0 ? k.received : k.transmitted)});
        }
        // Closes windows still visible, so that none is carried over to the next kind.
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
    }
    // The handler refers to the local list modal, while dialogs belongs to the fixture and
    // outlives this function, so the handler has to be removed before the list goes.
    dialogs.onModal = nullptr;
}

TEST_F(LibControlTest, TheMidiButtonOffersTheKindsTransfersAtItsLowerLeftCorner)
{
    LibControl panel;
    panel.InitializeLib(133);
    ScriptedMenu menu(-1);
    QTest::mouseClick(panel.ButMIDI, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
    EXPECT_EQ(menu.shown, (QStringList{"Receive Keymaps Data", "Send Keymaps Data"}));
}

// The keyboard's model and the buffer hold maps with different names, so the saved file shows
// which of the two was written.
TEST_F(LibControlTest, SaveWritesTheKeyboardsBankNeverTheBuffer)
{
    device().KeyMap[7].DATA = keyMap("Keyboard Map");
    LibControl panel;
    panel.InitializeLib(133);
    ASSERT_TRUE(panel.LoadTo_Library(false, keyMapFile("maps.t_km", {{8, "Buffer Map"}})));
    dialogs.chosenPath = folders.appDir() + QStringLiteral("saved.t_km");
    QTest::mouseClick(panel.ButSAVE, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The dialog's answer gains the kind's extension.
    QFile saved(HLQ_FileM_Module::FILEMANFileName);
    ASSERT_TRUE(saved.fileName().startsWith(dialogs.chosenPath));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // Looks for the whole 140-byte image, so the NUL padding and the filler must reach the file
    // unchanged, not just the name.
    EXPECT_TRUE(text.contains(keyMap("Keyboard Map")));
    EXPECT_FALSE(text.contains("Buffer Map"));
}

// Saves a picture of a filled panel for viewing by eye. It is skipped unless the environment
// variable names a folder, and the folder must exist, since save() creates none and its failure
// fails the test.
TEST_F(LibControlTest, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    device().KeyMap[7].DATA = keyMap("Init");
    device().KeyMap[9].DATA = keyMap("Grand Piano");
    LibControl panel;
    panel.MeColor = QColor(50, 52, 56);
    panel.InitializeLib(133);
    panel.GridShowType_BN(0);
    ASSERT_TRUE(panel.LoadTo_Library(false, keyMapFile("maps.t_km", {{1, "Dark Strings"}, {2, "Warm Pad"}, {4, "Kit"}})));
    panel.show();
    panel.ResizeMe();
    // Chooses the second row of the buffer's All view, Warm Pad. The next press is at y = 29, the
    // first row of the bank's Found view, which is number 7, Init.
    panel.ObGrid->Event_MouseDown(50, 24 + 20 + 5);
    panel.BnGrid->Event_MouseDown(50, 24 + 5);
    // Called directly, so that the picture shows the write button's status text without a real
    // pointer over it. It follows the two presses because that text depends on what is chosen.
    panel.ButWriteTo_MouseEnter();
    EXPECT_TRUE(panel.grab().save(folder + QStringLiteral("/library-panel-key-maps.png")));
}

} // namespace
