/*
 * Lets the user pick a stored program and one of its layers, and pastes that layer into the target
 * at the click. ShowMe sets the target and the mode, GridAction sets the source program, and
 * ButL_Click reads the source record, shows its summary and hands it to PasteMe. Since pasting
 * takes effect at once, undoing rests on LyrD, which must be saved before the first paste and
 * belongs to one target only.
 */
#include "program/ui/WinCopyLayer.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/CopyWindowParts.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DumpReq_Module.h"
#include "device/Sent_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "program/PrgCOMMView.h"
#include "program/ui/LayerSumCon.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int ProgramKind = 138;
constexpr int AllProgramCount = 2048;

// The tops of the 16 rows of layer buttons: 22 pixels apart, with two more
// after every fourth row.
constexpr std::array<int, 16> RowTops = {51, 73, 95, 117, 141, 163, 185, 207, 231, 253, 275, 297, 321, 343, 365, 387};

} // namespace

WinCopyLayer::WinCopyLayer()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WinCopyLayer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(670, 439);

    PRGGrid = new QvsGridControl(this);
    PRGGrid->setObjectName(QStringLiteral("PRGGrid"));
    CopyWindowParts::SetUpList(*PRGGrid, {8, 73, 310, 360}, 160, 3, 1);
    PRGGrid->ColorHead = QColor(0xE0, 0xDA, 0xBE);
    PRGGrid->GetCaption = [this](int number, int column) { return caption(number, column); };
    // Only the program number of the changed cell counts, so each column of a row picks the same
    // program.
    connect(PRGGrid, &QvsGridControl::ValueChanged, this, [this](int number, int) { GridAction(number); });

    ButF = CopyWindowParts::PushButton(this, "ButF", QStringLiteral("Found"), {8, 47, 60, 18}, 10);
    ButF->setFocusPolicy(Qt::NoFocus);
    connect(ButF, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ButF, 92); });
    connect(ButF, &Button_Class::Click, this, &WinCopyLayer::ButF_Click);

    LYRW = new ButtonLayerClass(this);
    LYRW->setObjectName(QStringLiteral("LYRW"));
    LYRW->setGeometry(-70, 7, 770, 34);
    // The strip is for display only: disabled, it takes no clicks, and it stays hidden until
    // showLayer has a summary to put in it.
    LYRW->setEnabled(false);
    LYRW->hide();

    for (int i = 0; i < LayerCopy::LayerButtons; ++i) {
        // The buttons fill the left column first and then the right. Button 17, for example, gives
        // row 1, so it sits at top 73 in the column at x 498.
        const int row = i % int(RowTops.size());
        LayButtonClass* button = CopyWindowParts::PartButton(
            this, QStringLiteral("ButL%1").arg(i), {i < int(RowTops.size()) ? 326 : 498, RowTops[std::size_t(row)], 160, 20});
        button->setCaption(QStringLiteral("Layer"));
        connect(button, &LayButtonClass::Click, this, [this, i] { ButL_Click(i); });
        ButL[std::size_t(i)] = button;
    }

    ExitC1 = CopyWindowParts::PushButton(this, "ExitC1", QStringLiteral("Cancel"), {523, 415, 52, 18}, 11);
    connect(ExitC1, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC1, 91); });
    connect(ExitC1, &Button_Class::Click, this, &WinCopyLayer::ExitC1_Click);
    ExitC = CopyWindowParts::PushButton(this, "ExitC", QStringLiteral("OK"), {582, 415, 52, 18}, 11);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &WinCopyLayer::ExitC_Click);

    bindOpenFlag(Declaration_Module::WinCopyLayer_Win);
}

WinCopyLayer::~WinCopyLayer() = default;

void WinCopyLayer::ShowMe(const QString& mode, int channel, int layer)
{
    // The record kept for Cancel belongs to the target it was taken from.
    if (channel != ToC || layer != ToL)
        LyrD.clear();
    // Set only after the comparison above, which needs the previous target. Opening the dialog
    // again for the same target in paste mode keeps LyrD, so Cancel still reaches back to the
    // state before the first paste.
    ToC = channel;
    ToL = layer;
    if (mode == QLatin1String("P")) {
        setWindowTitle(QStringLiteral("Paste Layer From..."));
        getback = true;
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    } else if (mode == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Import Layer From..."));
        getback = false;
        // With getback false, ButL_Click does not fill LyrD again, so ExitC1_Click finds nothing
        // to send back even when Escape leads there.
        LyrD.clear();
        ExitC1->hide();
    }
    show();
    raise();
    activateWindow();
    PRGGrid->setFocus();
    // Runs on the first ShowMe of a window. Later calls leave the list, its mode and the chosen
    // source program as they are.
    if (!filled_) {
        filled_ = true;
        GridShowType(GridMode);
    }
}

// Serves both directions: ButL_Click passes the source layer's record, ExitC1_Click the saved
// LyrD. The record goes to whatever ToC and ToL name at the time of the call.
void WinCopyLayer::PasteMe(const QByteArray& record)
{
    // An empty text would make the send take the target's own record.
    if (!record.isEmpty())
        Sent_Module::Send_Edit_Layer(ToC, ToL, record, 1);
}

void WinCopyLayer::GridShowType(int kind)
{
    const std::optional<LayerCopy::ListMode> mode = LayerCopy::ListModeFor(kind);
    if (!mode)
        return;
    // GridMode holds the list that the next press of ButF asks for, not the one on view. It moves
    // on only when ShowView returns true; otherwise the next press tries the same list again.
    if (CopyWindowParts::ShowView(*PRGGrid, *ButF, *mode, ProgramKind, AllProgramCount))
        GridMode = mode->next;
}

void WinCopyLayer::GridAction(int number)
{
    // Program numbers count from 1; FromPN uses 0 for "no program chosen yet".
    if (number < 1)
        return;
    FromPN = number;
    CopyWindowParts::PressOnly(ButL, -1);
    // A number with no stored program offers 0 layers, which hides all the buttons. With 3 layers
    // offered, buttons 0 to 2 are shown and the rest hidden, including those left over from the
    // previous program.
    const ObjProgramClass* program = Declaration_Module::StoredProgram(number);
    const int offered = program ? LayerCopy::OfferedLayers(*program) : 0;
    for (int j = 0; j < LayerCopy::LayerButtons; ++j) {
        LayButtonClass* button = ButL[std::size_t(j)];
        if (j < offered) {
            button->setCaption(LayerCopy::LayerCaption(j, program->Name_Layer(j)));
            button->PicUp();
            button->show();
        } else {
            button->hide();
        }
    }
}

// Each click replaces the last paste. After layer 2 and then layer 5, the target holds layer 5,
// while LyrD was filled at the first click only, because at the second it was no longer empty;
// Cancel therefore undoes both.
void WinCopyLayer::ButL_Click(int index)
{
    if (FromPN == 0) {
        Dialogs::message(QStringLiteral("Select Program!"));
        return;
    }
    CopyWindowParts::PressOnly(ButL, index);
    // Looked up again by number, because the class keeps only FromPN and no pointer to the
    // program.
    const ObjProgramClass* program = Declaration_Module::StoredProgram(FromPN);
    if (!program || !program->OK())
        return;
    const QByteArray record = program->GET_Layer(index);
    // Leaves before LyrD is touched, so a click that pastes nothing saves nothing for Cancel
    // either.
    if (record.isEmpty())
        return;
    // Taken before the strip expands the new record, which rewrites the
    // target layer's block rows that the target's record is made from.
    if (getback && LyrD.isEmpty())
        LyrD = LayerCopy::TargetRecord(ToC, ToL);
    showLayer(record, program->Name_Layer(index));
    PasteMe(record);
}

void WinCopyLayer::showLayer(const QByteArray& record, const QByteArray& name)
{
    // Expanded under the target's index: the paste gives that layer this
    // record right after, while the source's index may be another layer of
    // the program being edited.
    LayerIntClass layer;
    layer.SETLayer(ToC, ToL, record);
    PrgCOMMView::LayerSummary summary = PrgCOMMView::SummaryOfLayer(layer);
    // Replaces the summary's own name with the one the source program gives for this layer.
    summary.name = name;
    LayerSumCon::ShowSummary(*LYRW, summary);
    LYRW->show();
}

// There is nothing left to apply, as the layer clicks have already pasted. The window is deleted
// on close, and LyrD goes with it.
void WinCopyLayer::ExitC_Click() { close(); }

void WinCopyLayer::ExitC1_Click()
{
    // The record goes back before close(). An empty LyrD means that no paste has been made into
    // this target, so there is nothing to restore.
    if (getback && !LyrD.isEmpty())
        PasteMe(LyrD);
    close();
}

bool WinCopyLayer::Event_KeyDown(const QString& key)
{
    return CopyWindowParts::KeyDown(key, [this] { ExitC1_Click(); }, [this] { close(); });
}

QString WinCopyLayer::caption(int number, int column) const
{
    const ObjProgramClass* program = Declaration_Module::StoredProgram(number);
    switch (column) {
    case 0:
        return QString::number(number);
    case 1:
        return program ? program->DisplayName() : QString();
    case 2: {
        const int category = program ? program->CatM() : 0;
        const QStringList& names = Program_Banks_Module::CategoryPrg_M;
        // A category number outside the list gives an empty cell instead of an index out of range.
        return category >= 0 && category < names.size() ? names[category] : QString();
    }
    default:
        return QString();
    }
}

void WinCopyLayer::keyPressEvent(QKeyEvent* event)
{
    CopyWindowParts::KeyPress(this, event, [this](const QString& key) { return Event_KeyDown(key); });
}

void WinCopyLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x44, 0x47, 0x4D));
}
