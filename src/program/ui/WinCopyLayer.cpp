#include "program/ui/WinCopyLayer.h"

#include "app/Declaration_Module.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DumpReq_Module.h"
#include "device/Sent_Module.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/LayerIntClass.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "program/PrgCOMMView.h"
#include "program/ui/LayerSumCon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int ProgramKind = 138;
constexpr int AllProgramCount = 2048;

// The tops of the 16 rows of layer buttons: 22 pixels apart, with two more
// after every fourth row.
constexpr std::array<int, 16> RowTops = {51, 73, 95, 117, 141, 163, 185, 207, 231, 253, 275, 297, 321, 343, 365, 387};

// Return or Enter, and Escape, as Declaration_Module::Select_Key codes them.
constexpr int ReturnKey = 100;
constexpr int EscapeKey = 999;

const ObjProgramClass* storedProgram(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Program.find(number) : nullptr;
}

Button_Class* pushButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, int fontSize)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->FontSize = fontSize;
    button->setCaption(caption);
    return button;
}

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
    PRGGrid->setGeometry(8, 73, 310, 360);
    PRGGrid->RowHeight = 20;
    PRGGrid->HeadHeight = 24;
    PRGGrid->TextSize = 12;
    PRGGrid->DisplayType = 2;
    PRGGrid->setFocusPolicy(Qt::StrongFocus);
    PRGGrid->ColorHead = QColor(0xE0, 0xDA, 0xBE);
    PRGGrid->ColorHeadFore = QColor(0xE2, 0xE2, 0xE2);
    PRGGrid->Initialize(40, 160, 100, 3);
    PRGGrid->SetCustomColors(1, false);
    PRGGrid->GetCaption = [this](int number, int column) { return caption(number, column); };
    connect(PRGGrid, &QvsGridControl::ValueChanged, this, [this](int number, int) { GridAction(number); });

    ButF = pushButton(this, "ButF", QStringLiteral("Found"), {8, 47, 60, 18}, 10);
    ButF->setFocusPolicy(Qt::NoFocus);
    connect(ButF, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ButF, 92); });
    connect(ButF, &Button_Class::Click, this, &WinCopyLayer::ButF_Click);

    LYRW = new ButtonLayerClass(this);
    LYRW->setObjectName(QStringLiteral("LYRW"));
    LYRW->setGeometry(-70, 7, 770, 34);
    LYRW->setEnabled(false);
    LYRW->hide();

    for (int i = 0; i < LayerCopy::LayerButtons; ++i) {
        auto* button = new LayButtonClass(this);
        button->setObjectName(QStringLiteral("ButL%1").arg(i));
        const int row = i % int(RowTops.size());
        button->setGeometry(i < int(RowTops.size()) ? 326 : 498, RowTops[std::size_t(row)], 160, 20);
        button->FontSize = 11;
        button->TextColor = Qt::white;
        button->NotCentered = true;
        button->RC = 11;
        button->GC = 24;
        button->BC = 38;
        button->setFocusPolicy(Qt::StrongFocus);
        button->setCaption(QStringLiteral("Layer"));
        button->hide();
        connect(button, &LayButtonClass::Click, this, [this, i] { ButL_Click(i); });
        ButL[std::size_t(i)] = button;
    }

    ExitC1 = pushButton(this, "ExitC1", QStringLiteral("Cancel"), {523, 415, 52, 18}, 11);
    connect(ExitC1, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC1, 91); });
    connect(ExitC1, &Button_Class::Click, this, &WinCopyLayer::ExitC1_Click);
    ExitC = pushButton(this, "ExitC", QStringLiteral("OK"), {582, 415, 52, 18}, 11);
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
    ToC = channel;
    ToL = layer;
    if (mode == QLatin1String("P")) {
        setWindowTitle(QStringLiteral("Paste Layer From..."));
        getback = true;
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    } else if (mode == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Import Layer From..."));
        getback = false;
        LyrD.clear();
        ExitC1->hide();
    }
    show();
    raise();
    activateWindow();
    PRGGrid->setFocus();
    if (!filled_) {
        filled_ = true;
        GridShowType(GridMode);
    }
}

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
    if (mode->kind == LayerCopy::AllPrograms) {
        PRGGrid->ChangeMode(0, {}, AllProgramCount, mode->heading);
    } else {
        // The fill yields to the event loop; the dialog may close meanwhile.
        QPointer<WinCopyLayer> self(this);
        const bool sorted = mode->kind == LayerCopy::SortedList;
        if (!CommandModule::FillList_Object(ProgramKind, *PRGGrid, mode->heading, sorted) || !self)
            return;
    }
    ButF->setCaption(mode->button);
    GridMode = mode->next;
    ButF->PicUP();
}

void WinCopyLayer::GridAction(int number)
{
    if (number < 1)
        return;
    FromPN = number;
    for (LayButtonClass* button : ButL)
        if (button->mValue)
            button->SetValue(false);
    const ObjProgramClass* program = storedProgram(number);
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

void WinCopyLayer::ButL_Click(int index)
{
    if (FromPN == 0) {
        Dialogs::message(QStringLiteral("Select Program!"));
        return;
    }
    for (int j = 0; j < LayerCopy::LayerButtons; ++j) {
        LayButtonClass* button = ButL[std::size_t(j)];
        if (j == index)
            button->SetValue(true);
        else if (button->mValue)
            button->SetValue(false);
    }
    const ObjProgramClass* program = storedProgram(FromPN);
    if (!program || !program->OK())
        return;
    const QByteArray record = program->GET_Layer(index);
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
    summary.name = name;
    LayerSumCon::ShowSummary(*LYRW, summary);
    LYRW->show();
}

void WinCopyLayer::ExitC_Click() { close(); }

void WinCopyLayer::ExitC1_Click()
{
    if (getback && !LyrD.isEmpty())
        PasteMe(LyrD);
    close();
}

bool WinCopyLayer::Event_KeyDown(const QString& key)
{
    switch (Declaration_Module::Select_Key(key)) {
    case ReturnKey:
        return false;
    case EscapeKey:
        ExitC1_Click();
        return false;
    default:
        return Win_Manage_Module::Win_Key_Down([this] { close(); }, 0, 0, key);
    }
}

QString WinCopyLayer::caption(int number, int column) const
{
    const ObjProgramClass* program = storedProgram(number);
    switch (column) {
    case 0:
        return QString::number(number);
    case 1:
        return program ? program->DisplayName() : QString();
    case 2: {
        const int category = program ? program->CatM() : 0;
        const QStringList& names = Program_Banks_Module::CategoryPrg_M;
        return category >= 0 && category < names.size() ? names[category] : QString();
    }
    default:
        return QString();
    }
}

void WinCopyLayer::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const QString key = Win_Manage_Module::KeyText(*event);
    if (key.isEmpty())
        return;
    const int code = Declaration_Module::Select_Key(key);
    if (code == ReturnKey || code == EscapeKey)
        Event_KeyDown(key);
    else
        Win_Manage_Module::Win_Key_Down(this, 0, 0, *event);
}

void WinCopyLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x44, 0x47, 0x4D));
}
