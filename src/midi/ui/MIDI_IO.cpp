/*
 * Builds the four tab pages of the MIDI set-up window and connects their controls to module
 * variables. The filter flags are loaded once, in the constructor; the other settings are loaded
 * by M_Activate each time the window is activated, with DisplayDevices filling the lists from the
 * module's port names. Changes by the user go the other way: a handler stores the new value and,
 * for a port, calls the matching activation. The shared flag Declaration_Module::GONOT is up while
 * the code itself sets the lists and the enable box, so the port handlers do not take that for a
 * choice and reconnect.
 */
#include "midi/ui/MIDI_IO.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "app/StartUpOrder.h"
#include "device/ObjectModule.h"
#include "main/ui/WindowKeys.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr const char* SliceSizes[] = {"128", "256", "512", "1024", "2048"};
// Counted from 0, so entry 3 is 1024.
constexpr int DefaultSliceEntry = 3;

const QString Navy = QStringLiteral("color: #000080;");

// The window's sizes are laid out for type measured at 72 dots per inch:
// a point there is a pixel.
QFont pointFont(int points, bool bold = false)
{
    QFont font;
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// The controls of the tab panel's pages are placed in the window's
// coordinates; a page starts below the panel's tab bar.
constexpr QPoint PageOrigin(5, 24 + 22);

// Turns window coordinates into page coordinates: (31, 75) becomes (26, 29). A top above the
// page's start is held at 0.
QRect onPage(int left, int top, int width, int height)
{
    return QRect(left - PageOrigin.x(), std::max(0, top - PageOrigin.y()), width, height);
}

QLabel* caption(QWidget* parent, const char* text, const QRect& at)
{
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setGeometry(at);
    label->setFont(pointFont(11));
    return label;
}

PortList* portList(QWidget* parent, const char* name, const char* heading, int nameWidth, const QRect& at)
{
    auto* list = new PortList(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(at);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral(" "), QLatin1String(heading)});
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, nameWidth);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The rows keep the order of the port numbers: a heading click sorts
    // nothing.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->setFont(pointFont(11));
    return list;
}

// Gives the row counted from 0, or -1 when nothing is selected. The lists allow a single
// selection, so the first item is the only one.
int selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

// A row outside the list, -1 included, clears the selection instead.
void selectRow(QTreeWidget* list, int row)
{
    if (row < 0 || row >= list->topLevelItemCount())
        list->clearSelection();
    else
        list->setCurrentItem(list->topLevelItem(row));
}

// Names are read from index 1; element 0 is never shown. The 65 elements therefore allow 64 rows
// at most, and a count of 70 still stops at 64. Row 0 shows the number 1, so a stored port number
// is one less than the number on screen.
void fill(QTreeWidget* list, const std::array<QString, 65>& names, int count)
{
    list->clear();
    const int rows = std::min(count, int(names.size()) - 1);
    for (int n = 1; n <= rows; ++n)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(n), names[std::size_t(n)]}));
}

// A saved port number beyond the list falls back to the first row and
// becomes 0, without connecting that port; -1 selects no row.
void selectPort(QTreeWidget* list, int& number)
{
    // With two rows, a saved 1 selects the second row and stays, while a saved 5 selects the first
    // and is overwritten with 0 in the caller's variable.
    const int rows = list->topLevelItemCount();
    if (rows > 0 && number < rows) {
        selectRow(list, number);
        return;
    }
    selectRow(list, 0);
    number = 0;
}

// The handler keeps a reference to `size`, so the variable passed in must outlive the box; both
// callers pass a module variable.
QComboBox* sliceBox(QWidget* parent, const char* name, const QRect& at, int& size)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(at);
    for (const char* entry : SliceSizes)
        box->addItem(QLatin1String(entry));
    // Adding the first entry to an empty box selects it. That is undone before the handler is
    // connected, so building the page does not overwrite the stored size with 128.
    box->setCurrentIndex(-1);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, &size](int index) {
        if (index >= 0)
            size = box->itemText(index).toInt();
    });
    return box;
}

// A size that is not among the entries, such as 300, leaves both the box and the stored size as
// they were.
void selectSlice(QComboBox* box, int size)
{
    const int entry = box->findText(QString::number(size));
    if (entry >= 0)
        box->setCurrentIndex(entry);
}

// One row of the table in buildFilters: the module flag a box switches, the box's object name, its
// label and its place on the page.
struct FilterBox {
    bool* flag;
    const char* name;
    const char* text;
    QRect at;
};

} // namespace

MIDI_IO::MIDI_IO()
{
    setObjectName(QStringLiteral("MIDI_IO"));
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    setFixedSize(619, 297);

    TabP = new QTabWidget(this);
    TabP->setObjectName(QStringLiteral("TabP"));
    TabP->setGeometry(5, 24, 609, 232);
    TabP->setFont(pointFont(11));
    // This order fixes the page numbers used by the build calls below: 0 for the ports, 1 for the
    // controller, 2 for the filters, 3 for the sizes.
    const char* pages[] = {"MIDI PORT CONNECTIONS", "MIDI IN CONTROLLER", "VIRTUAL MIDI PORTS", "SYSEX BUFFER SIZE"};
    std::array<QWidget*, 4> page{};
    for (std::size_t i = 0; i < page.size(); ++i) {
        page[i] = new QWidget;
        TabP->addTab(page[i], QLatin1String(pages[i]));
    }

    Welcl = new QPushButton(QStringLiteral("Done"), this);
    Welcl->setObjectName(QStringLiteral("Welcl"));
    Welcl->setGeometry(523, 267, 69, 20);
    Welcl->setDefault(true);
    connect(Welcl, &QPushButton::clicked, this, &QWidget::close);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(15, 3, 518, 16);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(pointFont(11, true));
    Stat->setStyleSheet(Navy);
    if (MacModule::MACX)
        Stat->setText(QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));

    Gtt = new QPushButton(QStringLiteral("Poll"), this);
    Gtt->setObjectName(QStringLiteral("Gtt"));
    Gtt->setGeometry(415, 267, 69, 20);
    Gtt->hide();
    connect(Gtt, &QPushButton::clicked, this, [] { MIDI_Module::POLL(); });

    buildController(page[1]);
    buildPorts(page[0]);
    buildFilters(page[2]);
    buildSizes(page[3]);
    TabP->setCurrentIndex(0);

    // The first hook shows a status text before it is judged for speech; the second refills the
    // port lists. Both capture this window.
    bindView(MIDI_Module::StatusLine, MIDI_Module::StatusHooks{[this](const QString& text) {
                                                                   Stat->setText(text);
                                                                   speakConnection(text);
                                                               },
                                                               [this] { DisplayDevices(); }});
    // Must follow the four build calls: it uses the controls through pointers that are null until
    // then. M_Open likewise needs the filter boxes and captions 7 and 8.
    speakChanges();
    M_Open();
}

// Defined here because the header only declares SpokenFocus, and the unique_ptr needs the complete
// type to delete it.
MIDI_IO::~MIDI_IO() = default;

void MIDI_IO::speakConnection(const QString& text)
{
    // Which keyboard answered the check, as the window the keys are in says
    // it: not the check's start ("Not Connected" until the answer), nor a
    // change of the connection's state, which the main window's line says
    // wherever the keys are.
    if (isActiveWindow() && !text.startsWith(QLatin1String(MIDI_Module::NotConnected))
        && PortWatch::MainStatusText == PortWatch::ConnectedText(text))
        Speech_Module::Talk(text);
}

void MIDI_IO::speakChanges()
{
    spokenPlaces_ = std::make_unique<SpokenFocus>(*this);
    Captions[5]->setBuddy(MIDIBox);
    Captions[6]->setBuddy(SliderVol);
    Captions[9]->setBuddy(ChunkIN);
    Captions[10]->setBuddy(ChunkOUT);
    // The lists have no caption label that could be their buddy, so they are given their names
    // directly.
    cbi->setAccessibleName(QStringLiteral("MIDI IN PORT"));
    Cbo->setAccessibleName(QStringLiteral("MIDI OUT PORT"));
    cbk->setAccessibleName(QStringLiteral("MIDI IN (Midi Controller)"));
    // A change is said where the keys made it: not where the window fills
    // its controls as it comes to the front.
    const auto byKeys = [](const QWidget* place) { return place->hasFocus() && !Declaration_Module::GONOT; };
    connect(SliderVol, &QSlider::valueChanged, this, [this, byKeys](int value) {
        if (byKeys(SliderVol))
            Speech_Module::TalkAgain(QString::number(value));
    });
    for (QComboBox* box : {MIDIBox, ChunkIN, ChunkOUT}) {
        connect(box, &QComboBox::currentIndexChanged, this, [box, byKeys](int index) {
            if (index >= 0 && byKeys(box))
                Speech_Module::TalkAgain(box->itemText(index));
        });
    }
    for (PortList* list : {cbi, Cbo, cbk}) {
        connect(list, &QTreeWidget::currentItemChanged, this, [list, byKeys](QTreeWidgetItem* item) {
            if (item && byKeys(list))
                Speech_Module::TalkAgain(SpokenFocus::RowWords(*list));
        });
    }
    // MCEnableChanged was connected to this signal earlier, in buildController, so it has already
    // run when the new state is spoken.
    connect(MCEnable, &QCheckBox::toggled, this, [this, byKeys] {
        if (byKeys(MCEnable))
            Speech_Module::TalkAgain(SpokenFocus::SpokenPlace(*MCEnable));
    });
    connect(TabP, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && TabP->tabBar()->hasFocus())
            Speech_Module::TalkAgain(SpokenFocus::SpokenPlace(*TabP->tabBar()));
    });
}

void MIDI_IO::buildController(QWidget* page)
{
    MCEnable = new QCheckBox(QStringLiteral("Activate MIDI Controller Port"), page);
    MCEnable->setObjectName(QStringLiteral("MCEnable"));
    MCEnable->setGeometry(onPage(38, 161, 227, 15));
    MCEnable->setFont(pointFont(11, true));
    MCEnable->setToolTip(QStringLiteral("Activate MIDI Controller port"));
    connect(MCEnable, &QCheckBox::toggled, this, &MIDI_IO::MCEnableChanged);

    cbk = portList(page, "cbk", "MIDI IN (Midi Controller) ", 400, onPage(31, 75, 395, 74));
    connect(cbk, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbkChanged);
    // A click on the selected row changes no selection and so raises no itemSelectionChanged. This
    // second signal brings it to the same handler, which then activates the port again.
    connect(cbk, &PortList::chosenAgain, this, &MIDI_IO::cbkChanged);
}

void MIDI_IO::buildPorts(QWidget* page)
{
    Captions[5] = caption(page, "MIDI Channel:", onPage(420, 84, 100, 14));
    MIDIBox = new QComboBox(page);
    MIDIBox->setObjectName(QStringLiteral("MIDIBox"));
    MIDIBox->setGeometry(onPage(416, 102, 118, 20));
    for (int channel = 1; channel <= 16; ++channel)
        MIDIBox->addItem(QStringLiteral("Channel ") + QString::number(channel));
    // Filling the box selected Channel 1. Clearing that before the connection below keeps MIDI_CH
    // from being set to 0 while the page is built.
    MIDIBox->setCurrentIndex(-1);
    // The row is stored as it is, counted from 0: Channel 10 is kept as 9.
    connect(MIDIBox, &QComboBox::currentIndexChanged, this, [](int row) {
        if (row >= 0)
            Key_Piano_Module::MIDI_CH = row;
    });

    SliderVol = new QSlider(Qt::Horizontal, page);
    SliderVol->setObjectName(QStringLiteral("SliderVol"));
    SliderVol->setGeometry(onPage(415, 147, 117, 16));
    SliderVol->setRange(0, 127);
    SliderVol->setSingleStep(1);
    SliderVol->setPageStep(20);
    SliderVol->setTracking(true);
    Captions[6] = caption(page, "Piano Note Velocity:", onPage(418, 125, 120, 18));
    LabVol = new QLabel(QStringLiteral("-"), page);
    LabVol->setObjectName(QStringLiteral("LabVol"));
    LabVol->setGeometry(onPage(523, 123, 32, 20));
    LabVol->setAlignment(Qt::AlignCenter);
    LabVol->setStyleSheet(Navy);
    connect(SliderVol, &QSlider::valueChanged, this, [this](int value) {
        Declaration_Module::MIDIVolume = value;
        LabVol->setText(QString::number(value));
    });

    cbi = portList(page, "cbi", "MIDI IN PORT", 350, onPage(15, 57, 348, 86));
    connect(cbi, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbiChanged);
    connect(cbi, &PortList::chosenAgain, this, &MIDI_IO::cbiChanged);
    Cbo = portList(page, "Cbo", "MIDI OUT PORT ", 350, onPage(15, 155, 348, 86));
    connect(Cbo, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::CboChanged);
    connect(Cbo, &PortList::chosenAgain, this, &MIDI_IO::CboChanged);
}

void MIDI_IO::buildFilters(QWidget* page)
{
    using namespace MIDI_Module;
    // The rows must stay in the order of the Filter enum, since the loop files each box under its
    // row number. M_Open's list of flags follows the same order; a row moved in one place only
    // would show one flag's state in another flag's box.
    const FilterBox boxes[Filters] = {
        {&VF_NoteOn, "VChkNotes", "Enable MIDI Notes", onPage(28, 97, 164, 20)},
        {&VF_CCOn, "VChkCC", "Enable Cont. Controllers", onPage(28, 118, 177, 20)},
        {&VF_PRGOn, "VChkPrg", "Enable MIDI Program Change", onPage(28, 139, 177, 20)},
        {&VF_SysexOn, "VChkSysex", "Enable SYSEX", onPage(28, 160, 177, 20)},
        {&VF_ClockOn, "VChkClk", "Enable MIDI Clock", onPage(28, 181, 177, 20)},
        {&VF_Update, "VChkUpdate", "Enable editor's controls real time update.", onPage(28, 206, 266, 20)},
        {&VFO_NoteOn, "VOChkNotes", "Enable MIDI Notes", onPage(279, 118, 164, 20)},
        {&VFO_CCOn, "VOChkCC", "Enable Cont. Controllers", onPage(279, 139, 177, 20)},
        {&VFO_SysexOn, "VOChkSysex", "Enable SYSEX", onPage(279, 160, 177, 20)},
        {&VFO_ClockOn, "VOChkClk", "Enable MIDI Clock", onPage(279, 181, 177, 20)},
        {&VFO_MIDIINOn, "VOChkMI", "Thru - Form MIDI PORT IN", onPage(298, 97, 177, 20)},
    };
    Captions[7] = caption(page, "Virtual MIDI Port IN:", onPage(21, 74, 126, 20));
    Captions[8] = caption(page, "Virtual MIDI Port OUT:", onPage(279, 74, 126, 20));
    for (int i = 0; i < Filters; ++i) {
        auto* box = new QCheckBox(QLatin1String(boxes[i].text), page);
        box->setObjectName(QLatin1String(boxes[i].name));
        box->setGeometry(boxes[i].at);
        box->setFont(pointFont(11));
        bool* flag = boxes[i].flag;
        connect(box, &QCheckBox::toggled, this, [flag](bool on) { *flag = on; });
        FilterBoxes[std::size_t(i)] = box;
    }
    // Nothing ever shows the live-update switch.
    FilterBoxes[Update]->hide();
}

void MIDI_IO::buildSizes(QWidget* page)
{
    ChunkIN = sliceBox(page, "ChunkIN", onPage(155, 70, 93, 20), ObjectModule::Chunk_Size_IN);
    ChunkOUT = sliceBox(page, "ChunkOUT", onPage(155, 112, 93, 20), ObjectModule::Chunk_Size_OUT);
    Captions[9] = caption(page, "MIDI IN port:", onPage(27, 74, 100, 14));
    Captions[10] = caption(page, "MIDI OUT port:", onPage(27, 116, 100, 14));
    Welcl1 = new QPushButton(QStringLiteral("Default Values"), page);
    Welcl1->setObjectName(QStringLiteral("Welcl1"));
    Welcl1->setGeometry(onPage(106, 163, 142, 20));
    // Choosing the entry runs the handler from sliceBox, which stores 1024 in the module. A box
    // already at that entry changes nothing.
    connect(Welcl1, &QPushButton::clicked, this, [this] {
        ChunkIN->setCurrentIndex(DefaultSliceEntry);
        ChunkOUT->setCurrentIndex(DefaultSliceEntry);
    });
}

void MIDI_IO::M_Open()
{
    using namespace MIDI_Module;
    // Setting a box runs its toggled handler, which writes the same value back to the flag, so
    // loading alters no setting.
    const bool flags[Filters] = {VF_NoteOn,  VF_CCOn,    VF_PRGOn,    VF_SysexOn,  VF_ClockOn,  VF_Update,
                                 VFO_NoteOn, VFO_CCOn,   VFO_SysexOn, VFO_ClockOn, VFO_MIDIINOn};
    for (int i = 0; i < Filters; ++i)
        FilterBoxes[std::size_t(i)]->setChecked(flags[i]);
    // The filter switches belong to the macOS ports; elsewhere the page
    // stays empty.
    if (!MacModule::MACX) {
        for (QCheckBox* box : FilterBoxes)
            box->hide();
        Captions[7]->hide();
        Captions[8]->hide();
    }
}

void MIDI_IO::M_Activate()
{
    // Without the guard, setting the enable box below would run MCEnableChanged and switch the
    // controller port merely because the window came to the front.
    Declaration_Module::GONOT = true;
    SliderVol->setValue(Declaration_Module::MIDIVolume);
    // The label is set by hand because a slider reports only a changed value: a new slider stands
    // at 0, so a stored velocity of 0 would leave the label at "-".
    LabVol->setText(QString::number(Declaration_Module::MIDIVolume));
    MIDIBox->setCurrentIndex(Key_Piano_Module::MIDI_CH);
    // Provisional: the number is not yet compared with the list of ports. DisplayDevices sets the
    // box again once the rows are known.
    MCEnable->setChecked(MIDI_Module::MIDI_KBD_NUMBER >= 0);
    MIDI_Module::MC_Enabled = MCEnable->isChecked();
    Declaration_Module::GONOT = false;
    // Comes before DisplayDevices, which copies the module's names and counts into the lists.
    MIDI_OSX_Module::GetDeviceNamesOSX();
    DisplayDevices();
    selectSlice(ChunkIN, ObjectModule::Chunk_Size_IN);
    selectSlice(ChunkOUT, ObjectModule::Chunk_Size_OUT);
    MIDI_Module::POLL();
}

void MIDI_IO::DisplayDevices()
{
    using namespace MIDI_Module;
    // Emptying a list with a selected row reports the change: the guard is
    // up before the first row goes.
    Declaration_Module::GONOT = true;
    fill(cbk, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    fill(cbi, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    fill(Cbo, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
    selectPort(cbi, MIDI_IN_NUMBER);
    // Unlike the two main ports, a controller number beyond the list does not fall back to the
    // first row. With two inputs and a stored 3, no row is selected and the box is unticked, but
    // MIDI_KBD_NUMBER stays 3.
    const bool controller = MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER < cbk->topLevelItemCount();
    if (controller)
        selectRow(cbk, MIDI_KBD_NUMBER);
    MCEnable->setChecked(controller);
    // Set by hand, because MCEnableChanged returns at once while the guard is up.
    MC_Enabled = MCEnable->isChecked();
    selectPort(Cbo, MIDI_OUT_NUMBER);
    // The guard is a plain flag and not a count, so this ends a caller's guard too. M_Activate
    // lowers its own before calling; a caller that needs it afterwards must raise it again.
    Declaration_Module::GONOT = false;
}

void MIDI_IO::cbiChanged()
{
    const int row = selectedRow(cbi);
    // A row of -1 means the selection was cleared; the current port then stays in use.
    if (Declaration_Module::GONOT || row < 0)
        return;
    MIDI_Module::MIDI_IN_NUMBER = row;
    // One port cannot be both the instrument and the controller keyboard.
    if (selectedRow(cbk) == row && MCEnable->isChecked())
        MCEnable->setChecked(false);
    // By now a controller on the same row is off: unticking the box runs MCEnableChanged straight
    // away, which ends in MIDI_KBD_OSX_DEACTIVATE.
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    MIDI_Module::POLL();
}

void MIDI_IO::CboChanged()
{
    const int row = selectedRow(Cbo);
    if (Declaration_Module::GONOT || row < 0)
        return;
    // The activation below takes no argument, so the chosen row is stored in the module before it
    // runs.
    MIDI_Module::MIDI_OUT_NUMBER = row;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_Module::POLL();
}

// A row that is already the instrument's input is ignored: it stays highlighted, but the
// controller port is left as it was.
void MIDI_IO::cbkChanged()
{
    const int row = selectedRow(cbk);
    if (Declaration_Module::GONOT || row < 0 || row == selectedRow(cbi))
        return;
    // While the enable box is unticked this takes the switching-off path and does not store the
    // row. Ticking the box later reads the selected row from the list.
    SetMIDIControlPort(row);
}

void MIDI_IO::MCEnableChanged()
{
    if (Declaration_Module::GONOT)
        return;
    // Must be set before the call below, which reads it to decide between connecting and switching
    // off.
    MIDI_Module::MC_Enabled = MCEnable->isChecked();
    SetMIDIControlPort(selectedRow(cbk));
}

void MIDI_IO::SetMIDIControlPort(int port)
{
    // Both conditions are needed: with the box ticked but no row selected, `port` is -1 and the
    // input is switched off.
    if (MIDI_Module::MC_Enabled && port >= 0) {
        MIDI_Module::MIDI_KBD_NUMBER = port;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
        return;
    }
    MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    // No controller keyboard is connected at the next start; the number
    // stays, so the next activation shows the row again.
    MIDI_Module::MIDI_KBD_STRING.clear();
}

bool MIDI_IO::event(QEvent* event)
{
    // The base class handles the event first, and its answer is returned whether or not the
    // settings are loaded again.
    const bool handled = ViewWindow<QWidget>::event(event);
    if (event->type() == QEvent::WindowActivate)
        M_Activate();
    return handled;
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // Elsewhere than on macOS the window is only hidden: the next "MIDI
    // Setup" shows the same one.
    if (MacModule::MACX || StartUpOrder::QuitRequested() || QCoreApplication::closingDown()) {
        // On macOS the closed window is deleted, and the next one is built anew. Elsewhere this
        // branch is reached only while the program is quitting, and the attribute is cleared.
        setAttribute(Qt::WA_DeleteOnClose, MacModule::MACX);
        event->accept();
        return;
    }
    // The Done button comes this way too, as it calls close(). Ignoring the event keeps the window
    // object with its controls and connections.
    event->ignore();
    hide();
}

void MIDI_IO::keyPressEvent(QKeyEvent* event)
{
    // Only a key for which Win_Key_Down returns false goes on to Qt's own handling.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        QWidget::keyPressEvent(event);
}
