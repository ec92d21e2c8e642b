/*
 * Lets the user choose a key map for one of a layer's two key map slots. A category button's
 * caption fills the list from the object store; choosing a row reads the number in its first
 * column and writes it to the layer table. ShowMe records the slot and layer that later choices go
 * to, so it has to run before a choice can reach the intended place. Key maps arriving or being
 * deleted rebuild the list in place, and the manager can be laid over the window.
 */
#include "program/ui/KeyMSelWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "library/KeyMapCategories.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/LibControl.h"
#include "library/ui/SamplesGrid.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <QCursor>
#include <QLabel>
#include <QPointer>

namespace {

const QColor WindowBack(39, 39, 39);
constexpr int ListTop = 29;

// The table's order is the index into ButC. The caption is also the key handed to SelectMe, so
// rewording one changes what is looked up, not just what is shown.
struct CategoryButton {
    const char* caption;
    int left;
    int top;
    int width;
};

// In window pixels; the panel that holds them stands at (236, 16).
constexpr CategoryButton Buttons[KeyMSelWindow::Categories] = {
    {"Piano", 254, 73, 194},
    {"Electric Piano", 254, 95, 194},
    {"Clavier", 254, 117, 194},
    {"Classic Key Misc", 254, 140, 194},
    {"Vox", 254, 162, 194},
    {"Brass", 254, 184, 194},
    {"Saxes", 254, 206, 194},
    {"Winds", 254, 228, 194},
    {"Guitar", 254, 250, 194},
    {"Bass", 254, 272, 194},
    {"Synth Waveforms", 254, 294, 194},
    {"Partials", 254, 316, 194},
    {"Organs", 254, 338, 194},
    {"Drums", 460, 52, 194},
    {"Percussion", 460, 74, 194},
    {"Orch Percussion", 460, 96, 194},
    {"Mallets/Tuned Percussion", 460, 118, 194},
    {"GM Drums", 460, 140, 194},
    {"GM Percussion/SFX", 460, 162, 194},
    {"Simple Strings", 460, 184, 194},
    {"Solo Strings", 460, 206, 194},
    {"String Sections - Full, Single Inst.", 460, 228, 194},
    {"String Sections - Divisi, Single Inst.", 460, 250, 194},
    {"String Sections - Full, Multiple Inst.", 460, 272, 194},
    {"String Sections - Divisi, Multiple Inst.", 460, 294, 194},
    {"Ethnic/GM Misc", 460, 316, 194},
    {"Silence", 460, 338, 194},
    {"All", 254, 51, 65},
    {"User", 384, 51, 64},
    {"Found", 319, 51, 65},
    {"Other...", 254, 361, 194},
};
// Subtracted from the table's window coordinates: "Piano" at (254, 73) lands at (18, 57) inside
// the panel.
constexpr QPoint PanelAt(236, 16);

// Picks "All", "User" and "Found" by their places in Buttons, for a brighter text. Reordering the
// table means changing these indices, and the tooltip's index 30 for "Other..." too.
bool isView(int index) { return index >= 27 && index <= 29; }

} // namespace

KeyMSelWindow::KeyMSelWindow()
    : ChooserWindow(WindowBack, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("KeyMSel"));
    // Key maps that arrive are listed at once, and a deleted one is no
    // longer offered.
    bindView(KeyMSel::View, {[this] { Received(); }, [this](int number) { DropDeleted(number); }});
    // Hiding the window (a double click in the list) keeps it open.
    bindOpenFlag(Declaration_Module::KeyMSel_win, OpenWhile::Created);
    // The OK button closes and so destroys the window, while a double click only hides it and
    // keeps its list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Keymap Select"));
    setFocusPolicy(Qt::StrongFocus);
    // The width can grow by just 16 pixels; the height is what the user really sizes, and ResizeMe
    // turns it into list rows.
    setMinimumSize(674, 420);
    setMaximumSize(690, 32000);
    resize(674, 420);

    SampleG = new SamplesGrid(this);
    SampleG->setObjectName(QStringLiteral("SampleG"));
    SampleG->setGeometry(4, ListTop, 234, 378);
    SampleG->setFocusPolicy(Qt::ClickFocus);
    SampleG->Model().Initialize(40, 200, 2);
    connect(SampleG, &SamplesGrid::ValueChanged, this, &KeyMSelWindow::SampleG_ValueChanged);
    connect(SampleG, &SamplesGrid::Pop, this, [this](int row, int) { SampleG_Pop(row); });
    connect(SampleG, &SamplesGrid::DoubleClick, this, &QWidget::hide);

    KMSelect = new QWidget(this);
    KMSelect->setObjectName(QStringLiteral("KMSelect"));
    KMSelect->setGeometry(QRect(PanelAt, QSize(434, 373)));
    for (int i = 0; i < Categories; ++i) {
        const CategoryButton& b = Buttons[i];
        auto* button = new Button_Class(KMSelect);
        button->setObjectName(QStringLiteral("ButC%1").arg(i));
        button->setGeometry(QRect(QPoint(b.left, b.top) - PanelAt, QSize(b.width, 19)));
        button->RC = button->GC = button->BC = 35;
        button->FontSize = 11;
        button->NotCentered = true;
        button->TextColor = isView(i) ? QColor(251, 251, 251) : QColor(242, 242, 242);
        button->setCaption(QString::fromLatin1(b.caption));
        connect(button, &Button_Class::Click, this, [this, button] { SelectMe(button->Caption()); });
        ButC[std::size_t(i)] = button;
    }
    ButC[30]->setToolTip(QStringLiteral("Keymaps ID# 2561 and up"));

    using ChooserParts::LookButton;
    ExitB = LookButton(this, QStringLiteral("ExitB"), QRect(602, 392, 52, 20), QStringLiteral("OK"), 5);
    connect(ExitB, &Button_Class::Click, this, &QWidget::close);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(236, 3, 511, 20);
    QFont font = Stat->font();
    font.setPixelSize(11);
    Stat->setFont(font);
    Stat->setStyleSheet(QStringLiteral("color: rgb(218, 188, 84); background: transparent;"));

    // Above every control but the toggle, which stays usable over it.
    LibC = new LibControl(this);
    // Its right edge is at -622 + 600 = -22, outside the window, until the manager is opened.
    LibC->setGeometry(-622, 8, 600, 465);
    LibC->hide();
    ButLib = LookButton(this, QStringLiteral("ButLib"), QRect(10, 2, 70, 20), QStringLiteral("MANAGER"), 93);
    ButLib->FontSize = 10;
    // isHidden tells the manager's own state; isVisible would also be false whenever the whole
    // window is hidden.
    connect(ButLib, &Button_Class::Click, this, [this] { ShowLib(LibC->isHidden()); });
}

KeyMSelWindow& KeyMSelWindow::instance()
{
    KeyMSelWindow& window = SharedWindow<KeyMSelWindow>::instance();
    // The flag belongs to the window object, so a window built anew starts on "Piano", while one
    // that was merely hidden comes back with the category it had.
    if (!window.opened_) {
        window.opened_ = true;
        window.SelectMe(QStringLiteral("Piano"));
    }
    return window;
}

// Layer and slot count from 0 and are shown from 1: layer 0, slot 1 reads "Layer: 1 Keymap: 2".
// The unnamed parameters are ignored.
void KeyMSelWindow::ShowMe(int layer, bool, int slot, int, int, int)
{
    Cur_Keymap = slot;
    K_LAYER = layer;
    const QString text = QStringLiteral("Layer: ") + QString::number(layer + 1) + QStringLiteral(" Keymap: ")
                         + QString::number(slot + 1);
    setWindowTitle(text);
    Stat->setText(text);
    LibC->MeColor = WindowBack;
    show();
    raise();
    activateWindow();
}

void KeyMSelWindow::SelectObject_KM(int n)
{
    auto& table = New_ProgramModule::QVSLAY;
    // The slot doubles as the index into the layer table, whose entries 0 and 1 are the two key
    // maps; any other slot is dropped. The channel is the current one at the moment of the choice,
    // but the layer stays the one given to ShowMe.
    if (Cur_Keymap < 0 || Cur_Keymap > 1 || Cur_Keymap >= int(table.size()))
        return;
    table[std::size_t(Cur_Keymap)].PutValue(Declaration_Module::CUR_CHANNEL, K_LAYER, n);
}

void KeyMSelWindow::SelectMe(const QString& caption)
{
    // Without a store the list stays as it is.
    if (const auto& store = Declaration_Module::NQ4OBJ)
        KeyMapCategories::SelectMe(SampleG->Model(), caption, *store);
}

void KeyMSelWindow::Received()
{
    LibC->RepaintBankSide();
    listAgain();
}

void KeyMSelWindow::DropDeleted(int number)
{
    LibC->RepaintBankSide();
    // The bank side is repainted for each deletion, but the list is rebuilt only if it shows that
    // number.
    if (rowOfNumber(number) >= 0)
        listAgain();
}

void KeyMSelWindow::listAgain()
{
    const auto& store = Declaration_Module::NQ4OBJ;
    SamplesGridModel& list = SampleG->Model();
    if (!store)
        return;
    // The caption listed anew, from the row and the choice the user left.
    const int top = list.IndexTop;
    // The choice is kept as a key map number, not a row, because rows shift: a map arriving above
    // row 5 moves the chosen one to row 6. If the number is gone afterwards, rowOfNumber gives -1
    // and that is what the list is set to.
    const int chosen = numberOfRow(list.ListIndex());
    KeyMapCategories::SelectMe(list, list.Heading, *store);
    list.TopIndex(top);
    if (chosen >= 0)
        list.SetListIndex(rowOfNumber(chosen));
}

void KeyMSelWindow::ShowLib(bool show)
{
    // The category buttons and the manager take turns: one is hidden while the other shows.
    KMSelect->setVisible(!show);
    LibC->ToggleOver(*this, TransferType::KeyMap, *ButLib, show, [this] { ResizeMe(); });
}

// The integer division drops the partial row: at height 420, 420 - 29 - 20 = 371 holds 20 rows, so
// the list becomes 360 + 20 = 380 pixels high.
void KeyMSelWindow::ResizeMe()
{
    // Whole 18-pixel rows under the 20-pixel header.
    SampleG->resize(SampleG->width(), (height() - ListTop - 20) / 18 * 18 + 20);
    if (!LibC->isHidden())
        LibC->FitTo(*this);
}

int KeyMSelWindow::numberOfRow(int row) const
{
    const SamplesGridModel& list = SampleG->Model();
    // Covers the -1 of an empty selection as well, before a cell is read.
    if (row < 0 || row >= list.Rows)
        return -1;
    // toInt returns 0 on failure, so ok is needed to tell a cell without a number from key map 0.
    bool ok = false;
    const int number = list.Cell(row, 0).toInt(&ok);
    return ok ? number : -1;
}

// Searches the rows now listed and returns the first match. The number must not be negative: a row
// without a number also yields -1 and would match it.
int KeyMSelWindow::rowOfNumber(int number) const
{
    const SamplesGridModel& list = SampleG->Model();
    for (int row = 0; row < list.Rows; ++row)
        if (numberOfRow(row) == number)
            return row;
    return -1;
}

void KeyMSelWindow::SampleG_ValueChanged(int row)
{
    const int number = numberOfRow(row);
    if (number >= 0)
        SelectObject_KM(number);
}

void KeyMSelWindow::SampleG_Pop(int row)
{
    // Read before the menu opens, because the list may be rebuilt meanwhile and the row could then
    // hold another key map.
    const int number = numberOfRow(row);
    if (number < 0)
        return;
    const QPoint at = QCursor::pos();
    // The window deletes itself on close, which can happen while the menu is open. The pointer
    // then turns null and no member may be touched.
    QPointer<KeyMSelWindow> self(this);
    const int result = ObjectSelect_Module::PopSubObjEdit(TransferType::KeyMap, number, at.x(), at.y());
    // The menu's paste has stored and sent the key map already; sending it
    // again would only repeat the same transfer.
    if (!self || result != 2)
        return;
    // Only result 2 gets here: the list is redrawn and the key map goes into the slot as if its
    // row had been chosen.
    SampleG->Model().RePaint();
    SelectObject_KM(number);
}
