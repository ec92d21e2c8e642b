/*
 * Offers the controllers that the current channel's info table lacks and reports the chosen one
 * with its description. ShowMe empties the pane when it opens from hidden, places it and lets
 * InitializeMe rebuild AvailCont. Both grids draw through caption callbacks that read AvailCont,
 * ParamNo and LayerNo directly. Choosing a row on the left runs DisplayPar, which refills the
 * right grid; ExecuteMe checks the input, emits AddVP and hides the pane.
 */
#include "program/ui/VPaddCont.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/QvsGridControl.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "platform/Dialogs.h"
#include "program/ModToVP_module.h"
#include "program/VP_Module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kFirstController = 1;
constexpr int kLastController = 126;
constexpr int kButtonTop = 420;
constexpr int kCancelFromRight = 140;
constexpr int kAddFromRight = 76;

int currentChannel() { return Declaration_Module::CUR_CHANNEL; }

// Guards the per-channel arrays, which are indexed with 0 to 15.
bool validChannel(int channel) { return channel >= 0 && channel < 16; }

// The last layer index of the program edited on the current channel.
int lastLayer()
{
    const int channel = currentChannel();
    // With no valid channel or no edited program the result is -1, the same as for a program of 0
    // layers; a program of 4 layers gives 3.
    if (!validChannel(channel) || !Program_Banks_Module::NQ4EDIT[std::size_t(channel)])
        return -1;
    return Program_Banks_Module::NQ4EDIT[std::size_t(channel)]->ProgramLayerNo - 1;
}

} // namespace

VPaddCont::VPaddCont(QWidget* parent) : DimmedCardPane(parent, QRect(0, 42, 618, 454))
{
    setObjectName(QStringLiteral("VPaddCont"));
    StaticText1 = makeLabel(BarCan4, QStringLiteral("Available Controllers"), QPoint(19, 8));

    CntGrid = makeGrid(BarCan4, QRect(19, 38, 280, 400), 40, 160, 70, 3);
    CntGrid->setObjectName(QStringLiteral("CntGrid"));
    CntGrid->GetCaption = [this](int row, int column) { return CntGrid_GetCaption(row, column); };
    connect(CntGrid, &QvsGridControl::ValueChanged, this, [this](int row, int) {
        // Grid rows count from 1 and the list from 0, so row 3 shows the uses of AvailCont[2]. Row
        // 0 and rows past the list are passed over.
        if (row >= 1 && row <= AvailCont.size())
            DisplayPar(AvailCont[row - 1]);
    });

    ParGrid = makeGrid(BarCan4, QRect(322, 38, 280, 320), 30, 170, 70, 3);
    ParGrid->setObjectName(QStringLiteral("ParGrid"));
    ParGrid->setVisible(false);
    ParGrid->GetCaption = [this](int row, int column) { return ParGrid_GetCaption(row, column); };

    StaticText2 = makeLabel(BarCan4, QStringLiteral("New Parameter Description:"), QPoint(322, 370));

    EditF = new QLineEdit(BarCan4);
    EditF->setObjectName(QStringLiteral("EditF"));
    EditF->setGeometry(323, 391, 279, 22);
    EditF->setFont(DrawingHelpers::PixelFont(14, false));
    EditF->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; border: 1px solid gray; }"));

    ExitCancel = makeButton(BarCan4, QStringLiteral("Cancel"), QRect(478, kButtonTop, 52, 20));
    ExitOK = makeButton(BarCan4, QStringLiteral("Add"), QRect(542, kButtonTop, 52, 20));
    connect(ExitOK, &Button_Class::Click, this, &VPaddCont::ExecuteMe);
    connect(ExitCancel, &Button_Class::Click, this, &VPaddCont::HideMe);
}

void VPaddCont::ShowMe(const QString&, int, int, int width, int height)
{
    // Opened anew, the pane starts empty: a description left from the last
    // entry would be joined to the next one typed, and a row left chosen
    // would stand for another controller once the list is rebuilt. Shown
    // again over a resized host, it keeps what is being typed.
    if (isHidden()) {
        EditF->clear();
        // Row 0 stands for no choice: ExecuteMe's test for a row below 1 then reports the missing
        // controller.
        CntGrid->SetValue(0, false);
        ParamNo.clear();
        LayerNo.clear();
        ParGrid->setVisible(false);
    }
    // The buttons keep their distance from the card's right edge. On a card 618 wide they land at
    // 618 - 140 = 478 and 618 - 76 = 542, the places the constructor gave them.
    ExitCancel->move(BarCan4->width() - kCancelFromRight, kButtonTop);
    ExitOK->move(BarCan4->width() - kAddFromRight, kButtonTop);
    ExitOK->setCaption(QStringLiteral("Add"));
    ExitCancel->setCaption(QStringLiteral("Cancel"));
    placeOver(width, height);
    // Runs on a repeated show too, so the list can change under a row that is still chosen.
    InitializeMe();
    showNow();
    EditF->setFocus(Qt::OtherFocusReason);
}

void VPaddCont::InitializeMe()
{
    // Without a valid channel the list stays empty and the grid gets 0 rows.
    AvailCont.clear();
    const int channel = currentChannel();
    if (validChannel(channel)) {
        const VPTClass& table = VP_Module::INFOVP[std::size_t(channel)];
        // The ascending scan keeps AvailCont sorted. If the table describes 1, 2 and 7, the list
        // begins 3, 4, 5, 6, 8, and row 5 stands for controller 8.
        for (int n = kFirstController; n <= kLastController; ++n)
            if (table.NotAlreadyExist_Cntr_IP(n))
                AvailCont.append(n);
    }
    CntGrid->setRows(int(AvailCont.size()));
}

void VPaddCont::DisplayPar(int controller)
{
    // Emptied first, so that no use of the controller chosen before can remain in the pair of
    // lists.
    ParamNo.clear();
    LayerNo.clear();
    ModToVP_module::isAssigned(controller, currentChannel(), lastLayer(), ParamNo, LayerNo);
    fitRows(*ParGrid, int(ParamNo.size()));
}

void VPaddCont::ExecuteMe()
{
    // Both checks return with the pane still open, so the entries made so far are kept.
    if (EditF->text().isEmpty()) {
        Dialogs::message(QStringLiteral("Enter Parameter Description."));
        return;
    }
    // The chosen row may lie past a list rebuilt shorter since it was chosen:
    // such a row chooses nothing.
    const int row = CntGrid->GetValue();
    if (row < 1 || row > AvailCont.size()) {
        Dialogs::message(QStringLiteral("Select Valid Parameter."));
        return;
    }
    // A receiver of AddVP may delete the pane during the emit. The guarded pointer is null then,
    // and HideMe is not called on a destroyed object.
    const QPointer<VPaddCont> alive(this);
    emit AddVP(EditF->text(), AvailCont[row - 1]);
    if (alive)
        HideMe();
}

QString VPaddCont::CntGrid_GetCaption(int row, int column) const
{
    if (row < 1 || row > AvailCont.size())
        return QString();
    const int controller = AvailCont[row - 1];
    switch (column) {
    case 0: return QString::number(row);
    case 1: return QStringLiteral("  ") + ModToVP_module::GetMIDIContr(controller);
    // The uses are counted afresh for each caption, into local lists: ParamNo and LayerNo belong
    // to the chosen controller and must not change while the left grid draws.
    case 2: {
        QList<int> ids;
        QList<int> layers;
        ModToVP_module::isAssigned(controller, currentChannel(), lastLayer(), ids, layers);
        return ids.isEmpty() ? QStringLiteral("---") : QStringLiteral(" ") + QString::number(ids.size());
    }
    default: return QString();
    }
}

QString VPaddCont::ParGrid_GetCaption(int row, int column) const
{
    if (row < 1 || row > ParamNo.size())
        return QString();
    switch (column) {
    case 0: return QString::number(row);
    case 1: return QStringLiteral("  ") + ModToVP_module::GetModDescriprion(ParamNo[row - 1]);
    // Layers are stored from 0 and shown from 1, so a stored 0 reads "Layer 1".
    case 2: return QStringLiteral(" Layer ") + QString::number(LayerNo[row - 1] + 1);
    default: return QString();
    }
}
