/*
 * Moves the levels of a program's layers together with one control. ShowSelf loads the reference
 * levels into ParLM and asks the keyboard for the program; levels that come in later reach
 * UpdateControls through the bound view. A turn goes from ParLM_ValueChanged into ParLM and comes
 * back through ParLM_GroupChanged, which stores one value per layer. Reads and stores go by
 * channel_, set in ShowSelf, and the layer array is updated only while it is open and channel_ is
 * still the current channel.
 */
#include "program/ui/LRMAKE.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterLAYM.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC_SM.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"
#include "program/ui/LRARR.h"

#include <QKeyEvent>

#include <algorithm>

LRMAKE::LRMAKE()
{
    setObjectName(QStringLiteral("LRMAKE"));
    setWindowTitle(QStringLiteral("Untitled"));
    // Closing destroys the window, so a pointer to it must not be kept across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(561, 505);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x19, 0x1A, 0x1C));
    setPalette(look);
    setAutoFillBackground(true);
    GEN_StrLayer_Module::LoadKLYRLabels();

    // The order follows the Button enum, because ButC_Click receives the position in this list as
    // its index.
    const std::pair<int, const char*> buttons[] = {{4, "Receive"}, {65, "Write"}, {144, "Keymaps"}, {205, "Control"}};
    for (int index = 0; index < int(ButC.size()); ++index) {
        auto* b = new Button_Class(this);
        b->setGeometry(buttons[index].first, 4, 58, 18);
        b->FontSize = 10;
        b->TextColor = QColor(0xFF, 0xFF, 0xFF);
        b->RC = 15;
        b->GC = 30;
        b->BC = 50;
        b->setFocusPolicy(Qt::NoFocus);
        b->setCaption(QString::fromLatin1(buttons[index].second));
        connect(b, &Button_Class::Click, this, [this, index] { ButC_Click(index); });
        ButC[std::size_t(index)] = b;
    }
    ButC[ReceiveButton]->setToolTip(QStringLiteral("Receive all layers data"));

    ParLM = new ParameterLAYM(this);
    ParLM->setGeometry(4, 26, 132, 78);
    ParLM->ParamType = LayMixBinding::Level;
    ParLM->Index = 0;
    ParLM->Domain = 0;
    ParLM->SliderColor = QColor(0x14, 0x14, 0x16);
    ParLM->setFocusPolicy(Qt::StrongFocus);
    ParLM->SetParLayControl();
    ParLM->SetMinMax(GEN_StrLayer_Module::LR_Min[LayMixBinding::Level],
                     GEN_StrLayer_Module::LR_Max[LayMixBinding::Level]);
    ParLM->Init();
    // Connected after the setup above, so a signal raised while the control gets its range and
    // start value reaches no handler.
    connect(ParLM, &ParameterLAY::ValueChanged, this, &LRMAKE::ParLM_ValueChanged);
    connect(ParLM, &ParameterLAYM::GroupChanged, this, &LRMAKE::ParLM_GroupChanged);

    bindOpenFlag(Declaration_Module::LRMake_Win);
    GroupLevelView::Hooks hooks;
    hooks.UpdateControls = [this](int channel, int layer) {
        // A layer of another program says nothing about this reference.
        if (channel == channel_)
            UpdateControls(layer);
    };
    bindView(GroupLevelView::Slot, std::move(hooks));
}

// A missing program or a layer outside it reads as level 0, so callers need no test of their own
// but cannot tell it from a stored 0.
int LRMAKE::levelOf(int layer) const
{
    const NQ4ProgClass* p = Program_Banks_Module::EditedProgram(channel_);
    if (!p || layer < 0 || layer >= int(p->LAY_X.size()))
        return 0;
    return p->LAY_X[std::size_t(layer)].DAT_L[LayMixBinding::Level];
}

void LRMAKE::ShowSelf(int lastLayer)
{
    ParLM->SetValue(0);
    CCount = lastLayer;
    // Set before the loop and ReceiveData, since levelOf and the request both go by channel_.
    channel_ = Declaration_Module::CUR_CHANNEL;
    // Clears the levels of the program shown before, which would otherwise stay in the entries
    // past the last layer.
    ParLM->lmValue.fill(0);
    // lastLayer is an index, not a count: 3 loads the four layers 0 to 3, and -1 loads none.
    for (int i = 0; i <= std::min(CCount, ParameterLAYM::GroupLayers); ++i)
        ParLM->lmValue[std::size_t(i)] = levelOf(i);
    ParLM->SetGroups();
    ReceiveData();
    show();
    raise();
    activateWindow();
}

void LRMAKE::ReceiveData()
{
    // As the layers arrive the program's layer display brings each level in.
    M_REC_SM::instance().ShowMe(QStringLiteral("LMix"), RecKind::WholeProgram, channel_);
}

void LRMAKE::UpdateControls(int layer)
{
    if (layer < 0 || layer > ParameterLAYM::GroupLayers)
        return;
    const int level = levelOf(layer);
    ParLM->lmValue[std::size_t(layer)] = level;
    ParLM->SetGroups();
    // The array shows the current channel's program, so a level from another channel must not
    // reach its rows. Without an array nothing is created here.
    if (LRARR* array = LRARR::existing(); array && Declaration_Module::LRARR_Win == 1 &&
                                          channel_ == Declaration_Module::CUR_CHANNEL)
        array->ShowRowValue(layer, LayMixBinding::Level, level);
}

void LRMAKE::ButC_Click(int index)
{
    switch (index) {
    case ReceiveButton:
        ReceiveData();
        break;
    case WriteButton:
        Win_Manage_Module::Write_Program();
        break;
    case KeymapsButton:
    case ControlButton: {
        // The page is chosen first, so the array opens on it.
        LRARR& array = LRARR::instance();
        array.setPage(index == KeymapsButton ? LRARR::KeyMapPage : LRARR::ControlsPage);
        array.ShowMe(CCount, index == KeymapsButton ? ParLM->ParamType : LayMixBinding::Level);
        break;
    }
    default:
        break;
    }
}

void LRMAKE::ParLM_ValueChanged(int value)
{
    ParLM->SetValue(value);
    // Nothing is stored in this handler; the new levels come back through GroupChanged as one list
    // for the whole group.
    ParLM->GroupChange();
}

void LRMAKE::ParLM_GroupChanged(const QList<int>& values)
{
    const int p = ParLM->ParamType;
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel_);
    if (!program || p < 0 || p > GEN_StrLayer_Module::CatalogueLast)
        return;
    // Both the layer count and the list limit the loops: with CCount 7 and five values, last is 4,
    // and an empty list gives -1, so neither loop runs.
    const int last = std::min(CCount, int(values.size()) - 1);
    // Every layer is set, also one whose level does not change, so the
    // keyboard ends with the whole group as the window shows it.
    for (int i = 0; i <= last; ++i)
        if (LayMixBinding::StoresEdit(p, program->GlobalsON))
            New_ProgramModule::QVSLAY[std::size_t(p)].PutValue(channel_, i, values[i]);
    LRARR* array = LRARR::existing();
    if (!array || Declaration_Module::LRARR_Win <= 0 || channel_ != Declaration_Module::CUR_CHANNEL)
        return;
    for (int i = 0; i <= last; ++i)
        array->ShowRowValue(i, p, values[i]);
}

bool LRMAKE::event(QEvent* event)
{
    // Focus goes to the window itself on activation, so its own keyPressEvent gets the keys.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QWidget>::event(event);
}

void LRMAKE::keyPressEvent(QKeyEvent* event)
{
    auto close = [this] { this->close(); };
    const bool handled = Win_Manage_Module::Win_Key_Down(close, 0, 0, Win_Manage_Module::KeyText(*event),
                                                         event->modifiers().testFlag(Qt::ControlModifier));
    event->setAccepted(handled);
}
