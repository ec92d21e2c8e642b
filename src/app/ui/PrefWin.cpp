#include "app/ui/PrefWin.h"

#include "main/Win_Manage_Module.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

enum Tab { EditorControls = 0, StartUpAndExit = 1, QivControls = 2 };

// The item index for a stored value, or -1 (no selection) when the value lies
// outside the list: an edited settings file may hold anything.
int itemFor(int value, const QComboBox* box)
{
    return (value >= 0 && value < box->count()) ? value : -1;
}

} // namespace

PrefWin::PrefWin()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PrefWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(492, 311);
    // Text sizes are in pixels: the layout is in pixels, and its texts were
    // sized to fit their boxes where a point is a pixel.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    setFont(font);

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(20, 14, 452, 269);
    for (const char* caption : {"Editor Controls", "Start up and Exit", "Qiv Controls"})
        TabPanel1->addTab(new QWidget, QLatin1String(caption));

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(361, 286, 80, 18);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &PrefWin::PushButton1_Action);

    // The controls are laid out in window coordinates, so they sit on the
    // window above the tab panel and follow its current tab.
    auto place = [this](QWidget* control, const QString& name, const QRect& where, int tab, bool hidden = false) {
        control->setObjectName(name);
        control->setGeometry(where);
        tabMembers_.push_back({control, tab, hidden});
    };
    auto label = [&](int member, const QRect& where, int tab, bool hidden = false) {
        ST[member] = new QLabel(this);
        place(ST[member], QStringLiteral("ST%1").arg(member), where, tab, hidden);
    };
    auto combo = [&](QComboBox*& box, const QString& name, const QRect& where, int tab, bool hidden = false) {
        box = new QComboBox(this);
        // Only a choice from the list counts: no typed text.
        box->setEditable(false);
        place(box, name, where, tab, hidden);
    };
    auto checkBox = [&](int member, const QRect& where) {
        SUBox[member] = new QCheckBox(this);
        QFont small = SUBox[member]->font();
        small.setPixelSize(11);
        SUBox[member]->setFont(small);
        place(SUBox[member], QStringLiteral("SUBox%1").arg(member), where, StartUpAndExit);
    };

    label(4, QRect(43, 79, 201, 20), EditorControls);
    combo(ECcom[0], QStringLiteral("ECcom0"), QRect(256, 79, 202, 20), EditorControls);
    label(5, QRect(43, 111, 201, 20), EditorControls);
    combo(ECcom[1], QStringLiteral("ECcom1"), QRect(256, 110, 74, 20), EditorControls);
    label(7, QRect(43, 143, 201, 20), EditorControls);
    combo(ECcom[2], QStringLiteral("ECcom2"), QRect(256, 143, 202, 20), EditorControls);
    // The start-screen choice has no effect anywhere, so it stays hidden.
    label(6, QRect(39, 66, 166, 20), StartUpAndExit, true);
    combo(SUCom[0], QStringLiteral("SUCom0"), QRect(217, 66, 202, 20), StartUpAndExit, true);
    checkBox(1, QRect(39, 98, 252, 20));
    checkBox(2, QRect(39, 130, 252, 20));
    label(8, QRect(44, 71, 201, 20), QivControls);
    ST[8]->setText(QStringLiteral("To change parameter values use:"));
    combo(VMcom[0], QStringLiteral("VMcom0"), QRect(257, 70, 173, 20), QivControls);

    Event_Open();

    for (int member = 0; member < int(ECcom.size()); ++member)
        connect(ECcom[member], &QComboBox::currentIndexChanged, this,
                [this, member](int index) { ECcom_Change(member, index); });
    connect(SUCom[0], &QComboBox::currentIndexChanged, this, [this](int index) { SUCom_Change(0, index); });
    connect(VMcom[0], &QComboBox::currentIndexChanged, this, [this](int index) { VMcom_Change(0, index); });
    for (int member : {1, 2})
        connect(SUBox[member], &QCheckBox::clicked, this,
                [this, member](bool ticked) { SUBox_Action(member, ticked); });
    connect(TabPanel1, &QTabWidget::currentChanged, this, &PrefWin::showTab);

    TabPanel1->setCurrentIndex(EditorControls);
    showTab(EditorControls);
    Event_Activate();
}

void PrefWin::Event_Open()
{
    setWindowTitle(QStringLiteral("Preferences"));
    ST[4]->setText(QStringLiteral("Mouse wheel value adjustment:"));
    ST[5]->setText(QStringLiteral("Parameter label-slider resolution:"));
    ST[6]->setText(QStringLiteral("Editor start screen:           "));
    ST[7]->setText(QStringLiteral("Knob Value adjustment:"));

    const QStringList lists[] = {
        {QStringLiteral("Scroll Down to Increase values"), QStringLiteral("Scroll Up to Increase values")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
        {QStringLiteral("Vertical"), QStringLiteral("Circular")},
    };
    for (int member = 0; member < int(ECcom.size()); ++member) {
        ECcom[member]->clear();
        ECcom[member]->addItems(lists[member]);
    }
    SUCom[0]->clear();
    SUCom[0]->addItems({QStringLiteral("Setup Bank Window"), QStringLiteral("Program Bank Window")});
    SUBox[1]->setText(QStringLiteral("Check for USB MIDI and connect"));
    SUBox[2]->setText(QStringLiteral("Prompt on exit"));
    VMcom[0]->clear();
    VMcom[0]->addItems({QStringLiteral("List Box"), QStringLiteral("Autocomplete Combo")});
}

void PrefWin::ShowShared()
{
    PrefWin& window = instance();
    // Already open and active, it gets no new activation: load here too.
    window.Event_Activate();
    window.show();
    window.raise();
    window.activateWindow();
}

bool PrefWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void PrefWin::Event_Activate()
{
    using Win_Manage_Module::Pref_Control;
    using Win_Manage_Module::Pref_StartUp;
    // Showing a value must not store it back: a value an edited settings file
    // holds (a wheel step of 0, an exit entry below 0) stays as it is until the
    // user changes the control.
    const QSignalBlocker b0(ECcom[0]), b1(ECcom[1]), b2(ECcom[2]), b3(SUCom[0]), b4(SUBox[1]), b5(SUBox[2]),
        b6(VMcom[0]);
    ECcom[0]->setCurrentIndex(Pref_Control[0] == 1 ? 0 : 1);
    ECcom[1]->setCurrentIndex(itemFor(Pref_Control[1], ECcom[1]));
    ECcom[2]->setCurrentIndex(itemFor(Pref_Control[2], ECcom[2]));
    SUCom[0]->setCurrentIndex(itemFor(Pref_StartUp[0], SUCom[0]));
    SUBox[1]->setChecked(Pref_StartUp[1] != 0);
    SUBox[2]->setChecked(Pref_StartUp[2] <= 0);
    VMcom[0]->setCurrentIndex(Pref_Control[3] == 0 ? 0 : 1);
}

void PrefWin::ECcom_Change(int member, int index)
{
    if (index < 0)
        return;
    auto& prefs = Win_Manage_Module::Pref_Control;
    switch (member) {
    case 0:
        prefs[0] = (index == 0) ? 1 : -1;
        break;
    case 1:
        prefs[1] = index;
        break;
    case 2:
        prefs[2] = index;
        break;
    default:
        break;
    }
}

void PrefWin::SUCom_Change(int member, int index)
{
    if (index < 0 || member != 0)
        return;
    Win_Manage_Module::Pref_StartUp[0] = index;
}

void PrefWin::VMcom_Change(int member, int index)
{
    if (index < 0 || member != 0)
        return;
    Win_Manage_Module::Pref_Control[3] = (index == 0) ? 0 : 1;
}

void PrefWin::SUBox_Action(int member, bool ticked)
{
    auto& prefs = Win_Manage_Module::Pref_StartUp;
    if (member == 1)
        prefs[1] = ticked ? 1 : 0;
    else if (member == 2)
        prefs[2] = ticked ? 0 : 1; // the entry says "do not ask"
}

void PrefWin::PushButton1_Action() { close(); }

void PrefWin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    // Every key, Escape included, is reported as not handled.
    event->ignore();
}

void PrefWin::showTab(int tab)
{
    for (const TabMember& member : tabMembers_)
        member.control->setVisible(member.tab == tab && !member.hidden);
}
