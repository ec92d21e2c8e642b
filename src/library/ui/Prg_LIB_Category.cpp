// The category panel of the librarian: the 21 category rows with their
// counts, the pointer at the category shown, the move-to-category arrow, what
// a drag dropped on a category does, and the buttons around the panel.
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "device/ui/M_REC_SM.h"
#include "library/Lib_Prg_Module.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>

namespace {

constexpr QRgb NameAtRest = 0xE2E2E2;
constexpr QRgb NameLit = 0xFFFFFF;

// An arrow on a clear ground (white is the transparent colour of the
// pictures): a shaft and a head pointing right, or left when mirrored. The
// pointer of the category shown is the head alone.
QPixmap drawArrow(QSize size, QSize arrow, QColor colour, bool pointsLeft, bool headOnly)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((size.width() - arrow.width()) / 2.0, (size.height() - arrow.height()) / 2.0);
    if (pointsLeft) {
        p.translate(arrow.width(), 0);
        p.scale(-1, 1);
    }
    const qreal w = arrow.width(), h = arrow.height();
    const qreal head = headOnly ? w : std::min(w / 2, h);
    QPolygonF shape;
    if (headOnly) {
        shape << QPointF(0, 0) << QPointF(w, h / 2) << QPointF(0, h);
    } else {
        const qreal shaft = h / 3;
        shape << QPointF(0, (h - shaft) / 2) << QPointF(w - head, (h - shaft) / 2) << QPointF(w - head, 0)
              << QPointF(w, h / 2) << QPointF(w - head, h) << QPointF(w - head, (h + shaft) / 2)
              << QPointF(0, (h + shaft) / 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
    return picture;
}

// Kept for the life of the process, never destroyed after the application
// that a picture needs has gone.
const QPixmap& keep(QPixmap picture) { return *new QPixmap(std::move(picture)); }

} // namespace

const QPixmap& Prg_LIB::Arrowright_Lib()
{
    static const QPixmap& picture = keep(drawArrow({12, 11}, {7, 9}, QColor(0xE2, 0xE2, 0xE2), false, true));
    return picture;
}

const QPixmap& Prg_LIB::ArrowRedLeft()
{
    static const QPixmap& picture = keep(drawArrow({26, 12}, {22, 10}, QColor(0xE0, 0x30, 0x30), true, false));
    return picture;
}

const QPixmap& Prg_LIB::Arrowright()
{
    static const QPixmap& picture = keep(drawArrow({30, 30}, {26, 22}, QColor(0xD0, 0xD0, 0xD0), false, false));
    return picture;
}

const QPixmap& Prg_LIB::Arrowleft()
{
    static const QPixmap& picture = keep(drawArrow({30, 30}, {26, 22}, QColor(0xD0, 0xD0, 0xD0), true, false));
    return picture;
}

QString Prg_LIB::CountCaption(int count)
{
    return count > 0 ? QLatin1Char('(') + QString::number(count) + QLatin1Char(')') : QStringLiteral("-");
}

void Prg_LIB::setNameColour(int index, QRgb colour)
{
    CatN[index]->setStyleSheet(QStringLiteral("color: #%1;").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
}

void Prg_LIB::setCategoryLook(int index, bool shown)
{
    QLabel& label = *CatN[index];
    QFont font = label.font();
    font.setBold(shown);
    int size = shown ? 13 : 12;
    font.setPixelSize(size);
    // A name too long for its label in this font ("STRINGS / PADS" in bold)
    // is set a little smaller rather than cut off.
    while (size > 9 && QFontMetrics(font).horizontalAdvance(label.text()) > label.contentsRect().width())
        font.setPixelSize(--size);
    label.setFont(font);
}

// ---- hover and drag colours ----

void Prg_LIB::CatN_MouseEnter(int index)
{
    // Not while the rename panel covers the window.
    if (!RenameCon->isVisible())
        setNameColour(index, NameLit);
}

void Prg_LIB::CatN_MouseExit(int index)
{
    if (!RenameCon->isVisible())
        setNameColour(index, NameAtRest);
}

bool Prg_LIB::CatN_DragEnter(int index)
{
    setNameColour(index, NameLit);
    // Not refused: the drag may be dropped here.
    return false;
}

void Prg_LIB::CatN_DragExit(int index) { setNameColour(index, NameAtRest); }

// ---- presses ----

bool Prg_LIB::CatN_MouseDown(int index)
{
    Libra_DisplayCat(index);
    return true;
}

bool Prg_LIB::CatNu_MouseDown(int index)
{
    MoveToCatBut->move(MoveToCatBut->x(), CatNu[index]->y());
    Cur_MoveTo = index;
    return true;
}

void Prg_LIB::CatN_DropObject(int index, const QMimeData& item)
{
    // Each kind asks the grid it came from whether anything was selected
    // there: a bank drop reaches a category also while the category shown
    // is empty, as in a new library.
    const QString kind = DragKind(item);
    if (kind == QLatin1String(BankKind)) {
        if (PRGGrid->getRows() > 0 && PRGGrid->Row >= 0)
            Move_BankToCat(index);
    } else if (kind == QLatin1String(LibraryKind)) {
        if (LIBGrid->getRows() > 0)
            Move_LibToCat(index);
    }
}

void Prg_LIB::CatNu_DropObject(int index, const QMimeData& item) { CatN_DropObject(index, item); }

// ---- pictures and buttons ----

void Prg_LIB::MoveToCatBut_OpenMe()
{
    MoveToCatBut->Image = ArrowRedLeft();
    MoveToCatBut->HasPicture = true;
}

void Prg_LIB::MoveToLibBut_OpenMe()
{
    MoveToLibBut->Image = Arrowright();
    MoveToLibBut->HasPicture = true;
}

void Prg_LIB::MoveToBankBut_OpenMe()
{
    MoveToBankBut->Image = Arrowleft();
    MoveToBankBut->HasPicture = true;
}

void Prg_LIB::CatArr_Open() { CatArr->setPixmap(Arrowright_Lib()); }

void Prg_LIB::MoveToCatBut_Click() { Move_LibToCat(Cur_MoveTo); }

void Prg_LIB::MoveToLibBut_Click() { Move_BankToLib(); }

void Prg_LIB::MoveToBankBut_Click() { Move_LibToBank(); }

void Prg_LIB::AddCur_Click() { Libra_AddCurrent(); }

void Prg_LIB::Libbut_Click(int index)
{
    // The store draws the window again after each of them.
    switch (index) {
    case 0:
        Lib_Prg_Module::Libra_NewLibrary();
        break;
    case 1:
        Lib_Prg_Module::F_Load_Library_As();
        break;
    case 2:
        Lib_Prg_Module::F_Save_Library_As(QString());
        break;
    default:
        break;
    }
}

// ---- showing the library ----

void Prg_LIB::Libra_DisplayCat(int category)
{
    const int shown = Lib_Prg_Module::LibraryCategory(category);
    const bool sameList = shown == Lib_Prg_Module::Cur_LPrgCat;
    Lib_Prg_Module::Cur_LPrgCat = shown;
    for (int i = 0; i < Categories; ++i)
        setCategoryLook(i, i == shown);
    CatArr->move(CatArr->x(), CatN[shown]->y() + 4);
    const int count = Lib_Prg_Module::LIB_PRG_SIZE(shown);
    CatNu[shown]->setText(CountCaption(count));
    // Another category starts at its top, and so does a list that became
    // shorter than where it was scrolled to; the same list keeps its place.
    if (!sameList || LIBGrid->IndexTop >= count) {
        LIBGrid->ChangeMode(0, {}, count, CatN[shown]->text());
        return;
    }
    LIBGrid->setRow(-1);
    LIBGrid->Rows = count;
    LIBGrid->Heading = CatN[shown]->text();
    LIBGrid->PaintMe();
}

void Prg_LIB::Libra_DispNumsInCat()
{
    for (int i = 0; i < Categories; ++i)
        CatNu[i]->setText(CountCaption(Lib_Prg_Module::LIB_PRG_SIZE(i)));
}

void Prg_LIB::Libra_ShowAdded(int category)
{
    if (category == Lib_Prg_Module::Cur_LPrgCat)
        Libra_DisplayCat(category);
    else if (category >= 0 && category < Categories)
        CatNu[category]->setText(CountCaption(Lib_Prg_Module::LIB_PRG_SIZE(category)));
}

void Prg_LIB::Libra_ClearCat(int category)
{
    const int cleared = Lib_Prg_Module::LibraryCategory(category);
    const bool held = !Lib_Prg_Module::LIB_PRG[cleared].isEmpty();
    Lib_Prg_Module::LIB_PRG[cleared].clear();
    CatNu[cleared]->setText(CountCaption(0));
    Libra_DisplayCat(cleared);
    // Only a change makes the library the one written at quit: after New
    // library, clearing an empty category keeps the saved library.
    if (held)
        Lib_Prg_Module::LIB_PRG_On = true;
}

bool Prg_LIB::Libra_CheckYes() { return Lib_Prg_Module::Libra_CheckYes(); }

void Prg_LIB::Libra_AddCurrent()
{
    // The receive window fetches the program edited on the current channel
    // and adds it under its own category once it is whole; the store then
    // draws this panel again. The library becomes the working one only with
    // that add: a fetch the user abandons, after New library, must not
    // leave an empty library to be written over the saved one at quit.
    M_REC_SM::instance().ShowMe(QStringLiteral("AddLib"), 205, Declaration_Module::CUR_CHANNEL, 0, 0, 0, 0);
}

void Prg_LIB::Change_LibSelection(int row, bool send)
{
    if (row < 0 || LIBGrid->getRows() == 0)
        return;
    Cur_InLib = LIBGrid->GetValue() - 1;
    if (!send)
        return;
    // Auditioned in the current channel's edit buffer.
    if (const ObjProgramClass* program = libraryEntry(Cur_InLib); program && program->OK())
        program->Send_EDIT(Declaration_Module::CUR_CHANNEL);
}

// ---- moves between categories ----

void Prg_LIB::Move_LibToCat(int category)
{
    const int target = Lib_Prg_Module::LibraryCategory(category);
    const int from = Lib_Prg_Module::Cur_LPrgCat;
    if (target == from || LIBGrid->GetValue() < 1 || LIBGrid->getRows() == 0)
        return;
    for (int i = 0; i < LIBGrid->getRows(); ++i) {
        ObjProgramClass* program = LIBGrid->isSelected(i) ? libraryEntry(i) : nullptr;
        if (!program)
            continue;
        // Filed under its new category first, so that a copy already there
        // unchanged is not added twice.
        program->ReCatM(target);
        Lib_Prg_Module::AddPresetToLibLg(*program, target);
    }
    CatNu[target]->setText(CountCaption(Lib_Prg_Module::LIB_PRG_SIZE(target)));
    Delete_FromLib(from);
    Lib_Prg_Module::LIB_PRG_On = true;
}

void Prg_LIB::Move_BankToCat(int category)
{
    // The bank keeps its programs: the library gets copies under the category.
    const int before = Lib_Prg_Module::EntryCount();
    for (const ObjProgramClass* program : SelectedBankPrograms())
        Lib_Prg_Module::AddPresetToLibLg(*program, category);
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
    Lib_Prg_Module::MarkWorkingIfGrown(before);
}
