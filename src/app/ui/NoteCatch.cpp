#include "app/ui/NoteCatch.h"

#include "app/Declaration_Module.h"
#include "app/KindCodes.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/NRPN_Module.h"
#include "main/ui/WindowKeys.h"
#include "midi/MidiFollowers.h"
#include "multi/New_SetupModule.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"
#include "program/New_ProgramModule.h"
#include "program/ui/LAYR.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <vector>

// ---------------------------------------------------------------------------
// CaptureWindow

CaptureWindow::CaptureWindow(const QString& name, int width, int height, const QColor& back, int& activeFlag)
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    bindOpenFlag(activeFlag);
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(width, height);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    setPalette(palette);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width / 2, height / 2));
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);

    auto makeButton = [this](const char* objectName, const char* caption) {
        auto* button = new Button_Class(this);
        button->setObjectName(QLatin1String(objectName));
        button->setCaption(QLatin1String(caption));
        button->TextColor = QColor(239, 239, 239);
        button->FontSize = 11;
        // Keys belong to the window: no key may press OK.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &Button_Class::OpenMe, this, [button] { Global_Module::Set_But_RGB(*button, 5); });
        return button;
    };
    ButCancel = makeButton("ButCancel", "Cancel");
    ButOK = makeButton("ButOK", "OK");
    connect(ButCancel, &Button_Class::Click, this, &QWidget::close);
    connect(ButOK, &Button_Class::Click, this, &CaptureWindow::ButOK_Click);
}

void CaptureWindow::placeButtons(int left, int cancelTop, int okTop)
{
    ButCancel->setGeometry(left, cancelTop, 52, 18);
    ButOK->setGeometry(left, okTop, 52, 18);
}

QLabel* CaptureWindow::makeText(const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // The layout's 12-point sizes are desktop points of 1/72 inch: 12 pixels.
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

void CaptureWindow::present()
{
    show();
    raise();
    activateWindow();
}

void CaptureWindow::ButOK_Click()
{
    CloseMe();
    close();
}

bool CaptureWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Opened again before the close came due (the opener was clicked
        // while the window was up): it stays.
        Timer1->stop();
        setFocus(Qt::ActiveWindowFocusReason);
        // The next parameter message then carries its whole address.
        NRPN_Module::NRPN_1 = 0;
        break;
    case QEvent::WindowDeactivate:
        // The flag stays up until the window has closed, so keys played in
        // the meantime still arrive.
        Timer1->start();
        break;
    default:
        break;
    }
    return ViewWindow<QWidget>::event(event);
}

void CaptureWindow::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// NoteCatch

namespace {

QvSVirPRGCont* entry(std::vector<QvSVirPRGCont>& table, int id)
{
    return (id >= 0 && std::size_t(id) < table.size()) ? &table[std::size_t(id)] : nullptr;
}

// The two ends as the table holds them after a write: the value the table
// last accepted for (channel, index), or what the opener's control showed when
// it never accepted one. A refused end thus keeps showing what is stored.
struct StoredRange {
    int low;
    int high;
};

StoredRange writeRange(QvSVirPRGCont* lowEntry, QvSVirPRGCont* highEntry, int channel, int index, int low,
                       int high, int shownLow, int shownHigh)
{
    if (lowEntry)
        lowEntry->PutValue(channel, index, low);
    if (highEntry)
        highEntry->PutValue(channel, index, high);
    return {lowEntry ? lowEntry->StoredValue(channel, index, shownLow) : shownLow,
            highEntry ? highEntry->StoredValue(channel, index, shownHigh) : shownHigh};
}

using KindCodes::isKind;

} // namespace

NoteCatch::NoteCatch()
    : CaptureWindow(QStringLiteral("NoteCatch"), 692, 91, QColor(35, 44, 48), Declaration_Module::NoteCatch_Win)
{
    StatUse = makeText(QStringLiteral("StatUse"), QStringLiteral("Use keyboard keys to set the zone range"),
                       QRect(10, 1, 274, 16));
    KeyZone = new KeyZoneClass(this, 1);
    KeyZone->setObjectName(QStringLiteral("KeyZone"));
    KeyZone->move(10, 23); // the control sizes itself for its range
    connect(KeyZone, &KeyZoneClass::ValueChangedL, this, &NoteCatch::KeyZone_ValueChanged);
    connect(KeyZone, &KeyZoneClass::ValueChangedR, this, &NoteCatch::KeyZone_ValueChanged);
    placeButtons(628, 38, 64);
    // Played keys arrive while the window is open (its flag is 1).
    bindView(MidiFollowers::NoteCatch, MidiFollowers::Hooks{[this](int key) { SetValue(key); }});
}

void NoteCatch::ShowMe(const QString& kind, int cIndex, int lIndex, int low, int high)
{
    ValueL = low;
    ValueH = high;
    openedL_ = low;
    openedH_ = high;
    TypeX = kind;
    Lindex = lIndex;
    CIndex = cIndex;
    showRange();
    StatUse->setVisible(!isKind(kind, "Szone"));
    present();
}

void NoteCatch::showRange() { KeyZone->SetValueLR(0, ValueH, ValueL); }

void NoteCatch::SetValue(int key)
{
    if (Count == 0) {
        CatchNote1 = key;
        if (isKind(TypeX, "S463")) {
            // A root note is one key: every key sets it anew.
            ValueL = key;
            ValueH = key;
            showRange();
        } else {
            Count = 1;
        }
        return;
    }
    CatchNote2 = key;
    if (CatchNote1 < key) {
        ValueL = CatchNote1;
        ValueH = key;
    } else {
        ValueL = key;
        ValueH = CatchNote1;
    }
    showRange();
    Count = 0;
}

void NoteCatch::KeyZone_ValueChanged(int row)
{
    ValueL = KeyZone->ValueL[row];
    ValueH = KeyZone->ValueR[row];
}

void NoteCatch::CloseMe()
{
    using namespace Declaration_Module;
    const QString& kind = TypeX;

    if (isKind(kind, "Szone")) {
        using namespace New_SetupModule;
        const StoredRange r = writeRange(entry(MLT_ZONE, KeyZoneLowId), entry(MLT_ZONE, KeyZoneHighId), 0, Lindex,
                                         ValueL, ValueH, openedL_, openedH_);
        if (SetupWin* window = SetupWin::existing())
            window->ZonePanel->ZoneKey->Set_KeyZone(r.low, r.high);
        return;
    }

    if (isKind(kind, "LZone")) {
        auto& layer = New_ProgramModule::QVSLAY;
        const StoredRange r =
            writeRange(entry(layer, 106), entry(layer, 107), CIndex, Lindex, ValueL, ValueH, openedL_, openedH_);
        // A closed layer window is not brought back to show the range.
        if (LAYR* window = LAYR_Win > 0 ? LAYR::existing() : nullptr)
            window->KeyZone->SetValueLR(0, r.high, r.low);
        return;
    }

    if (isKind(kind, "S432") || isKind(kind, "P432")) {
        // Only an open arpeggiator window says which arpeggiator is meant.
        ArpEdit* window = ArpEdit::existing();
        if (!ArpEdit_ON || !window)
            return;
        Arp_Con* panel = window->ArpX;
        // Entry 6 is the low end, entry 5 the high end; their family decides
        // whether the zone's or the program's arpeggiator changes.
        const StoredRange r = writeRange(entry(panel->ARP_PAR, 6), entry(panel->ARP_PAR, 5), 0, Lindex, ValueL,
                                         ValueH, openedL_, openedH_);
        panel->ParKZ->Set_KeyZone(r.low, r.high);
        return;
    }

    auto& riff = New_SetupModule::MLT_RIFF;
    if (isKind(kind, "S466") || isKind(kind, "S468")) {
        const bool trigger = isKind(kind, "S466");
        const int lowId = trigger ? 266 : 268;
        const StoredRange r =
            writeRange(entry(riff, lowId), entry(riff, lowId + 1), 0, Lindex, ValueL, ValueH, openedL_, openedH_);
        SetupWin* window = SetupWin::existing();
        if (SetupRiffCon* page = window ? window->SetupRiff : nullptr)
            (trigger ? page->ParZT : page->ParZR)->Set_KeyZone(r.low, r.high);
        return;
    }

    if (isKind(kind, "S463")) {
        // The root note is one key: only the low end is written, and the
        // control shows the stored root at both ends.
        const StoredRange r = writeRange(entry(riff, 265), nullptr, 0, Lindex, ValueL, ValueH, openedL_, openedH_);
        SetupWin* window = SetupWin::existing();
        if (SetupRiffCon* page = window ? window->SetupRiff : nullptr)
            page->ParRN->Set_KeyZone(r.low, r.low);
        return;
    }
    // Any other kind applies nothing.
}
