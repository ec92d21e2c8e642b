#include "main/ui/BankCont.h"

#include "app/Declaration_Module.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "main/BankContView.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/KMAIN_Module_Grids.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/ZoneArrayContView.h"

#include <QPainter>

namespace {

constexpr int MultiGridScheme = 2;
constexpr int ProgramGridScheme = 0;

LCDClass* makeDisplay(QWidget* parent, const QString& name, int catType)
{
    auto* lcd = new LCDClass(parent);
    lcd->setObjectName(name);
    lcd->style = 1;
    lcd->Cat_Type = catType;
    lcd->setGeometry(BankCont::GridLeft, 12, 370, 130);
    lcd->Add_Label(14, 12, 340, 24, false, 18, true, QColor(230, 232, 236));
    lcd->Add_Label(172, 50, 190, 18, false, 12, false, QColor(170, 200, 220));
    return lcd;
}

} // namespace

BankCont::BankCont(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BankCnt"));
    setAutoFillBackground(false);

    LCD_prg = makeDisplay(this, QStringLiteral("LCD_prg"), 0);
    LCD_mlt = makeDisplay(this, QStringLiteral("LCD_mlt"), 1);

    PRGGrid = new QvsGridControl(this);
    PRGGrid->setObjectName(QStringLiteral("PRGGrid"));
    PRGGrid->setGeometry(GridLeft, GridTop, 340, 364);
    PRGGrid->Initialize(40, 160, 130, 3);
    PRGGrid->SetCustomColors(ProgramGridScheme, false);
    PRGGrid->GetCaption = &BankCont::ProgramCaption;
    // Until the list views come, the grid lists every program number.
    PRGGrid->ChangeMode(0, {0}, LastBankNumber, QStringLiteral("Channel: 1"));

    SpGrid = new QvsGridControl(this);
    SpGrid->setObjectName(QStringLiteral("SpGrid"));
    SpGrid->setGeometry(GridLeft, GridTop, 40 + 170 + 18, 364);
    SpGrid->Initialize(40, 170, 0, 2);
    SpGrid->SetCustomColors(MultiGridScheme, false);
    SpGrid->GetCaption = &BankCont::MultiCaption;
    SpGrid->ChangeMode(0, {0}, LastBankNumber, QStringLiteral("Multi"));

    ZoneArr = new ZoneArrayContView(this);
    ZoneArr->move(OffScreen, ZoneTop);

    BankContView::SetProgramCaptions = [this](const QStringList& captions, int mainCategory, int subCategory) {
        LCD_prg->SetCaptions(captions, mainCategory, subCategory);
    };
    ObjProgramClass::RepaintGrid = [this] { PRGGrid->PaintMe(); };
    ObjMultiClass::RepaintGrid = [this] { SpGrid->PaintMe(); };

    resize(1202, 528);
    Arrange_Me(0);
}

BankCont::~BankCont()
{
    // The hooks must not outlive the controls they reach.
    BankContView::SetProgramCaptions = nullptr;
    ObjProgramClass::RepaintGrid = nullptr;
    ObjMultiClass::RepaintGrid = nullptr;
}

void BankCont::Arrange_Me(int mode)
{
    mode_ = mode;
    const bool programs = mode == 0;
    LCD_prg->setVisible(programs);
    PRGGrid->setVisible(programs);
    LCD_mlt->setVisible(!programs);
    SpGrid->setVisible(!programs);
    ZoneArr->move(programs ? OffScreen : ZoneLeft, ZoneTop);
    ZoneArr->setVisible(!programs);
}

void BankCont::ResizeMe()
{
    KMAIN_Module::ResizeGrids_mlt(*this);
    KMAIN_Module::ResizeGrids_prg(*this);
}

void BankCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void BankCont::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(3, 4, 5));
}

QString BankCont::ProgramCaption(int number, int column)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    if (column == 0)
        return QString::number(number);
    if (!store || number < 0 || std::size_t(number) >= store->Program.size())
        return {};
    const ObjProgramClass& program = store->Program[std::size_t(number)];
    if (column == 1)
        return program.DisplayName();
    if (column == 2 && program.OK())
        return Program_Banks_Module::CategoryPrg_M.value(program.CatM());
    return {};
}

QString BankCont::MultiCaption(int number, int column)
{
    if (number > LastBankNumber)
        return {};
    if (column == 0)
        return QString::number(number);
    const auto& store = Declaration_Module::NQ4OBJ;
    if (column != 1 || !store || number < 0 || std::size_t(number) >= store->Multi.size())
        return {};
    return store->Multi[std::size_t(number)].DisplayName();
}
