#include "program/ui/LAYR.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LEDClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "controls/ui/KeyZoneClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"

#include <QLabel>

namespace {
// Layer table entries of the key zone, and the layer key range (0 to 120).
constexpr int ZoneLow = 106;
constexpr int ZoneHigh = 107;
constexpr int LayerTopKey = 120;
} // namespace

LAYR::LAYR() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("LAYR"));
    setWindowTitle(QStringLiteral("Layer"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(660, 120);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 48));
    setPalette(palette);

    KeyZone = new KeyZoneClass(this, 1);
    KeyZone->setObjectName(QStringLiteral("KeyZone"));
    KeyZone->move(10, 40); // the control sizes itself for its ranges
    connect(KeyZone, &KeyZoneClass::ValueChangedL, this, [this](int row) { KeyZone_Dragged(row, ZoneLow); });
    connect(KeyZone, &KeyZoneClass::ValueChangedR, this, [this](int row) { KeyZone_Dragged(row, ZoneHigh); });

    ButK = new Button_Class(this);
    ButK->setObjectName(QStringLiteral("ButK"));
    ButK->setGeometry(10, 10, 52, 20);
    ButK->TextColor = QColor(255, 255, 255);
    ButK->FontSize = 11;
    ButK->RC = ButK->GC = ButK->BC = 35;
    ButK->setCaption(QStringLiteral("Key"));
    connect(ButK, &Button_Class::Click, this, &LAYR::ButK_Action);

    SwLayer = new JustCont(this);
    SwLayer->setObjectName(QStringLiteral("SwLayer"));
    SwLayer->CommandType = JustCont::Layers;
    SwLayer->CntType = JustCont::ValueBox;
    SwLayer->Align = 1;
    SwLayer->ValueLabWidth = 100;
    SwLayer->setGeometry(72, 10, 108, 20);
    connect(SwLayer, &JustCont::ValueChanged, this,
            [](int layer) { CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, layer, false); });
    // Solo and mute LEDs, each with its caption beside it.
    auto placeLed = [this](const QString& name, int kind, const QString& caption, int left) {
        auto* led = new LEDClass(this);
        led->setObjectName(name);
        led->Typex = kind;
        led->setGeometry(left, 15, 14, 10);
        auto* label = new QLabel(caption, this);
        label->setGeometry(left + 18, 10, 40, 20);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
        label->setPalette(palette);
        return led;
    };
    SoloL = placeLed(QStringLiteral("SoloL"), 4, QStringLiteral("Solo"), 172);
    MuteL = placeLed(QStringLiteral("MuteL"), 5, QStringLiteral("Mute"), 242);

    bindOpenFlag(Declaration_Module::LAYR_Win);
    // An edit of the current layer's zone made elsewhere (a menu, the layer
    // mixer) shows here too.
    bindView(LayerPageView::Slot, {.Par_SetValueL = [this](int id) {
                 if (id == ZoneLow || id == ZoneHigh)
                     ShowLayerZone();
             }});
    bindEditMenu(EditMenuCode::LayerEditor);
    ShowLayerZone();
}

void LAYR::showMe()
{
    LAYR& window = instance();
    window.ShowLayerZone();
    window.show();
    window.raise();
    window.activateWindow();
}

void LAYR::ShowLayerZone()
{
    using namespace Declaration_Module;
    auto& table = New_ProgramModule::QVSLAY;
    if (table.size() <= std::size_t(ZoneHigh)) {
        KeyZone->SetValueLR(0, LayerTopKey, 0);
        return;
    }
    KeyZone->SetValueLR(0, table[ZoneHigh].StoredValue(CUR_CHANNEL, CUR_LAYER, LayerTopKey),
                        table[ZoneLow].StoredValue(CUR_CHANNEL, CUR_LAYER, 0));
}

void LAYR::ButK_Action()
{
    using namespace Declaration_Module;
    NoteCatch::instance().ShowMe(QStringLiteral("Lzone"), CUR_CHANNEL, CUR_LAYER, KeyZone->ValueL[0],
                                 KeyZone->ValueR[0]);
}

void LAYR::KeyZone_Dragged(int row, int id)
{
    using namespace Declaration_Module;
    auto& table = New_ProgramModule::QVSLAY;
    if (table.size() <= std::size_t(ZoneHigh))
        return;
    table[id].PutValue(CUR_CHANNEL, CUR_LAYER, id == ZoneLow ? KeyZone->ValueL[row] : KeyZone->ValueR[row]);
    // An end the layer refuses (above its top key) springs back.
    ShowLayerZone();
}
