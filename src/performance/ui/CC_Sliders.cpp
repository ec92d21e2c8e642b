/*
 * Builds a window of nine sliders that edit the controllers listed in SliderControllers on one
 * MIDI channel. A moved slider reaches ParS_ValueChanged, which shows the value, writes it to
 * CC_DATA and sends it. The hooks bound in the constructor set sliders from outside, at once or
 * through mValue and the TimCC timer. M_Channel is the channel shown in the label, and bindSliders
 * hands it to the sliders and reloads them from the store. The constructor sets up the sliders
 * first; the window's Event_Open then replaces their label pictures and draws the two text strips.
 */
#include "performance/ui/CC_Sliders.h"

#include "app/Declaration_Module.h"
#include "controls/ui/ParameterANY.h"
#include "main/ui/WindowKeys.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/CCSlidersView.h"
#include "performance/Key_Piano_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

namespace {

const QColor kSlidersBack = QColor::fromRgb(0x151515);

// The drawbar footage under each slider, with its left edge in the strip.
struct SliderFootage {
    const char* text;
    int left;
};
// Left edges count from CanH, which starts at window x 20 like the first slider. Slider 5 spans x
// 270 to 319, and its text at 270 in the strip is drawn from window x 290.
constexpr std::array<SliderFootage, CC_Sliders::Sliders> SliderFootages{{
    {"16'", 20},
    {"5 1/3'", 64},
    {"8'", 119},
    {"4'", 172},
    {"2 2/3'", 212},
    {"2'", 270},
    {"1 3/5'", 310},
    {"1 1/3'", 364},
    {"1'", 420},
}};

int sliderController(int index) { return NQ4_MIDI_Module::SliderControllers[std::size_t(index)]; }

// A strip picture in the window's colour with texts drawn on it.
QPixmap sliderStrip(QSize size, int pixelSize, const QColor& colour, const std::function<void(QPainter&)>& draw)
{
    QImage strip(size, QImage::Format_ARGB32);
    strip.fill(kSlidersBack);
    QPainter g(&strip);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(false);
    g.setFont(font);
    g.setPen(colour);
    draw(g);
    // The painter has to finish with the image before it is turned into a pixmap.
    g.end();
    return QPixmap::fromImage(strip);
}

} // namespace

CC_Sliders::CC_Sliders()
    : ViewWindow<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("CC_Sliders"));
    setWindowTitle(QStringLiteral("Controller Sliders"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kSlidersBack);
    setPalette(palette);
    setFixedSize(576, 241);
    // The window takes the keys; the sliders take none.
    setFocusPolicy(Qt::StrongFocus);

    auto slider = [this](int index) {
        auto* s = new ParameterANY(this);
        s->setObjectName(QStringLiteral("ParS"));
        // Nine sliders 50 wide fill x 20 to 469, the same span as the 450 wide text strips, so a
        // strip position moves 50 pixels per slider.
        s->setGeometry(20 + 50 * index, 22, 50, 186);
        s->CntType = ParameterLAY::VerticalSlider;
        s->Min = 0;
        s->Max = 127;
        s->SliderSize = 120;
        s->SliderColor = QColor::fromRgb(0x141416);
        s->ValueLabWidth = 40;
        s->HasBevel = true;
        s->Domain = -1;
        s->BackValue = 0;
        s->Align = 0;
        s->Index = index;
        s->caption = QString::number(sliderController(index));
        s->setFocusPolicy(Qt::NoFocus);
        // The index is captured by value, because this parameter is gone by the time the signal
        // fires.
        connect(s, &PanelParameterControl::ValueChanged, this, [this, index](int v) { ParS_ValueChanged(index, v); });
        ParS[std::size_t(index)] = s;
    };
    slider(0);
    CanH = new QLabel(this);
    CanH->setObjectName(QStringLiteral("CanH"));
    CanH->setGeometry(20, 211, 450, 13);
    MIDIbox = new QLabel(QStringLiteral("Ch"), this);
    MIDIbox->setObjectName(QStringLiteral("MIDIbox"));
    MIDIbox->setGeometry(494, 22, 68, 13);
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPixelSize(12);
    MIDIbox->setFont(boxFont);
    MIDIbox->setStyleSheet(QStringLiteral("color: white;"));
    MIDIbox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MIDIbox->setToolTip(QStringLiteral("MIDI Channel"));
    MIDIbox->installEventFilter(this);
    CanH1 = new QLabel(this);
    CanH1->setObjectName(QStringLiteral("CanH1"));
    // The strip starts 25 pixels above the window, so only its lower 19 rows show. The letters'
    // baseline at row 42 lands on window row 17, just over the sliders at 22.
    CanH1->setGeometry(20, -25, 450, 44);
    TimCC.setInterval(10);
    TimCC.setSingleShot(true);
    connect(&TimCC, &QTimer::timeout, this, &CC_Sliders::TimCC_Action);
    for (int index = 1; index < Sliders; ++index)
        slider(index);
    // Comes after the loop because it walks the whole of ParS, which is only filled by then.
    for (ParameterANY* s : ParS)
        s->Event_Open();

    bindOpenFlag(Declaration_Module::CC_Sliders_Win, OpenWhile::Created);
    // Slider 0 can answer for the channel because bindSliders gives all of them the same one. A
    // value left by SetPending is shown only after StartTimCC, and each start begins the 10 ms
    // wait again. Slider numbers index ParS directly and must be 0 to 8.
    bindView(CCSlidersView::Slot,
             CCSlidersView::Hooks{
                 .Channel = [this] { return ParS[0]->Channel; },
                 .Set_Value = [this](int slider, int value) { ParS[std::size_t(slider)]->SetValue(value); },
                 .SetPending = [this](int slider, int value) { ParS[std::size_t(slider)]->mValue = value; },
                 .StartTimCC = [this] { TimCC.start(); },
             });
}

CC_Sliders& CC_Sliders::showMe()
{
    CC_Sliders& window = openedInstance();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

// The black box copies the size of slider 0's existing LabP, so the sliders must be set up before
// this runs.
void CC_Sliders::Event_Open()
{
    // Every value label sits on one plain black box instead of a bevel.
    QImage black(ParS[0]->LabP.size(), QImage::Format_ARGB32);
    black.fill(Qt::black);
    for (int index = 0; index < Sliders; ++index) {
        ParameterANY& s = *ParS[std::size_t(index)];
        s.LabP = black;
        // ParS_ValueChanged sends this number but finds the store's column through
        // sliderController, so the two must agree.
        s.CCNumber = sliderController(index);
        s.SetMinMax(0, 127);
    }
    CanH->setPixmap(sliderStrip(CanH->size(), 10, QColor::fromRgb(0x68C6E1), [](QPainter& g) {
        for (const SliderFootage& footage : SliderFootages)
            g.drawText(footage.left, 10, QLatin1String(footage.text));
    }));
    CanH1->setPixmap(sliderStrip(CanH1->size(), 11, QColor::fromRgb(0xE9E9E9), [](QPainter& g) {
        for (int index = 0; index < Sliders; ++index)
            g.drawText(22 + 50 * index, 42, QString(QChar(u'A' + index)));
    }));
}

// The sliders get the given channel, but SetSliders reads the store at M_Channel. Callers
// therefore set M_Channel first and pass that same value.
void CC_Sliders::bindSliders(int channel)
{
    for (ParameterANY* s : ParS)
        s->Channel = channel;
    SetSliders();
}

void CC_Sliders::SetSliders()
{
    // A channel out of range reads the nearest row: 20 reads row 15 and -1 reads row 0.
    const auto& stored = NQ4_MIDI_Module::CC_DATA[std::size_t(std::clamp(M_Channel, 0, 15))];
    for (int index = 0; index < Sliders; ++index)
        ParS[std::size_t(index)]->SetValue(stored[std::size_t(sliderController(index))]);
}

void CC_Sliders::ParS_ValueChanged(int index, int value)
{
    ParameterANY& s = *ParS[std::size_t(index)];
    s.SetValue(value);
    // The clamp keeps both the store's row and the status byte in range: channel 2 gives 0xB2 and
    // channel 15 gives 0xBF, the last control change status.
    const int channel = std::clamp(s.Channel, 0, 15);
    NQ4_MIDI_Module::CC_DATA[std::size_t(channel)][std::size_t(sliderController(index))] = value;
    MIDI_Module::Send_CC(0xB0 + channel, s.CCNumber, value);
}

// The pop-up gets the label's position in screen coordinates. A negative answer keeps M_Channel
// and the label's text. Returning false lets the press go on to the label through eventFilter.
bool CC_Sliders::MIDIbox_MouseDown()
{
    const QPoint at = mapToGlobal(MIDIbox->pos());
    const int chosen = Key_Piano_Module::Popchannel(at.x(), at.y());
    if (chosen >= 0) {
        M_Channel = chosen;
        MIDIbox->setText(Key_Piano_Module::ChannelName(M_Channel));
    }
    // A dismissed pop-up still binds the sliders to the window's channel.
    bindSliders(M_Channel);
    return false;
}

void CC_Sliders::TimCC_Action()
{
    // SetPending has already put the new value in mValue, so each slider is handed its own value
    // to show.
    for (ParameterANY* s : ParS)
        s->SetValue(s->mValue);
}

void CC_Sliders::Event_Activate()
{
    // Clamped before use, so the label, the sliders and the store's row agree on one channel.
    M_Channel = std::clamp(Declaration_Module::CUR_CHANNEL, 0, 15);
    MIDIbox->setText(Key_Piano_Module::ChannelName(M_Channel));
    // Only the first activation binds the sliders. Later ones change M_Channel and the label, and
    // the sliders keep their channel until the label is pressed.
    if (!NoDump) {
        bindSliders(M_Channel);
        NoDump = true;
    }
    setFocus();
}

bool CC_Sliders::Event_KeyDown(const QString& key) { return Win_Manage_Module::PanelKey_Down(this, key); }

bool CC_Sliders::event(QEvent* event)
{
    // The base class still gets the event afterwards, so its own handling of activation is kept.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

bool CC_Sliders::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MIDIbox && event->type() == QEvent::MouseButtonPress)
        return MIDIbox_MouseDown();
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void CC_Sliders::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(Win_Manage_Module::KeyText(*event)))
        event->accept();
    else
        event->ignore();
}
