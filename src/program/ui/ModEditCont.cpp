#include "program/ui/ModEditCont.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"

#include <QLabel>

namespace {

// Design places in the pane; the controls lie on the card and move with it.
const QRect CardDesign(164, 42, 618, 454);
constexpr int kCloseFromRight = 76;

QRect onCard(int left, int top, int width, int height)
{
    return QRect(left - CardDesign.left(), top - CardDesign.top(), width, height);
}

// The number of layers of the program edited on the current channel.
int layerCount()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel >= 16 || !Program_Banks_Module::NQ4EDIT[std::size_t(channel)])
        return 0;
    return Program_Banks_Module::NQ4EDIT[std::size_t(channel)]->ProgramLayerNo;
}

} // namespace

const QList<int>& ModEditCont::Sources()
{
    // Enable, Alt Control, the ASR triggers, the LFO rates, Cross Fade, Delay
    // Control, the envelope controls, the function inputs, Layer FX send,
    // then each DSP block's first source, second source and depth control.
    static const QList<int> ids{17,  9,   86,  91,  98,  103, 83,  14,  136, 137, 138, 139, 112,
                                116, 113, 117, 114, 118, 115, 119, 282, 212, 222, 404, 504, 604,
                                704, 217, 227, 409, 509, 609, 709, 214, 224, 406, 506, 606, 706};
    return ids;
}

ModEditCont::ModEditCont(QWidget* parent) : DimmedCardPane(parent, CardDesign)
{
    setObjectName(QStringLiteral("ModEdit"));
    StaticText1 = makeLabel(BarCan4, QStringLiteral("Modulation Sources:"), onCard(194, 50, 0, 0).topLeft());
    ExitOK = makeButton(BarCan4, QStringLiteral("Add"), onCard(707, 456, 52, 18));
    ExitOK->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitOK->FontSize = 11;
    connect(ExitOK, &Button_Class::Click, this, &ModEditCont::ExecuteMe);

    ModGrid = makeGrid(BarCan4, onCard(183, 73, 244, 400), 24, 200, 0, 2);
    ModGrid->setObjectName(QStringLiteral("ModGrid"));
    ModGrid->GetCaption = [this](int row, int column) { return ModGrid_GetCaption(row, column); };
    connect(ModGrid, &QvsGridControl::ValueChanged, this, &ModEditCont::ModGrid_ValueChanged);
    // A contextual click on the left list does nothing of its own.

    ParGrid = makeGrid(BarCan4, onCard(519, 73, 240, 320), 60, 160, 0, 2);
    ParGrid->setObjectName(QStringLiteral("ParGrid"));
    ParGrid->setVisible(false);
    ParGrid->GetCaption = [this](int row, int column) { return ParGrid_GetCaption(row, column); };
    connect(ParGrid, &QvsGridControl::ValueChanged, this, &ModEditCont::ParGrid_ValueChanged);

    StaticText2 = makeLabel(BarCan4, QStringLiteral("Current Assignment:"), onCard(519, 50, 0, 0).topLeft());

    AvailMods = Sources();
    ModGrid->setRows(int(AvailMods.size()));
}

void ModEditCont::ShowMe(const QString& text, int, int, int width, int height, int dim)
{
    AmtDim = dim;
    TypeX = text;
    ExitOK->move(BarCan4->width() - kCloseFromRight, ExitOK->y());
    ExitOK->setCaption(QStringLiteral("Close"));
    placeOver(width, height);
    showNow();
    // The left list takes the keys, so Return and Enter reach the pane.
    ModGrid->setFocus(Qt::OtherFocusReason);
}

void ModEditCont::ExecuteMe() { HideMe(); }

void ModEditCont::DisplayMods(int id)
{
    ModType = id;
    fitRows(*ParGrid, layerCount());
}

QString ModEditCont::ModGrid_GetCaption(int row, int column) const
{
    if (row < 1 || row > AvailMods.size())
        return QString();
    switch (column) {
    case 0: return QString::number(row);
    case 1: return QStringLiteral("  ") + ModToVP_module::GetModDescriprion(AvailMods[row - 1]);
    default: return QString();
    }
}

QString ModEditCont::ParGrid_GetCaption(int row, int column) const
{
    if (row < 1)
        return QString();
    switch (column) {
    case 0: return QStringLiteral("Layer ") + QString::number(row);
    case 1:
        return QStringLiteral("  ")
               + ModToVP_module::Get_ModAssignedValue(ModType, Declaration_Module::CUR_CHANNEL, row - 1);
    default: return QString();
    }
}

void ModEditCont::ModGrid_ValueChanged(int row, int)
{
    // A contextual click selects the row in the grid but chooses nothing.
    if (ModGrid->ContextualClick)
        return;
    if (row >= 1 && row <= AvailMods.size())
        DisplayMods(AvailMods[row - 1]);
}

void ModEditCont::ParGrid_ValueChanged(int row, int)
{
    if (ParGrid->Rows < 1 || row < 1)
        return;
    ModToVP_module::ChangeModValue(ModType, Declaration_Module::CUR_CHANNEL, row - 1, 0, 0);
    ParGrid->PaintMe();
}
