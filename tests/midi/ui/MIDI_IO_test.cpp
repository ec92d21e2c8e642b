/*
 * Drives the one MIDI setup window through its widgets and checks what reaches the midi back end
 * the fixture supplies: which ports are open, which messages were sent, and which global settings
 * changed. A test normally lists ports first, then activates the window so that its lists and
 * boxes take the current numbers, then chooses rows or presses keys. The settings live in static
 * members shared with the device, settings and piano code, so a test sets the ones its result
 * depends on. Later tests run the search for the keyboard's ports and listen to what the window
 * says aloud.
 */
#include "support/ShellFixture.h"
#include "support/SpokenFeedback.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/ShortCut_Module.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSetupTimers.h"
#include "midi/ui/MIDI_IO.h"
#include "performance/Key_Piano_Module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// The Identity Request of the MIDI standard, sent to all devices (7F). The tests take its presence
// in the sent record as proof that a connection check went out.
const QByteArray Identity = QByteArray::fromHex("f07e7f0601f7");

class SetupWindow : public ShellFixture {
protected:
    // The filter switches a test turns on are back as they were for the next.
    ~SetupWindow() override
    {
        MIDI_Module::VF_NoteOn = noteOn_;
        MIDI_Module::VFO_MIDIINOn = midiIn_;
    }

    // The ports as the back end lists them, and as the last listing left
    // them.
    void list(const QStringList& sources, const QStringList& destinations)
    {
        // The order matters: the back end needs its ports before GetDeviceNamesOSX reads them, and
        // the input handlers are made only if start-up has not made them already.
        midi.setPorts(sources, destinations);
        // The input port handlers start-up makes.
        if (!MIDI_OSX_Module::MIDIOSXPortIN)
            MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_OSX_Module::GetDeviceNamesOSX();
        // Cleared last, so a test's sent record starts empty whatever the steps above put into it.
        midi.clearSent();
    }

    // Joins the number and name columns of each row, so one comparison covers count, order,
    // numbering and names. The first port In A gives "1|In A": shown numbers start at 1, while row
    // indexes and the stored port numbers start at 0.
    static QStringList rows(const QTreeWidget* list)
    {
        QStringList texts;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            texts << list->topLevelItem(r)->text(0) + "|" + list->topLevelItem(r)->text(1);
        return texts;
    }
    // Returns the zero-based row, or -1 when nothing is selected. It reads the selection and not
    // the current item, because clearing a selection in Qt leaves the current item in place.
    static int selected(const QTreeWidget* list)
    {
        const QList<QTreeWidgetItem*> items = list->selectedItems();
        return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
    }
    // A user's click on a row.
    static void choose(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
    // A mouse click on a row's name, on the list's page.
    static void click(QTreeWidget* list, int row)
    {
        auto* pages = MIDI_IO::instance().TabP;
        // The list's page has to be the current tab before the row is measured and clicked; a list
        // on a hidden page gets no real layout.
        pages->setCurrentIndex(pages->indexOf(list->parentWidget()));
        const QRect at = list->visualItemRect(list->topLevelItem(row));
        // Aims 40 pixels into the name column, at the row's middle height. The section's viewport
        // position already allows for sideways scrolling, so the point stays on the name.
        const QPoint name(list->header()->sectionViewportPosition(1) + 40, at.center().y());
        // Item views take mouse events on their viewport, so the click goes there and not to the
        // list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name);
    }

    // The master's MIDI block request, as the device layer builds it.
    QByteArray masterMidiRequest()
    {
        // A request is recorded only with an output open, so a throwaway port is opened for it.
        // This replaces the listed ports, so callers build the request before they list their own.
        midi.setPorts({}, {"Probe"});
        midi.openOutput("Probe");
        DumpReq_Module::ASK_MASTER_MIDI();
        midi.closeOutput();
        // value(0) yields an empty array if nothing was sent, instead of failing on the index; a
        // caller can then assert that the request is not empty.
        const QByteArray request = midi.sent().value(0);
        midi.clearSent();
        return request;
    }

private:
    // Initialised when the fixture is constructed, before the test body changes the flags, so the
    // destructor has the earlier values to put back.
    const bool noteOn_ = MIDI_Module::VF_NoteOn;
    const bool midiIn_ = MIDI_Module::VFO_MIDIINOn;
};

TEST_F(SetupWindow, ShowsItsFourPagesWithTheirControlsAndCaptions)
{
    // Set before the window is fetched: the filter boxes are checked below without any call to
    // M_Activate, so they must show these flags from the start.
    MIDI_Module::VF_NoteOn = true;
    MIDI_Module::VFO_MIDIINOn = true;
    MIDI_IO& window = MIDI_IO::instance();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "MIDI Setup");
    EXPECT_EQ(window.size(), QSize(619, 297));

    QStringList pages;
    for (int i = 0; i < window.TabP->count(); ++i)
        pages << window.TabP->tabText(i);
    EXPECT_EQ(pages, QStringList({"MIDI PORT CONNECTIONS", "MIDI IN CONTROLLER", "VIRTUAL MIDI PORTS",
                                  "SYSEX BUFFER SIZE"}));
    EXPECT_EQ(window.TabP->currentIndex(), 0);

    struct Caption {
        QWidget* control;
        int page;
        const char* text;
    };
    const Caption captions[] = {
        {window.Captions[5], 0, "MIDI Channel:"},        {window.Captions[6], 0, "Piano Note Velocity:"},
        {window.LabVol, 0, "-"},                         {window.Captions[9], 3, "MIDI IN port:"},
        {window.Captions[10], 3, "MIDI OUT port:"},      {window.Welcl1, 3, "Default Values"},
        {window.MCEnable, 1, "Activate MIDI Controller Port"},
    };
    // indexOf finds only the page widgets themselves, so a match also proves that the control sits
    // directly on its page; a control nested deeper would give -1.
    for (const Caption& c : captions) {
        EXPECT_EQ(window.TabP->indexOf(c.control->parentWidget()), c.page) << c.text;
        // One of the two casts is null for each control: plain captions are labels, while Welcl1
        // and MCEnable are buttons and give their text through the second cast.
        const auto* label = qobject_cast<QLabel*>(c.control);
        const auto* button = qobject_cast<QAbstractButton*>(c.control);
        EXPECT_EQ(label ? label->text() : button->text(), QString(c.text));
    }
    EXPECT_EQ(window.Stat->text(), "-");
    EXPECT_EQ(window.Welcl->text(), "Done");
    EXPECT_TRUE(window.Welcl->isDefault());
    EXPECT_EQ(window.cbi->headerItem()->text(1), "MIDI IN PORT");
    EXPECT_EQ(window.Cbo->headerItem()->text(1), "MIDI OUT PORT ");
    EXPECT_EQ(window.cbk->headerItem()->text(1), "MIDI IN (Midi Controller) ");
    EXPECT_EQ(window.MIDIBox->itemText(15), "Channel 16");
    EXPECT_EQ(window.ChunkIN->count(), 5);
    EXPECT_EQ(window.ChunkOUT->itemText(4), "2048");
    // The filter switches take their flags, and off macOS page 3 is empty.
    EXPECT_TRUE(window.FilterBoxes[MIDI_IO::Notes]->isChecked());
    EXPECT_TRUE(window.FilterBoxes[MIDI_IO::OutMidiIn]->isChecked());
    EXPECT_FALSE(window.FilterBoxes[MIDI_IO::CC]->isChecked());
    EXPECT_EQ(window.FilterBoxes[MIDI_IO::OutMidiIn]->text(), "Thru - Form MIDI PORT IN");

    list({"Keys In", "Zaltrove Tarvo SE:0 20:0"}, {"Zaltrove Tarvo SE:0 20:0"});
    window.show();
    window.M_Activate();
    // A child counts as visible only while its page is the current one, so each page is brought up
    // before its direct children are looked at. Index 2 is the third page, the one expected to
    // show nothing.
    for (int page = 0; page < window.TabP->count(); ++page) {
        window.TabP->setCurrentIndex(page);
        QWidget* shown = window.TabP->widget(page);
        bool anyVisible = false;
        for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            anyVisible = anyVisible || child->isVisible();
        EXPECT_EQ(anyVisible, page != 2) << page;
        // Pictures are saved only when this environment variable names a folder; without it the
        // block is skipped. File numbers start at 1, so page 0 is saved as midi_setup_page1.png.
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/midi_setup_page%1.png").arg(page + 1)));
        }
    }
}

TEST_F(SetupWindow, ActivationListsThePortsSelectsTheCurrentOnesAndChecksTheConnection)
{
    list({"In A", "In B"}, {"Out X", "Out Y", "Out Z"});
    // Port numbers are zero-based: 1 selects "2|In B". The output number 3 lies past the last row,
    // 2, so activation falls back to row 0 and stores that 0 as well. The controller's -1 means
    // none, leaving its list unselected and its box unticked.
    MIDI_Module::MIDI_IN_NUMBER = 1;
    MIDI_Module::MIDI_OUT_NUMBER = 3; // beyond the list
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    ObjectModule::Chunk_Size_IN = 1000; // none of the entries
    ObjectModule::Chunk_Size_OUT = 512;
    Declaration_Module::MIDIVolume = 90;
    Key_Piano_Module::MIDI_CH = 3;

    // "MIDI Setup" brings the window to the front, which activates it.
    ShortCut_Module::Editor(1, 0, 0);
    MIDI_IO& window = *MIDI_IO::existing();
    // Activation arrives through the event loop, so the test waits for it here; the lists and
    // boxes checked below are filled by it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_EQ(rows(window.cbi), QStringList({"1|In A", "2|In B"}));
    EXPECT_EQ(rows(window.cbk), QStringList({"1|In A", "2|In B"}));
    EXPECT_EQ(rows(window.Cbo), QStringList({"1|Out X", "2|Out Y", "3|Out Z"}));
    EXPECT_EQ(selected(window.cbi), 1);
    EXPECT_EQ(selected(window.Cbo), 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(selected(window.cbk), -1);
    EXPECT_FALSE(window.MCEnable->isChecked());
    EXPECT_FALSE(MIDI_Module::MC_Enabled);
    // A size that matches no entry leaves the box blank, and the stored 1000 is kept, not replaced
    // by a nearby entry.
    EXPECT_EQ(window.ChunkIN->currentIndex(), -1);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1000);
    EXPECT_EQ(window.ChunkOUT->currentText(), "512");
    EXPECT_EQ(window.SliderVol->value(), 90);
    EXPECT_EQ(window.LabVol->text(), "90");
    // The channel is zero-based too: 3 is the entry "Channel 4".
    EXPECT_EQ(window.MIDIBox->currentIndex(), 3);
    // The fallback row is shown, not connected; the check goes out.
    EXPECT_TRUE(midi.openOutputName().isEmpty());
    EXPECT_TRUE(midi.openInstrumentInputName().isEmpty());
    EXPECT_EQ(window.Stat->text(), "Not Connected");
    // No output is open yet, so nothing can be recorded; the same check does appear once Out Z is
    // connected below.
    EXPECT_EQ(midi.sent(), QList<QByteArray>({}));

    // With an output connected the check reaches the keyboard.
    choose(window.Cbo, 2);
    EXPECT_EQ(midi.openOutputName(), "Out Z");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 2);
    EXPECT_EQ(midi.sent(), QList<QByteArray>({Identity}));
    midi.clearSent();
    // Activating again keeps the chosen row and sends exactly one more check.
    window.M_Activate();
    EXPECT_EQ(selected(window.Cbo), 2);
    EXPECT_EQ(midi.sent(), QList<QByteArray>({Identity}));
}

// A keyboard switched on while the window is open: the port watch's next
// look shows its ports in the lists, the chosen ports still selected in
// their new rows, and a click on a new row connects the port that row names.
TEST_F(SetupWindow, AnOpenWindowListsPortsThatComeWhileItIsOpen)
{
    list({"In A"}, {"Out X"});
    // Connected as start-up connects the saved ports.
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_IO& window = MIDI_IO::instance();
    window.show();
    window.M_Activate();
    // M_Activate sends a check of its own; without this clearing, the test that a new listing
    // sends nothing would fail.
    midi.clearSent();

    // The new ports come first, which moves the old ones from row 0 to row 1. A selection kept by
    // number would now point at RT9 Out and RT9 In.
    midi.setPorts({"RT9 Out", "In A"}, {"RT9 In", "Out X"});
    // Called directly, so the test need not wait for the watch's own timing.
    PortWatch::Watch();
    EXPECT_EQ(rows(window.cbi), QStringList({"1|RT9 Out", "2|In A"}));
    EXPECT_EQ(rows(window.cbk), QStringList({"1|RT9 Out", "2|In A"}));
    EXPECT_EQ(rows(window.Cbo), QStringList({"1|RT9 In", "2|Out X"}));
    EXPECT_EQ(selected(window.cbi), 1);
    EXPECT_EQ(selected(window.Cbo), 1);
    EXPECT_TRUE(midi.sent().isEmpty()) << "a listing connects and checks nothing";

    // Row 0 meant Out X and In A before the new listing, so opening RT9 In and RT9 Out shows that
    // rows are resolved against the new names.
    choose(window.Cbo, 0);
    choose(window.cbi, 0);
    EXPECT_EQ(midi.openOutputName(), "RT9 In");
    EXPECT_EQ(midi.openInstrumentInputName(), "RT9 Out");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "RT9 In");
}

TEST_F(SetupWindow, ChoosingAPortConnectsItAndChecksExceptWhileCodeFillsTheLists)
{
    list({"In A", "In B"}, {"Out X", "Out Y"});
    MIDI_IO& window = MIDI_IO::instance();
    window.M_Activate();
    // The output comes first, because the check that follows an input choice is recorded only when
    // an output is open.
    choose(window.Cbo, 1);
    midi.clearSent();

    choose(window.cbi, 1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(midi.openInstrumentInputName(), "In B");
    EXPECT_EQ(midi.sent(), QList<QByteArray>({Identity}));
    EXPECT_EQ(window.Stat->text(), "Not Connected");

    midi.clearSent();
    // While GONOT is up the highlighted rows still move, but the handlers must leave port numbers,
    // open ports and the sent record alone. The flag is global, so it is lowered again before the
    // checks.
    Declaration_Module::GONOT = true;
    choose(window.cbi, 0);
    choose(window.Cbo, 0);
    Declaration_Module::GONOT = false;
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(midi.openInstrumentInputName(), "In B");
    EXPECT_EQ(midi.openOutputName(), "Out Y");
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(SetupWindow, ClickingAPortsNameKeepsThePortNumbersInView)
{
    // Eight long names make the list overflow in both directions, which the scrolling checks need.
    QStringList names;
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Zaltrove Tarvo SE:Zaltrove Tarvo SE MIDI %1 24:%1 with a long name").arg(n);
    list(names, {"Out X"});
    MIDI_IO& window = MIDI_IO::instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.M_Activate();
    QScrollBar* sideways = window.cbi->horizontalScrollBar();
    // If the names fitted, the sideways value would be 0 in any case and the checks below would
    // prove nothing.
    ASSERT_GT(sideways->maximum(), 0);

    click(window.cbi, 1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    // What the list does a moment after a click, and on every step of the
    // arrow keys past its last shown row.
    window.cbi->scrollTo(window.cbi->currentIndex());
    EXPECT_EQ(sideways->value(), 0);
    // The click left row 1 selected; six steps down reach row 7, the last of eight. The list must
    // have scrolled down for it but not sideways, and each step connects its port, so the last
    // name is the open one.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(window.cbi, Qt::Key_Down);
    EXPECT_EQ(selected(window.cbi), 7);
    EXPECT_GT(window.cbi->verticalScrollBar()->value(), 0);
    EXPECT_EQ(sideways->value(), 0);
    EXPECT_EQ(midi.openInstrumentInputName(), names[7]);
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/midi_setup_long_names.png")));
    }
}

// Uses real mouse clicks, not choose(): setting the current item to the row that is already
// current changes nothing in Qt and would not reach the code under test.
TEST_F(SetupWindow, ClickingTheChosenPortAgainConnectsItAgain)
{
    list({"In A", "In B"}, {"Out X", "Out Y"});
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    MIDI_IO& window = MIDI_IO::instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.M_Activate();
    click(window.Cbo, 1);
    click(window.cbi, 0);
    // Ticked before the row is clicked, so that the click on the controller list opens a port.
    window.MCEnable->setChecked(true);
    click(window.cbk, 1);

    // unplug closes the port behind the window's back, leaving its row selected; connected reads
    // the open port's name. checked tells whether connecting also sends the identity check, which
    // the controller port does not.
    struct Port {
        const char* name;
        QTreeWidget* list;
        std::function<void()> unplug;
        std::function<QString()> connected;
        bool checked;
    };
    const Port ports[] = {
        {"output", window.Cbo, [&] { midi.closeOutput(); }, [&] { return midi.openOutputName(); }, true},
        {"instrument", window.cbi, [&] { midi.closeInstrumentInput(); },
         [&] { return midi.openInstrumentInputName(); }, true},
        {"controller", window.cbk, [&] { midi.closeControllerInput(); },
         [&] { return midi.openControllerInputName(); }, false},
    };
    // In the order of ports above: row 1 of the outputs, row 0 of the instrument list and row 1 of
    // the controller list.
    const QString names[] = {"Out Y", "In A", "In B"};
    for (std::size_t i = 0; i < std::size(ports); ++i) {
        const Port& port = ports[i];
        const int row = selected(port.list);
        // The port has to be open before it is unplugged, or finding it open after the click would
        // not show a reconnection.
        ASSERT_EQ(port.connected(), names[i]) << port.name;
        port.unplug();
        midi.clearSent();
        click(port.list, row);
        EXPECT_EQ(selected(port.list), row) << port.name;
        EXPECT_EQ(port.connected(), names[i]) << port.name;
        EXPECT_EQ(midi.sent(), port.checked ? QList<QByteArray>({Identity}) : QList<QByteArray>()) << port.name;
    }
    // Reconnecting one port must not disturb the others: the controller stays enabled, and the
    // output and instrument stay open after the whole round.
    EXPECT_TRUE(window.MCEnable->isChecked());
    EXPECT_EQ(midi.openOutputName(), "Out Y");
    EXPECT_EQ(midi.openInstrumentInputName(), "In A");
}

TEST_F(SetupWindow, TheControllerKeyboardNeverSharesTheInstrumentsPort)
{
    list({"In A", "In B", "In C"}, {"Out X"});
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    MIDI_IO& window = MIDI_IO::instance();
    window.M_Activate();
    choose(window.cbi, 0);

    // The instrument's row is refused in the controller list.
    window.MCEnable->setChecked(true);
    // Row 0 is In A, already open for the instrument, so no controller port opens even though the
    // box is ticked.
    choose(window.cbk, 0);
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());

    choose(window.cbk, 1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(midi.openControllerInputName(), "In B");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "In B");

    // Choosing the controller's row as the instrument switches the
    // controller off; its number stays for the next activation.
    choose(window.cbi, 1);
    EXPECT_FALSE(window.MCEnable->isChecked());
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());
    EXPECT_TRUE(MIDI_Module::MIDI_KBD_STRING.isEmpty());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(midi.openInstrumentInputName(), "In B");

    // With the instrument back on row 0, the kept controller number 1 no longer clashes, so
    // activation ticks the box and selects row 1. It only shows the choice: no controller port is
    // opened.
    choose(window.cbi, 0);
    window.M_Activate();
    EXPECT_TRUE(window.MCEnable->isChecked());
    EXPECT_EQ(selected(window.cbk), 1);
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());

    // Unticking keeps the number; ticking with no row disconnects and
    // forgets the saved name.
    window.MCEnable->setChecked(false);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    choose(window.cbk, 2);
    window.MCEnable->setChecked(true);
    EXPECT_EQ(midi.openControllerInputName(), "In C");
    // The box is unticked first because setting a ticked box to ticked emits no signal. The second
    // tick then finds no selected row; the name is emptied while the number 2 from In C remains.
    window.cbk->clearSelection();
    window.MCEnable->setChecked(false);
    window.MCEnable->setChecked(true);
    EXPECT_TRUE(midi.openControllerInputName().isEmpty());
    EXPECT_TRUE(MIDI_Module::MIDI_KBD_STRING.isEmpty());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 2);
}

TEST_F(SetupWindow, PianoSlicesAndFiltersAreKeptInTheSettingsFiles)
{
    MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
    MIDI_IO& window = MIDI_IO::instance();
    window.M_Activate();
    // The Default Values button sets both slice sizes to 1024; the output size is then moved to
    // its first entry, 128, so the two differ and a mix-up on reading would show.
    QTest::mouseClick(window.Welcl1, Qt::LeftButton);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1024);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    window.ChunkOUT->setCurrentIndex(0);
    window.SliderVol->setValue(77);
    EXPECT_EQ(window.LabVol->text(), "77");
    window.MIDIBox->setCurrentIndex(9);
    window.FilterBoxes[MIDI_IO::Sysex]->setChecked(true);
    window.FilterBoxes[MIDI_IO::OutClock]->setChecked(true);
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    MacModule::ReadWriteIni(QStringLiteral("W"));

    // Wiping the values in memory means that what is checked after reading can only have come from
    // the files. Both read calls are needed, as both write calls were.
    ObjectModule::Chunk_Size_IN = ObjectModule::Chunk_Size_OUT = 0;
    Declaration_Module::MIDIVolume = 0;
    Key_Piano_Module::MIDI_CH = 0;
    MIDI_Module::VF_SysexOn = MIDI_Module::VFO_ClockOn = false;
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1024);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 128);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 77);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9);
    EXPECT_TRUE(MIDI_Module::VF_SysexOn);
    EXPECT_TRUE(MIDI_Module::VFO_ClockOn);
    EXPECT_FALSE(MIDI_Module::VF_NoteOn);
}

TEST_F(SetupWindow, DoneEscapeAndTheCloseBoxHideTheOneWindow)
{
    MIDI_IO& window = MIDI_IO::instance();
    const std::function<void()> closers[] = {
        [&] { QTest::mouseClick(window.Welcl, Qt::LeftButton); },
        [&] { QTest::keyClick(&window, Qt::Key_Escape); },
        [&] { window.close(); },
    };
    // The same window is shown again for each way of closing, which works only if closing hides
    // it.
    for (const auto& close : closers) {
        window.show();
        ASSERT_TRUE(window.isVisible());
        close();
        // Runs any deletion that closing may have queued; otherwise a window about to be destroyed
        // would still pass the pointer check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(MIDI_IO::existing(), &window);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(SetupWindow, TheInterfaceSearchFindsTheKeyboardInsideTheListedNames)
{
    const QByteArray request = masterMidiRequest();
    ASSERT_FALSE(request.isEmpty());
    struct Row {
        const char* name;
        const char* port;
        bool found;
    };
    // The whole name must occur somewhere in the port's name, in any mix of capitals. Client
    // prefixes and trailing numbers do no harm, but a shortened name, another model or a doubled
    // blank does not match.
    const Row rows[] = {
        {"bare name", "zaltrove tarvo se", true},
        {"capitals", "ZALTROVE TARVO SE", true},
        {"ALSA client and numbers", "Zaltrove Tarvo SE:Zaltrove Tarvo SE MIDI 1 24:0", true},
        {"JACK client", "a2j:Zaltrove Tarvo SE [24] (capture): Zaltrove Tarvo SE MIDI 1", true},
        {"part of the name", "Zaltrove Tarvo", false},
        {"another model", "Zaltrove Tarvo LE", false},
        {"split by a blank", "Zaltrove  Tarvo SE", false},
    };
    for (const Row& row : rows) {
        list({"Other In", row.port}, {"Other Out", row.port});
        // The lists have two rows, 0 and 1, so 7 cannot come from a search: a 7 left in place
        // means nothing was found, and 1 means the matching row was taken.
        MIDI_Module::MIDI_IN_NUMBER = 7;
        MIDI_Module::MIDI_OUT_NUMBER = 7;
        // Closes what the previous row of the table may have connected, so an open port can only
        // come from this search.
        midi.closeOutput();
        midi.closeInstrumentInput();
        Global_Module::offline = false;
        MidiSetupTimers::instance().SearchForIF_Action();
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, row.found ? 1 : 7) << row.name;
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, row.found ? 1 : 7) << row.name;
        EXPECT_EQ(midi.openInstrumentInputName(), row.found ? QString(row.port) : QString()) << row.name;
        EXPECT_EQ(midi.openOutputName(), row.found ? QString(row.port) : QString()) << row.name;
        // A successful search sends the identity check first and the master's MIDI request after
        // it; a failed one sends nothing.
        EXPECT_EQ(midi.sent(), row.found ? QList<QByteArray>({Identity, request}) : QList<QByteArray>()) << row.name;
    }
}

TEST_F(SetupWindow, TheInterfaceSearchKeepsTheLastInputAndTheFirstOutputAndRestsOffLine)
{
    const QByteArray request = masterMidiRequest();
    // Rows 1 and 2 match in both lists. The inputs end on the last match, number 2, and the
    // outputs on the first, number 1.
    list({"Other In", "ZALTROVE Tarvo SE", "x:zaltrove tarvo se 1"},
         {"Synth Out", "Zaltrove Tarvo SE", "zaltrove tarvo se"});
    Global_Module::offline = true;
    MidiSetupTimers::instance().SearchForIF_Action();
    EXPECT_TRUE(midi.openOutputName().isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());

    Global_Module::offline = false;
    MidiSetupTimers::instance().SearchForIF_Action();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(midi.openInstrumentInputName(), "x:zaltrove tarvo se 1");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(midi.openOutputName(), "Zaltrove Tarvo SE");
    // Two matches per list still lead to one check and one request.
    EXPECT_EQ(midi.sent(), QList<QByteArray>({Identity, request}));
}

// MIDI Setup by ear: each place Tab reaches says itself with what it holds
// (a port list its chosen row whole, the slider and the boxes their
// captions and values, the page tab), each change the keys make there says
// its new value, and the connection line is said as the check is answered,
// not as it starts; a change of the connection's state is said wherever the
// keys are, once.
TEST_F(SetupWindow, EveryPlaceChangeAndConnectionIsHeard)
{
    list({"In A", "In B"}, {"Out X", "Out Y"});
    MIDI_Module::MIDI_IN_NUMBER = 1;
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    Declaration_Module::MIDIVolume = 100;
    Key_Piano_Module::MIDI_CH = 3;
    ShortCut_Module::Editor(1, 0, 0);
    MIDI_IO& window = *MIDI_IO::existing();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SpokenFeedback speech;
    // Sends one key and returns all that was said because of it. Earlier speech is cleared first
    // and pending speech is flushed afterwards; several utterances are joined by " + ", so an
    // unwanted extra one breaks an exact comparison.
    const auto keyed = [&](QWidget* at, Qt::Key key, Qt::KeyboardModifiers with = {}) {
        speech.voice.said.clear();
        QTest::keyClick(at, key, with);
        SpokenFeedback::speakPending();
        return speech.voice.said.join(QStringLiteral(" + ")).toStdString();
    };
    window.cbi->setFocus(Qt::OtherFocusReason);
    QStringList reached;
    // Each Tab goes to whichever widget has the focus by then. Starting on the input list, eight
    // steps come round to it again, which is why its own row is among the places expected; their
    // order is not checked.
    for (int tab = 0; tab < 8; ++tab)
        reached << QString::fromStdString(keyed(QApplication::focusWidget(), Qt::Key_Tab));
    for (const char* place : {"MIDI OUT PORT 1 Out X", "Piano Note Velocity: 100", "MIDI Channel: Channel 4", "Done",
                              "MIDI PORT CONNECTIONS tab", "MIDI IN PORT 2 In B"})
        EXPECT_TRUE(reached.contains(QLatin1String(place))) << place << " not in " << reached.join(" | ").toStdString();

    window.SliderVol->setFocus(Qt::TabFocusReason);
    // One key step takes the volume from 100 to 99, and only the new value is said, without the
    // caption heard on arrival.
    EXPECT_EQ(keyed(window.SliderVol, Qt::Key_Left), "99");
    EXPECT_EQ(Declaration_Module::MIDIVolume, 99);
    window.cbi->setFocus(Qt::TabFocusReason);
    // Moving by key also chooses: from row 1 up to row 0 the spoken number is 1 and the stored one
    // 0.
    EXPECT_EQ(keyed(window.cbi, Qt::Key_Up), "1 In A");
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    window.MIDIBox->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(keyed(window.MIDIBox, Qt::Key_Down), "Channel 5");
    window.TabP->tabBar()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(keyed(window.TabP->tabBar(), Qt::Key_Right), "MIDI IN CONTROLLER tab");

    // The connection's state as the main window's line tells it: said as it
    // changes, not when the same state is told again, nor twice in the
    // window's own words.
    const QString answer = QStringLiteral(" Zaltrove RT9 OS Software version: 1.20");
    // Starts a check with POLL, plays the given outcome and returns what was said. The clearing
    // comes before POLL, so words spoken at the start of a check would show up in the result too.
    const auto checked = [&](const std::function<void()>& outcome) {
        speech.voice.said.clear();
        MIDI_Module::POLL();
        outcome();
        SpokenFeedback::speakPending();
        return speech.voice.said.join(QStringLiteral(" | ")).toStdString();
    };
    // The answer is told to both the status line and the port watch, yet one utterance is
    // expected; a repeat would appear after " | ".
    const auto answered = [&] {
        MIDI_Module::SetConnectionStatus(answer);
        PortWatch::Answered(answer);
    };
    EXPECT_EQ(checked(answered), "Connected: Zaltrove RT9 OS Software version: 1.20");
    // The check asked again (the window coming to the front) and answered
    // alike: the window says which keyboard answered.
    EXPECT_EQ(checked(answered), "Zaltrove RT9 OS Software version: 1.20");
    // The wait ending without an answer changes the state from connected, so the advice on
    // choosing ports is spoken.
    EXPECT_EQ(checked(PortWatch::AnswerWaitEnded),
              "No keyboard answers: choose its ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT)");
}

} // namespace
