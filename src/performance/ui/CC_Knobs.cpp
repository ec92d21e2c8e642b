/*
 * Builds a window of twelve knobs that show and edit one MIDI channel's controller values. A turn
 * goes from a knob's ValueChanged to ParS_ValueChanged, which draws the value, stores it in
 * CC_DATA and sends it. Values from outside come through the hooks bound in the constructor,
 * either drawn at once or left in mValue until TimCC fires. M_Channel is the channel the button
 * shows, while each knob carries its own Channel for storing and sending; setKnobChannels brings
 * the two together. Event_Open draws the fixed background once and paintEvent copies it.
 */
#include "performance/ui/CC_Knobs.h"

#include "app/Declaration_Module.h"
#include "app/Miscellaneous.h"
#include "controls/ui/Button_Class.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/WindowKeys.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/CCKnobsView.h"
#include "performance/Key_Piano_Module.h"
#include "performance/ui/ParameterQVS.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace {

// These carry no alpha byte. QColor::fromRgb ignores alpha and gives an opaque colour, so they
// have to go through it.
constexpr QRgb KnobsPanelColour = 0x151515;
constexpr QRgb KnobsButtonCaption = 0xE5E5E5;
constexpr QRgb KnobsButtonCaptionLit = 0xF4F4F4;
constexpr QRgb KnobsDashColour = 0xA8A8A8;
// Left and top edges in window pixels. Knobs are 70 by 80, so columns 75 apart leave 5 pixels
// between them and rows 88 apart leave 8.
constexpr std::array<int, 4> KnobColumns{29, 104, 179, 254};
constexpr std::array<int, 3> KnobRows{50, 138, 226};
// The panel's dotted lines between the knob rows.
constexpr std::array<int, 2> KnobSeparators{106, 195};

} // namespace

// Entry i names the knob that sends KnobControllers[i], so the two tables must keep the same
// order.
const std::array<const char*, CC_Knobs::KnobCount> CC_Knobs::Captions{
    "ZN1 VOL/P1", "ZN2 VOL/P2", "ZN3 VOL/P3", "ZN4 VOL/P4", "FILTER 1", "FILTER 2",
    "ATTACK",     "RELEASE",    "FX 1",       "FX 2",       "DELAY",    "REVERB"};

CC_Knobs::CC_Knobs()
    : ViewWindow<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("CC_Knobs"));
    setWindowTitle(QStringLiteral("Controller Knobs"));
    // Closing deletes the window, so the next one starts with NoDump false and loads its knobs
    // afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(KnobsPanelColour));
    setPalette(palette);
    setFixedSize(480, 332);
    // The window takes the keys; the knobs take none.
    setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < KnobCount; ++i) {
        auto* knob = new ParameterQVS(this);
        knob->setObjectName(QStringLiteral("ParS%1").arg(i));
        // Fills the grid row by row: knob 6 takes column 6 % 4 = 2 and row 6 / 4 = 1, so it stands
        // at (179, 138).
        knob->setGeometry(KnobColumns[std::size_t(i % 4)], KnobRows[std::size_t(i / 4)], 70, 80);
        knob->setFocusPolicy(Qt::NoFocus);
        knob->Index = i;
        knob->GetCaption = [](int value) { return QString::number(value); };
        connect(knob, &ParameterQVS::ValueChanged, this, [this, knob](int value) { ParS_ValueChanged(*knob, value); });
        // The captions sit in the knobs' top strips, which the knobs leave
        // clear and only the window draws (a caption may reach past its knob):
        // its paint event draws them all, so a knob's DrawCaption needs no
        // handler here.
        ParS[std::size_t(i)] = knob;
    }

    ButCH = new Button_Class(this);
    ButCH->setObjectName(QStringLiteral("ButCH"));
    ButCH->setGeometry(354, 64, 88, 25);
    ButCH->TextColor = QColor::fromRgb(KnobsButtonCaption);
    ButCH->FontSize = 11;
    ButCH->Bold = false;
    ButCH->setFocusPolicy(Qt::StrongFocus);
    connect(ButCH, &Button_Class::OpenMe, this, [this] {
        ButCH->Style = 102;
        ButCH->resize(ButCH->width(), 25);
    });
    connect(ButCH, &Button_Class::Click, this, &CC_Knobs::ButCH_Click);
    ButCH->installEventFilter(this);

    // Starting a running QTimer restarts it, so a burst of pending values less than 10 ms apart is
    // drawn once, after the last.
    TimCC.setInterval(10);
    TimCC.setSingleShot(true);
    connect(&TimCC, &QTimer::timeout, this, &CC_Knobs::TimCC_Action);

    bindOpenFlag(Declaration_Module::CC_Knobs_Win);
    // The first knob can answer for the channel because setKnobChannels gives all of them the same
    // one. SetPending only writes mValue, so nothing is drawn until StartTimCC's timeout. Knob
    // numbers index ParS directly and must be 0 to 11.
    bindView(CCKnobsView::Slot,
             CCKnobsView::Hooks{
                 .Channel = [this] { return ParS[0]->Channel; },
                 .Set_Value = [this](int knob, int value) { ParS[std::size_t(knob)]->Set_Value(value); },
                 .SetPending = [this](int knob, int value) { ParS[std::size_t(knob)]->mValue = value; },
                 .StartTimCC = [this] { TimCC.start(); },
             });
}

void CC_Knobs::showMe()
{
    CC_Knobs& window = openedInstance();
    Miscellaneous::CenterWithSize(&window);
    window.show();
    window.raise();
    window.activateWindow();
}

void CC_Knobs::Event_Open()
{
    for (int i = 0; i < KnobCount; ++i) {
        ParameterQVS& knob = *ParS[std::size_t(i)];
        knob.InitMe(QLatin1String(Captions[std::size_t(i)]), 0, 127, 0, KnobsPanelColour);
        knob.CCNumber = NQ4_MIDI_Module::KnobControllers[std::size_t(i)];
    }

    Frame = QImage(F_Width, F_Height, QImage::Format_ARGB32_Premultiplied);
    Frame.fill(QColor::fromRgb(KnobsPanelColour));
    QPainter g(&Frame);
    KMAIN_Module::RT9_Frame_It(g, F_Width, F_Height, QStringLiteral("KNOBS"));
    for (const int y : KnobSeparators)
        for (int step = 0; step <= F_Width - 14; step += 8)
            g.fillRect(step + 8, y, 5, 2, QColor::fromRgb(KnobsDashColour));
}

void CC_Knobs::Event_Activate()
{
    M_Channel = Declaration_Module::CUR_CHANNEL;
    showChannel();
    // Later activations update M_Channel and the button only; the knobs keep their channel until
    // ButCH_Click hands them another.
    if (!NoDump) {
        setKnobChannels(M_Channel);
        SetSliders();
        NoDump = true;
    }
    setFocus();
}

void CC_Knobs::SetSliders()
{
    // M_Channel picks the store's row, so a channel outside 0 to 15 leaves the knobs as they are.
    if (M_Channel < 0 || M_Channel > 15)
        return;
    const auto& stored = NQ4_MIDI_Module::CC_DATA[std::size_t(M_Channel)];
    for (int i = 0; i < KnobCount; ++i)
        ParS[std::size_t(i)]->Set_Value(stored[std::size_t(NQ4_MIDI_Module::KnobControllers[std::size_t(i)])]);
}

void CC_Knobs::ParS_ValueChanged(ParameterQVS& knob, int value)
{
    const int index = knob.Index;
    if (index < 0 || index >= KnobCount || knob.Channel < 0 || knob.Channel > 15)
        return;
    // The knob only raised the value; this call accepts and draws it.
    knob.Set_Value(value);
    NQ4_MIDI_Module::CC_DATA[std::size_t(knob.Channel)]
                            [std::size_t(NQ4_MIDI_Module::KnobControllers[std::size_t(index)])] = value;
    // Every step sends at once; the echo of the send finds the knob showing
    // the value already.
    MIDI_Module::Send_CC(176 + knob.Channel, knob.CCNumber, value);
}

void CC_Knobs::ButCH_Click()
{
    // The window may be closed and deleted while the menu is up, so existing() is asked before a
    // member is touched again.
    const int chosen = Key_Piano_Module::Popchannel(x() + ButCH->x(), y() + ButCH->y());
    if (!CC_Knobs::existing())
        return;
    if (chosen >= 0) {
        M_Channel = chosen;
        showChannel();
    }
    // A dismissed menu still hands the button's channel to the knobs.
    setKnobChannels(M_Channel);
    SetSliders();
}

void CC_Knobs::TimCC_Action()
{
    // Set_Value compares with the value last drawn, not with mValue, so a pending change is drawn
    // and an unchanged knob is skipped.
    for (ParameterQVS* knob : ParS)
        knob->Set_Value(knob->mValue);
}

bool CC_Knobs::Event_KeyDown(const QString& key) { return Win_Manage_Module::PanelKey_Down(this, key); }

void CC_Knobs::setKnobChannels(int channel)
{
    for (ParameterQVS* knob : ParS)
        knob->Channel = channel;
}

void CC_Knobs::showChannel() { ButCH->SetCaption(Key_Piano_Module::ChannelName(M_Channel)); }

bool CC_Knobs::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

bool CC_Knobs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ButCH && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        ButCH->TextColor = QColor::fromRgb(event->type() == QEvent::Enter ? KnobsButtonCaptionLit : KnobsButtonCaption);
        ButCH->PicUP();
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void CC_Knobs::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(Win_Manage_Module::KeyText(*event));
    event->ignore();
}

void CC_Knobs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(F_Left, F_Top, Frame);
    // Captions go on after the frame, which would cover them where they overlap. CapLeft is
    // already a window x.
    for (const ParameterQVS* knob : ParS)
        p.drawImage(knob->CapLeft, knob->y(), knob->IMAGE_CAP);
}
