/*
 * Loads one placed control from the surface into text fields and a table, then pushes each edit
 * back to it. Choosing a control, through ShowMe or the chooser, ends in TypePar_Change, which
 * fills the widgets and writes the result back once in full. After that the field handlers change
 * the control directly, while table handlers copy the rows out, adjust the copy, show it again and
 * write one row. PIndex ties all of this to a control and is checked against the surface at each
 * use. Code that fills widgets must raise gon or block signals, or its own changes would come back
 * as user edits.
 */
#include "template_kit/ui/TKitProp.h"

#include "app/MacModule.h"
#include "controls/ui/DrawingHelpers.h"
#include "template_kit/KitFileCommands.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKitCon.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The child widgets are placed at fixed pixel positions inside this area, with no layout to adapt
// them. The list ends at x 264 + 523 = 787 and the buttons run from 797 to 902, so a change of
// width means moving them by hand.
constexpr int KitPropDesignWidth = 914;
constexpr int KitPropDesignHeight = 137;
constexpr QRgb KitPropBackground = qRgb(128, 128, 128);
// The chooser's place: the grip strip runs along its width above it.
constexpr QRect KitPropChooser{13, 17, 171, 15};
// Gap between strip and chooser. The strip ends at 17 - 5 = 12, which is also the height of the
// hint label lying over it.
constexpr int KitGripBelowChooser = 5;
// Where the list's menus open, right of the list's left edge on its top edge.
constexpr int KitParameterMenuOffset = 100;
// Both offsets follow the column widths set in CreateControls: Parameter starts at 40 + 50 = 90,
// so 100 falls just inside it, and Layer spans 290 to 340, so 320 does too. Change them together
// with the widths.
constexpr int KitLayerMenuOffset = 320;

QFont KitPropFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

QLabel* KitPropLabel(QWidget* parent, const QString& text, QRect at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("stt"));
    label->setGeometry(at);
    label->setFont(KitPropFont(10));
    return label;
}

QLineEdit* KitPropField(QWidget* parent, const char* name, QRect at, int pixels)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(at);
    field->setFont(KitPropFont(pixels));
    return field;
}

QPushButton* KitPropButton(QWidget* parent, const char* name, const QString& text, QRect at)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    button->setFont(DrawingHelpers::PixelFont(10, false));
    return button;
}

QTableWidgetItem* KitCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    // A cell becomes editable only once it is clicked.
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

// Keeps a reference, so the surface must outlive the panel. No control is loaded here: the fields
// stay blank until ShowMe runs, although PIndex 0 already points at the first member.
TKitProp::TKitProp(TKitCon& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    resize(KitPropDesignWidth, KitPropDesignHeight);
    // Without tracking, move events arrive only while a button is held, and the open hand would
    // not appear on hovering over the grip strip.
    setMouseTracking(true);
    CreateControls();
}

void TKitProp::CreateControls()
{
    ListP = new QTableWidget(0, ColumnCount, this);
    ListP->setObjectName(QStringLiteral("ListP"));
    ListP->setGeometry(264, 5, 523, 122);
    ListP->setFont(KitPropFont(12));
    ListP->setShowGrid(true);
    ListP->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListP->setSelectionMode(QAbstractItemView::NoSelection);
    ListP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListP->verticalHeader()->hide();
    // Rows as high as their text, so that the list shows five or six.
    ListP->verticalHeader()->setDefaultSectionSize(18);
    // The order must match the Column enum, which the code uses to address cells.
    ListP->setHorizontalHeaderLabels(
        {"No.", "Index", "Parameter", "Layer", "Min", "Max", "Active"});
    QHeaderView* headings = ListP->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    // A heading press sorts nothing.
    headings->setSectionsClickable(false);
    // The widths add up to 490 of the list's 523 pixels, which leaves room for the vertical scroll
    // bar.
    const int widths[ColumnCount] = {40, 50, 200, 50, 40, 60, 50};
    for (int c = 0; c < ColumnCount; ++c)
        ListP->setColumnWidth(c, widths[c]);
    connect(ListP, &QTableWidget::cellClicked, this, [this](int row, int column) {
        QTableWidgetItem* cell = ListP->item(row, column);
        // The handler must run first, and cell may be used only if it returned false. Choosing in
        // the parameter menu can remove the row, which deletes the cell; the handler then returns
        // true and the short circuit keeps the dangling pointer from being read.
        if (!ListP_CellClick(row, column) && cell && (cell->flags() & Qt::ItemIsEditable))
            ListP->editItem(cell);
    });
    connect(ListP, &QTableWidget::cellChanged, this, &TKitProp::ListP_CellTextChange);

    stt[0] = KitPropLabel(this, QStringLiteral("Caption:"), {13, 43, 45, 15});
    stt[1] = KitPropLabel(this, QStringLiteral("Min:"), {13, 91, 29, 18});
    stt[2] = KitPropLabel(this, QStringLiteral("Max:"), {13, 108, 29, 18});
    CaptionT = KitPropField(this, "CaptionT", {54, 40, 104, 18}, 10);
    MinT = KitPropField(this, "MinT", {54, 89, 43, 18}, 11);
    MaxT = KitPropField(this, "MaxT", {54, 109, 43, 18}, 11);
    stt[3] = KitPropLabel(this, QStringLiteral("Type:"), {13, 66, 37, 15});
    TypeT = new QComboBox(this);
    TypeT->setObjectName(QStringLiteral("TypeT"));
    TypeT->setGeometry(54, 63, 104, 18);
    TypeT->setFont(KitPropFont(10));
    // The entry's index is the control's kind.
    TypeT->addItems({"0 Panel Cnt", "1 LED", "2 Slider H", "3 Knob", "4 Slider V", "5 Box Cnt"});
    LeftT = KitPropField(this, "LeftT", {130, 89, 40, 18}, 11);
    TopT = KitPropField(this, "TopT", {130, 109, 40, 18}, 11);
    WidthT = KitPropField(this, "WidthT", {215, 89, 40, 18}, 11);
    HeightT = KitPropField(this, "HeightT", {215, 109, 40, 18}, 11);
    stt[7] = KitPropLabel(this, QStringLiteral("Left:"), {105, 91, 30, 15});
    stt[4] = KitPropLabel(this, QStringLiteral("Top:"), {105, 108, 29, 18});
    stt[6] = KitPropLabel(this, QStringLiteral("Width:"), {176, 93, 30, 15});
    stt[5] = KitPropLabel(this, QStringLiteral("Height:"), {176, 109, 38, 15});
    TypePar = new QComboBox(this);
    TypePar->setObjectName(QStringLiteral("TypePar"));
    TypePar->setGeometry(KitPropChooser);
    TypePar->setFont(KitPropFont(10));
    Stat = KitPropLabel(this, QStringLiteral("Use Alt+Shift to move controls with mouse"), {6, 0, 255, 12});
    Stat->setObjectName(QStringLiteral("Stat"));
    // The hint lies over the grip strip: presses and hovering go through it.
    Stat->setAttribute(Qt::WA_TransparentForMouseEvents);
    PushAdd = KitPropButton(this, "PushAdd", QStringLiteral("<- Add Parameter"), {797, 9, 105, 22});
    PushA = KitPropButton(this, "PushA", QStringLiteral("Add Control"), {797, 66, 105, 22});
    PushO = KitPropButton(this, "PushO", QStringLiteral("Hide"), {797, 104, 105, 22});

    // Connected after TypeT has its entries: the first entry added to an empty combo box becomes
    // current and would call TypeT_Change. textChanged also fires when code calls setText, which
    // is why the handlers test gon.
    connect(CaptionT, &QLineEdit::textChanged, this, &TKitProp::CaptionT_TextChange);
    connect(MinT, &QLineEdit::textChanged, this, &TKitProp::MinT_TextChange);
    connect(MaxT, &QLineEdit::textChanged, this, &TKitProp::MaxT_TextChange);
    connect(LeftT, &QLineEdit::textChanged, this, &TKitProp::LeftT_TextChange);
    connect(TopT, &QLineEdit::textChanged, this, &TKitProp::TopT_TextChange);
    connect(WidthT, &QLineEdit::textChanged, this, &TKitProp::WidthT_TextChange);
    connect(HeightT, &QLineEdit::textChanged, this, &TKitProp::HeightT_TextChange);
    connect(TypeT, &QComboBox::currentIndexChanged, this, &TKitProp::TypeT_Change);
    connect(TypePar, &QComboBox::currentIndexChanged, this, &TKitProp::TypePar_Change);
    connect(PushAdd, &QPushButton::clicked, this, &TKitProp::PushAdd_Action);
    connect(PushA, &QPushButton::clicked, this, &TKitProp::PushA_Action);
    connect(PushO, &QPushButton::clicked, this, &TKitProp::PushO_Action);
}

// Looks the control up anew at each call, so a PIndex left over from a longer list gives nullptr
// and not a bad access: with 3 members, 2 is the last index that finds one. Callers must test the
// result.
ParameterKIT* TKitProp::shown() const
{
    const auto& members = surface_.ParK();
    return PIndex >= 0 && PIndex < int(members.size()) ? members[std::size_t(PIndex)] : nullptr;
}

// --- Showing a control ----------------------------------------------------------

void TKitProp::ShowMe(int n)
{
    // On an empty surface the upper limit is -1, so no number passes and the panel keeps what it
    // showed.
    if (n < 0 || n > surface_.CntCount() - 1)
        return;
    PIndex = n;
    {
        // Rebuilding the chooser is no choice of the user's.
        const QSignalBlocker quiet(TypePar);
        TypePar->clear();
        for (int i = 0; i < surface_.CntCount(); ++i)
            TypePar->addItem(QStringLiteral("Control No. ") + QString::number(i + 1));
        TypePar->setCurrentIndex(n);
    }
    // Called directly because the blocked chooser has announced nothing. This also reloads the
    // fields when n is the control already shown.
    TypePar_Change(n);
}

void TKitProp::TypePar_Change(int entry)
{
    // A combo box reports -1 when it has no current entry.
    if (entry < 0)
        return;
    PIndex = entry;
    const ParameterKIT* kit = shown();
    if (!kit)
        return;
    // Must be set before the first field changes. Otherwise selecting the kind below would run
    // TypeT_Change, and merely showing a control would reset its place. The early returns come
    // before this line, so the flag cannot stay set.
    gon = true;
    const KitPanelFields fields = KitParamRows::FieldsOf(kit->Placed());
    CaptionT->setText(fields.Caption);
    MinT->setText(fields.Min);
    MaxT->setText(fields.Max);
    LeftT->setText(fields.Left);
    TopT->setText(fields.Top);
    WidthT->setText(fields.Width);
    HeightT->setText(fields.Height);
    {
        const QSignalBlocker quiet(ListP);
        ListP->setRowCount(0);
    }
    // A kind outside the list clears the selection instead of showing a wrong name; Fields then
    // reports Type as -1.
    TypeT->setCurrentIndex(fields.Type >= 0 && fields.Type < TypeT->count() ? fields.Type : -1);
    for (const KitParamRow& row : fields.rows)
        appendRow(row);
    // What the panel shows is what the control holds from here on: a range
    // never set becomes 0 to 100.
    SetParControl();
    gon = false;
}

KitPanelFields TKitProp::Fields() const
{
    KitPanelFields fields;
    fields.Caption = CaptionT->text();
    fields.Min = MinT->text();
    fields.Max = MaxT->text();
    fields.Left = LeftT->text();
    fields.Top = TopT->text();
    fields.Width = WidthT->text();
    fields.Height = HeightT->text();
    fields.Type = TypeT->currentIndex();
    fields.rows = Rows();
    return fields;
}

// Returns a copy, so changes to it reach the list only through showRow or appendRow. A missing
// cell reads as empty text, or as inactive in the last column.
std::vector<KitParamRow> TKitProp::Rows() const
{
    std::vector<KitParamRow> rows;
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* cell = ListP->item(r, c);
        return cell ? cell->text() : QString();
    };
    for (int r = 0; r < ListP->rowCount(); ++r) {
        const QTableWidgetItem* active = ListP->item(r, ColActive);
        rows.push_back({text(r, ColNo), text(r, ColIndex), text(r, ColParameter), text(r, ColLayer), text(r, ColMin),
                        text(r, ColMax), active && active->checkState() == Qt::Checked});
    }
    return rows;
}

// Creates the seven cells before calling showRow, which uses them without a null check. Signals
// are blocked because each setItem would otherwise report a change and write a half-filled row
// into the control.
void TKitProp::appendRow(const KitParamRow& row)
{
    const QSignalBlocker quiet(ListP);
    const int r = ListP->rowCount();
    ListP->insertRow(r);
    for (int c = ColNo; c < ColActive; ++c)
        ListP->setItem(r, c, KitCell(QString()));
    auto* check = KitCell(QString());
    // The box can be ticked but its cell takes no typing.
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    ListP->setItem(r, ColActive, check);
    showRow(r, row);
}

void TKitProp::showRow(int r, const KitParamRow& row)
{
    // This silences the table widget's own signals, not those of its model, so the view still
    // repaints the new texts.
    const QSignalBlocker quiet(ListP);
    // Same order as the columns from ColNo to ColMax; the loop pairs them by position.
    const QString texts[] = {row.No, row.Index, row.Parameter, row.Layer, row.Min, row.Max};
    for (int c = ColNo; c < ColActive; ++c)
        ListP->item(r, c)->setText(texts[c]);
    ListP->item(r, ColActive)->setCheckState(row.Active ? Qt::Checked : Qt::Unchecked);
}

void TKitProp::SetParControl()
{
    ParameterKIT* kit = shown();
    if (!kit)
        return;
    // The settings are written first because the geometry below is read back from them, and Init
    // and Repaint then work on the updated control.
    KitParamRows::SetParControl(kit->Settings, Fields());
    const KitControl& settings = kit->Settings;
    kit->setGeometry(settings.Left, settings.Top, settings.Width, settings.Height);
    kit->Init();
    kit->Repaint();
}

void TKitProp::SetParArray(int r)
{
    if (ParameterKIT* kit = shown())
        KitParamRows::SetParArray(kit->Settings, Rows(), r);
}

// --- Field edits ------------------------------------------------------------------

void TKitProp::CaptionT_TextChange()
{
    ParameterKIT* kit = shown();
    if (gon || !kit)
        return;
    // The text is converted to Latin-1, so characters outside that set do not survive in the
    // control's caption.
    kit->Settings.Caption = CaptionT->text().toLatin1();
    kit->Repaint();
}

// write is a plain function pointer, so the lambdas passed in cannot capture anything and get all
// they need from the control. It runs at each keystroke: typing 120 into Left moves the control to
// 1, then 12, then 120.
void TKitProp::applyNumber(const QLineEdit* field, void (*write)(ParameterKIT&, int))
{
    ParameterKIT* kit = shown();
    if (gon || !kit)
        return;
    write(*kit, MacModule::LeadingNumber(field->text()));
    kit->Repaint();
}

void TKitProp::MinT_TextChange()
{
    // The other bound comes from the control, not from its field, so an edit changes one bound at
    // a time. The position and size handlers do the same with their partner value.
    applyNumber(MinT, [](ParameterKIT& kit, int n) { kit.SetMinMax(n, kit.Max()); });
}

void TKitProp::MaxT_TextChange()
{
    applyNumber(MaxT, [](ParameterKIT& kit, int n) { kit.SetMinMax(kit.Min(), n); });
}

void TKitProp::LeftT_TextChange()
{
    applyNumber(LeftT, [](ParameterKIT& kit, int n) { kit.move(n, kit.y()); });
}

void TKitProp::TopT_TextChange()
{
    applyNumber(TopT, [](ParameterKIT& kit, int n) { kit.move(kit.x(), n); });
}

void TKitProp::WidthT_TextChange()
{
    applyNumber(WidthT, [](ParameterKIT& kit, int n) { kit.resize(n, kit.height()); });
}

void TKitProp::HeightT_TextChange()
{
    applyNumber(HeightT, [](ParameterKIT& kit, int n) { kit.resize(kit.width(), n); });
}

void TKitProp::TypeT_Change(int entry)
{
    ParameterKIT* kit = shown();
    if (gon || !kit)
        return;
    kit->Settings.CntType = entry;
    // A new kind starts on its grid cell at the full cell size; the fields
    // keep the old place until the control is shown again.
    surface_.SetControl(PIndex);
    kit->Init();
    kit->Repaint();
}

// --- The parameter list -------------------------------------------------------------

bool TKitProp::ListP_CellClick(int row, int column)
{
    ParameterKIT* kit = shown();
    if (!kit || row < 0 || row >= ListP->rowCount())
        return true;
    switch (column) {
    case ColIndex:
    case ColMin:
    case ColMax: {
        QTableWidgetItem* cell = ListP->item(row, column);
        // The flag stays on the cell once set. Returning false then lets the click handler in
        // CreateControls open the editor.
        cell->setFlags(cell->flags() | Qt::ItemIsEditable);
        SetParArray(row);
        return false;
    }
    case ColParameter: {
        const QPoint at = ListP->mapToGlobal(QPoint(KitParameterMenuOffset, 0));
        const int chosen = KitParamRows::PopLayParInx(at.x(), at.y());
        if (chosen == KitParamRows::NothingChosen)
            return true;
        // Copied after the menu has closed. ApplyChoice works on the settings and this copy; true
        // means the row is to go from the list, false that its new texts are to be shown.
        std::vector<KitParamRow> rows = Rows();
        if (KitParamRows::ApplyChoice(kit->Settings, rows, row, chosen)) {
            const QSignalBlocker quiet(ListP);
            ListP->removeRow(row);
            return true;
        }
        showRow(row, rows[std::size_t(row)]);
        return false;
    }
    case ColLayer: {
        const QPoint at = ListP->mapToGlobal(QPoint(KitLayerMenuOffset, 0));
        const int k = KitPopMenu(KitParamRows::LayerEntries(), at.x(), at.y());
        if (k >= 0) {
            std::vector<KitParamRow> rows = Rows();
            // Menu positions count from 0 and layers from 1, so the first entry writes "1". A
            // negative k means no choice and leaves the row as it was.
            rows[std::size_t(row)].Layer = QString::number(k + 1);
            showRow(row, rows[std::size_t(row)]);
            SetParArray(row);
        }
        return false;
    }
    // Reached for ColNo and ColActive. Neither is ever made editable, so returning false opens no
    // editor.
    default:
        // The check box has changed already: the click writes its new state.
        SetParArray(row);
        return false;
    }
}

void TKitProp::ListP_CellTextChange(int row, int column)
{
    if (gon || row < 0 || row >= ListP->rowCount())
        return;
    // A typed index is worked through TypedIndex and shown before the write below, because
    // SetParArray reads the list again and would otherwise store the raw text. showRow blocks
    // signals, so this does not call itself.
    if (column == ColIndex) {
        std::vector<KitParamRow> rows = Rows();
        KitParamRows::TypedIndex(rows[std::size_t(row)]);
        showRow(row, rows[std::size_t(row)]);
    }
    SetParArray(row);
}

// --- Buttons ------------------------------------------------------------------------

void TKitProp::PushAdd_Action()
{
    std::vector<KitParamRow> rows = Rows();
    KitParamRows::AddParam(rows);
    appendRow(rows.back());
}

void TKitProp::PushA_Action() { surface_.AddControl(true); }

void TKitProp::PushO_Action()
{
    // Hidden first, so that receivers of the signal already find the panel invisible.
    hide();
    emit Hidden();
}

// --- Dragging the panel ---------------------------------------------------------------

bool TKitProp::InGripStrip(int x, int y)
{
    // With the present chooser this means x below 171 and y below 12: (170, 11) is inside, (171,
    // 5) and (20, 12) are not.
    return x < KitPropChooser.width() && y < KitPropChooser.top() - KitGripBelowChooser;
}

void TKitProp::Event_MouseMove(int x, int y)
{
    if (InGripStrip(x, y))
        setCursor(drag_ON ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else if (!drag_ON)
        unsetCursor();
}

bool TKitProp::Event_MouseDown(int x, int y)
{
    if (!InGripStrip(x, y))
        return false;
    setCursor(Qt::ClosedHandCursor);
    // Mixes the pointer's place in the panel with the panel's place in its parent, so that the
    // release needs one subtraction. With the panel at 100 and a press at 20, cur_X is -80; a
    // release at 70 gives 70 + 80 = 150, the old place plus the 50 travelled. This holds only
    // while the panel stays still during the drag, since pointer coordinates are relative to it.
    cur_X = x - this->x();
    cur_Y = y - this->y();
    drag_ON = true;
    return true;
}

void TKitProp::Event_MouseUp(int x, int y)
{
    // The panel lands where the pointer was let go; it does not follow the
    // pointer on the way.
    if (drag_ON) {
        move(x - cur_X, y - cur_Y);
        // The pointer is over the grip strip again, where it took hold.
        setCursor(Qt::OpenHandCursor);
    }
    drag_ON = false;
}

void TKitProp::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // An ignored press passes on to the parent widget, so clicks outside the strip are not
    // swallowed by the panel.
    if (Event_MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void TKitProp::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseMove(at.x(), at.y());
}

void TKitProp::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void TKitProp::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(KitPropBackground));
}
