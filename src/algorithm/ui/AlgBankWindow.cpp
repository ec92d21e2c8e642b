/*
 * Changes the algorithm of one program layer from a modal window and looks up which program layers
 * use an algorithm. ShowMe removes a closed leftover, sets the layer and title and runs the
 * window; a pick in the grid goes through AlgGrid_ValueChanged to the layer parameter table and
 * then to DisplayUsage. C_Layer is the layer for writes, menus and requests, while the channel is
 * read afresh from Declaration_Module each time. The window may be destroyed during a parameter
 * write or a usage search, so both are followed by a QPointer check before members are touched.
 */
#include "algorithm/ui/AlgBankWindow.h"

#include "algorithm/AlgWindows.h"
#include "algorithm/ui/AlgGridClass.h"
#include "algorithm/ui/Alg_Menu_Module_Pop.h"
#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/PBarClass.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Property_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/ObjProgramClass.h"
#include "model/STCollection.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// The layer parameter of the layer's algorithm number ("Alg ID").
constexpr int AlgIdEntry = 300;

// Its address is what install receives as the key; the value 0 is not read here.
const int AlgBankToken = 0;

Button_Class* lookButton(QWidget* parent, const char* name, const QRect& place, const QString& caption, int code,
                         int size)
{
    Button_Class* button = ChooserParts::LookButton(parent, QLatin1String(name), place, caption, code);
    button->FontSize = size;
    return button;
}

} // namespace

AlgBankWindow::AlgBankWindow() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("AlgBank"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("AlgBankWindow { background: #191A1C; }"));
    setAutoFillBackground(true);
    // The same colour as #191A1C in the style sheet, so a change of background has to be made in
    // both places.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x19, 0x1A, 0x1C));
    setPalette(palette);
    bindOpenFlag(Declaration_Module::ALGBank_Win);
    // The callback looks up AlgGrid when it runs. The pointer is still null here and is set
    // further down in this constructor.
    bindView(AlgWindows::BankWindow, {[this] { AlgGrid->RePaint(); }});
    bindEditMenu(EditMenuCode::AlgorithmEditor);
    setWidth(NarrowWidth);

    ButA[0] = lookButton(this, "ButA_File", {11, 3, 52, 17}, QStringLiteral("File"), 95, 10);
    ButA[1] = lookButton(this, "ButA_MIDI", {208, 3, 95, 17}, QStringLiteral("MIDI"), 95, 10);
    // The index is captured by value, so each button keeps its own number after the loop ends.
    for (int member = 0; member < int(ButA.size()); ++member)
        connect(ButA[std::size_t(member)], &Button_Class::Click, this, [this, member] { ButA_Click(member); });
    ButF = lookButton(this, "ButF", {136, 3, 60, 18}, QStringLiteral("Found"), 92, 10);
    ButF->setFocusPolicy(Qt::NoFocus);

    AlgGrid = new AlgGridClass(this);
    AlgGrid->Setup(11, 25, 420, 0);
    connect(AlgGrid, &AlgGridClass::ValueChanged, this, &AlgBankWindow::AlgGrid_ValueChanged);

    ButU = lookButton(this, "ButU", {208, 25, 95, 18}, QStringLiteral("Usage"), 95, 10);
    connect(ButU, &Button_Class::Click, this, &AlgBankWindow::ButU_Click);
    ResetB = lookButton(this, "ResetB", {251, 55, 52, 18}, QStringLiteral("Refresh"), 95, 10);
    ResetB->hide();
    connect(ResetB, &Button_Class::Click, this, &AlgBankWindow::ResetB_Click);
    ExitC = lookButton(this, "ExitC", {251, 411, 52, 18}, QStringLiteral("OK"), 5, 11);
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    // The pane's parts start at x 336, to the right of the narrow width of 323. The caption and
    // the list are also hidden until ButU_Click shows them.
    StatCap = new QLabel(QStringLiteral("Alg usage in Program Layers:"), this);
    StatCap->setObjectName(QStringLiteral("StatCap"));
    StatCap->setGeometry(336, 3, 327, 20);
    // In pixels, as the window's other texts: the fixed layout holds whatever
    // the screen's resolution.
    QFont font = StatCap->font();
    font.setPixelSize(11);
    StatCap->setFont(font);
    StatCap->setStyleSheet(QStringLiteral("color: #EEEEEE; background: transparent;"));
    StatCap->hide();

    EditF = new QPlainTextEdit(this);
    EditF->setObjectName(QStringLiteral("EditF"));
    EditF->setGeometry(336, 24, 335, 405);
    EditF->setFrameShape(QFrame::NoFrame);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    font.setPixelSize(12);
    EditF->setFont(font);
    EditF->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #F5D20A; background: #323438; }"));
    EditF->hide();

    pbAR = PBarClass::UsageBar(this, QRect(336, 439, 335, 6));
}

void AlgBankWindow::Install()
{
    AlgBank::Chooser.Slot.install(&AlgBankToken,
                                  {[](const AlgBank::Request& request) { ShowMe(request.layer, request.title); }});
}

void AlgBankWindow::ShowMe(int layer, const QString& title)
{
    // A window that has closed but is not deleted yet is not used again:
    // each opening starts from the window's first state.
    if (AlgBankWindow* closed = existing(); closed && closed->closed_)
        delete closed;
    AlgBankWindow& window = instance();
    // Set before the window runs, because its activation already requests data for C_Layer.
    window.C_Layer = layer;
    window.setWindowTitle(title);
    window.runModal();
}

void AlgBankWindow::setWidth(int width) { setFixedSize(width, Height); }

void AlgBankWindow::ButA_Click(int member)
{
    const Button_Class* button = ButA[std::size_t(member)];
    // The button's lower left corner in screen coordinates: "File" at (11, 3) with height 17 opens
    // its menu at (11, 20) of the window.
    const QPoint at = mapToGlobal(QPoint(button->x(), button->y() + button->height()));
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (member == 0)
        Alg_Menu_Module::PopAlgFile(channel, C_Layer, at.x(), at.y());
    else
        Alg_Menu_Module::PopAlgMidi(channel, C_Layer, at.x(), at.y());
}

void AlgBankWindow::AlgGrid_ValueChanged(int n)
{
    cur_Obj = n;
    QPointer<AlgBankWindow> self(this);
    // The layer parameter stores the pick, sends it and asks the keyboard
    // for the stored algorithm, the layer and its algorithm again; a number
    // outside its range is not taken.
    auto& table = New_ProgramModule::QVSLAY;
    // Entry 300 exists only from a table size of 301 on. With a shorter table the pick is not
    // stored, but its users are still looked up.
    if (table.size() > std::size_t(AlgIdEntry))
        table[AlgIdEntry].PutValue(Declaration_Module::CUR_CHANNEL, C_Layer, n);
    if (self)
        DisplayUsage(n);
}

// Toggles the usage pane. Opening widens the window from 323 or 380 to 760 and searches; closing
// leaves it at 380, so the narrow width does not come back while this window lives.
void AlgBankWindow::ButU_Click()
{
    using namespace Declaration_Module;
    Usage = !Usage;
    if (Usage) {
        if (width() < UsageWidth)
            setWidth(UsageWidth);
        // Before a pick, the users of the edited layer's algorithm: the layer
        // being edited, whichever layer the window serves.
        int n = cur_Obj;
        // Both indexes are checked before PRG_LAY is read. If either is invalid, n stays 0 and
        // DisplayUsage does nothing.
        if (n == 0 && New_ProgramModule::ValidChannel(CUR_CHANNEL) && New_ProgramModule::ValidLayer(CUR_LAYER))
            n = New_ProgramModule::PRG_LAY[std::size_t(CUR_CHANNEL)][std::size_t(CUR_LAYER)][AlgIdEntry];
        QPointer<AlgBankWindow> self(this);
        DisplayUsage(n);
        if (!self)
            return;
    } else if (width() == UsageWidth) {
        setWidth(ClosedPaneWidth);
    }
    // Usage is read again here rather than assumed true, since events handled during the search
    // may have toggled it. On opening, the list therefore appears after the search has filled it.
    EditF->setVisible(Usage);
    StatCap->setVisible(Usage);
    ResetB->setVisible(Usage);
}

// Clears the flag first and then repeats the last search. With nothing listed so far, LastChecked
// is 0 and DisplayUsage returns at once.
void AlgBankWindow::ResetB_Click()
{
    Property_Module::ResetAlgInPrograms = false;
    DisplayUsage(LastChecked);
}

void AlgBankWindow::DisplayUsage(int n)
{
    if (!Usage || n <= 0)
        return;
    // Noted before the search starts, so that a refresh repeats this number even if the search was
    // stopped early.
    LastChecked = n;
    STCollection users;
    Property_Module::Progress progress;
    // The callbacks hold the bar through a guarded pointer, because the search may still report
    // progress after the window and its bar are gone.
    QPointer<PBarClass> bar(pbAR);
    progress.value = [bar](int value) {
        if (bar)
            bar->SetValue(value);
    };
    progress.erase = [bar] {
        if (bar)
            bar->Reset();
    };
    // The same pointer that event() passes to CancelSearches, which is how closing the window
    // finds this search.
    progress.owner = this;
    QPointer<AlgBankWindow> self(this);
    // The search lets the event loop run: the window may close meanwhile,
    // which stops it.
    Property_Module::FindAlgInPrograms(n, users, progress);
    // The results sit in a local collection, so a vanished window costs nothing but the display.
    // Of Item, the first Count entries become text.
    if (self)
        EditF->setPlainText(ObjProgramClass::PropertyText(users.Item.mid(0, users.Count)));
}

bool AlgBankWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        // The next parameter message sends its whole address.
        NRPN_Module::NRPN_1 = 0;
        // Runs at each activation, so also when the user comes back from another window, and asks
        // for the layer served, not for CUR_LAYER.
        DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, C_Layer);
    }
    // A dialog that is done is hidden rather than closed. Its usage search
    // has no one left to show to.
    if (event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous())) {
        // ShowMe reads this mark to delete the old window instead of reusing it.
        closed_ = true;
        Property_Module::CancelSearches(this);
    }
    return ViewWindow<QDialog>::event(event);
}

// The shared window keys get the first chance. What they do not take goes to QDialog, which keeps
// Escape working as cancel.
void AlgBankWindow::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}
