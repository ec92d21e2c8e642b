/*
 * Builds the capture window and keeps it level with the capture state held by GetFXAlg. Clicks and
 * row changes go out to GetFXAlg functions, and changes come back through the callbacks bound to
 * GetFXAlg::Slot, which rewrite single list rows or refresh the status fields. Selecting a row
 * from code runs the same handler as a user's click, and the timers use this to step through a
 * list. A closed window lives on until Qt deletes it, so opening has to tell a closed window from
 * a usable one.
 */
#include "effects/ui/GetFXAlgWindow.h"

#include "effects/GetFXAlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int TimerPeriodMs = 1000;

// Labels from 0 to GetFXAlg::Rows - 1, so the text of a List2 row equals its index.
QStringList numbers()
{
    QStringList rows;
    for (int n = 0; n < GetFXAlg::Rows; ++n)
        rows << QString::number(n);
    return rows;
}

// The timer is made stopped. Once started it fires every second until something stops it, as it is
// not single-shot.
QTimer* offTimer(QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(TimerPeriodMs);
    return timer;
}

} // namespace

GetFXAlgWindow::GetFXAlgWindow()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("GetFXAlg"));
    // An accepted close deletes the window, but only when control is back in the event loop;
    // closed_ marks the time between.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Get Algs"));
    setFixedSize(843, 524);
    bindMenuBar();
    // Must come before the lists, which take their first rows from the capture it returns.
    const GetFXAlg::Capture& capture = GetFXAlg::Form_Load();

    List1 = list("List1", {11, 48, 189, 252}, capture.List1);
    List2 = list("List2", {212, 48, 100, 252}, numbers());
    List3 = list("List3", {796, 410, 100, 252}, capture.List3);
    List4 = list("List4", {896, 410, 100, 252}, {});
    // The row is -1 when no row is current, and item(-1) would give a null pointer. Text1 is made
    // further down; the handler looks it up only when it runs.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Text1->setText(List1->item(row)->text());
    });
    // These two handlers pass the row on unfiltered, so GetFXAlg also receives -1 when no row is
    // current.
    connect(List2, &QListWidget::currentRowChanged, this, [](int row) { GetFXAlg::List2_Click(row); });
    connect(List3, &QListWidget::currentRowChanged, this, [](int row) { GetFXAlg::List3_Click(row); });

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(11, 8, 436, 22);
    StatB = new QLabel(QStringLiteral("Label2"), this);
    StatB->setObjectName(QStringLiteral("StatB"));
    StatB->setGeometry(972, 417, 229, 20);
    button("Command5", QStringLiteral("Start"), {1054, 417, 80, 22}, nullptr);
    QPushButton* command1 = button("Command1", QStringLiteral("Start"), {1165, 410, 80, 22}, nullptr);
    connect(command1, &QPushButton::clicked, this, [this] {
        // Row 1 is the second entry. Making it current puts its text into Text1 before
        // Command1_Click runs; if it is current already, no signal comes and Text1 stays as it is.
        List1->setCurrentRow(1);
        GetFXAlg::Command1_Click();
    });
    Timer1 = offTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] {
        stepList(List1);
        // Ends the repetition after one tick, so each start of the timer moves List1 by one step
        // at most.
        Timer1->stop();
    });

    // Set from code, the scroll bar stays quiet: only a user's change asks
    // for List2's number again.
    Instance = new QScrollBar(Qt::Horizontal, this);
    Instance->setObjectName(QStringLiteral("Instance"));
    Instance->setGeometry(942, 534, 153, 12);
    Instance->setRange(0, 32767);
    Instance->setSingleStep(1);
    Instance->setPageStep(20);
    // Without tracking, a drag reports only the value it is released at: dragging from 0 to 300
    // gives one Instance_Change, not one for each value passed.
    Instance->setTracking(false);
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(935, 524, 56, 20);
    connect(Instance, &QScrollBar::valueChanged, this, [this](int value) {
        Label1->setText(QString::number(value));
        // List2's row is read at the moment of the change, and is -1 while none is current.
        GetFXAlg::Instance_Change(value, List2->currentRow());
    });

    button("Command2", QStringLiteral("SaveFXAlgNAme"), {1175, 524, 133, 22}, GetFXAlg::SaveFXAlgName);
    button("Command3", QStringLiteral("SaveFXAlgPar"), {1175, 558, 133, 22}, GetFXAlg::Save_FXAlgPar);
    button("Command4", QStringLiteral("SaveFXAlgPreset"), {1175, 592, 133, 22}, nullptr);
    Timer2 = offTimer(this);
    Timer3 = offTimer(this);
    // The handler does not stop the timer: List3 steps on each second, and every new row runs
    // List3_Click. When NextRow gives no row, a tick changes nothing.
    connect(Timer3, &QTimer::timeout, this, [this] { stepList(List3); });
    QPushButton* command6 = button("Command6", QStringLiteral("Command6"), {1008, 573, 133, 22}, nullptr);
    // qOverload<> picks the start() without arguments, which keeps the interval set in offTimer.
    connect(command6, &QPushButton::clicked, Timer2, qOverload<>(&QTimer::start));
    QPushButton* command8 = button("Command8", QStringLiteral("Command6"), {1008, 626, 133, 22}, nullptr);
    connect(command8, &QPushButton::clicked, Timer3, qOverload<>(&QTimer::start));
    button("Command7", QStringLiteral("Make FX Preset NAmes"), {1165, 626, 133, 22}, nullptr);

    statA = new QLineEdit(this);
    statA->setObjectName(QStringLiteral("statA"));
    statA->setGeometry(11, 381, 237, 64);
    button("BevelButton1", QStringLiteral("Get Alg Info"), {11, 312, 100, 22}, GetFXAlg::GetAlgInfo);
    button("BevelButton2", QStringLiteral("Get Alg Param"), {123, 312, 100, 22}, GetFXAlg::GetAlgParam);
    button("BevelButton3", QStringLiteral("Get Preset Name"), {235, 312, 100, 22}, GetFXAlg::GetPresetName)
        ->setEnabled(false);
    statC = new QPlainTextEdit(this);
    statC->setObjectName(QStringLiteral("statC"));
    statC->setGeometry(260, 381, 179, 143);
    statC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    button("BevelButton4", QStringLiteral("Save Alg ParNum"), {-118, 339, 100, 22}, GetFXAlg::Save_FXAlgParamNum);
    button("BevelButton5", QStringLiteral("Save Alg Par"), {123, 339, 100, 22}, GetFXAlg::Save_FXAlgPar);
    button("BevelButton6", QStringLiteral("Save Alg Categ"), {-118, 365, 100, 22}, GetFXAlg::Save_FXAlgCategories);
    button("BevelButton7", QStringLiteral("Save Alg Names"), {-118, 393, 100, 22}, GetFXAlg::Save_FXAlgNames);
    button("BevelButton8", QStringLiteral("Save Alg Offset"), {-118, 418, 100, 22}, GetFXAlg::Save_FXAlgOffsets);
    button("BevelButton9", QStringLiteral("Save Alg Presets"), {235, 339, 100, 22}, GetFXAlg::Save_FXPreset_Names)
        ->setEnabled(false);
    button("BevelButton10", QStringLiteral("Save Alg Info"), {11, 339, 100, 22}, GetFXAlg::SaveAlgInfo);
    QPushButton* listing = button("BevelButton11", QStringLiteral("Untitled"), {414, 312, 60, 22}, nullptr);
    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(486, 48, 264, 428);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text is fetched at the click and replaces the previous listing; it does not follow the
    // capture afterwards.
    connect(listing, &QPushButton::clicked, this, [this] { EditField1->setPlainText(GetFXAlg::AlgorithmListing()); });

    // Bound once the controls exist, because the callbacks write to them. A changed row gets new
    // text in its existing item, so the list keeps its selection and scroll position.
    bindView(GetFXAlg::Slot,
             {[this](int row) { List1->item(row)->setText(GetFXAlg::Existing()->List1[row]); },
              [this](int row) { List3->item(row)->setText(GetFXAlg::Existing()->List3[row]); }, [this] { showStatus(); }});
    // Replaces placeholders such as "Label2" with what the capture already holds.
    showStatus();
}

GetFXAlgWindow::~GetFXAlgWindow() = default;

void GetFXAlgWindow::Install()
{
    // Only the address matters: being static, it stays valid as the owner key for the whole run.
    static const int owner = 0;
    GetFXAlg::Opener.install(&owner, {[] {
                                 // Deletes a closed window at once instead of waiting for the
                                 // event loop, so that instance() does not hand back the one on
                                 // its way out.
                                 if (GetFXAlgWindow* old = existing(); old && old->closed_)
                                     delete old;
                                 GetFXAlgWindow& window = instance();
                                 window.show();
                                 window.raise();
                             }});
}

void GetFXAlgWindow::ShowShared()
{
    GetFXAlg::Shared();
    GetFXAlgWindow& window = instance();
    window.show();
    window.raise();
    // The opener set in Install stops at raise; here the window also becomes active and receives
    // the keys.
    window.activateWindow();
}

void GetFXAlgWindow::closeEvent(QCloseEvent* event)
{
    // What was captured goes with the window, and the window hears no more
    // of it.
    closed_ = true;
    GetFXAlg::Slot.remove(this);
    // Called after the slot is removed, so nothing that happens to the capture here can reach the
    // lists.
    GetFXAlg::Close();
    event->accept();
}

// A null action leaves the click unconnected. Since action is a plain function pointer, a click
// that needs the window itself, such as Command1's, is connected by the caller on the returned
// button.
QPushButton* GetFXAlgWindow::button(const char* name, const QString& caption, const QRect& area, void (*action)())
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(area);
    if (action)
        connect(b, &QPushButton::clicked, this, [action] { action(); });
    return b;
}

// Fills the rows before the caller can connect a handler, so the filling itself triggers none.
QListWidget* GetFXAlgWindow::list(const char* name, const QRect& area, const QStringList& rows)
{
    auto* l = new QListWidget(this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(area);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->addItems(rows);
    return l;
}

// Copies the capture's status into the controls; without a capture they keep what they show.
void GetFXAlgWindow::showStatus()
{
    const GetFXAlg::Capture* capture = GetFXAlg::Existing();
    if (!capture)
        return;
    statA->setText(capture->statA);
    StatB->setText(capture->StatB);
    // setPlainText resets the cursor, the scroll position and the undo history, so it runs only
    // when the text differs.
    if (statC->toPlainText() != capture->statC)
        statC->setPlainText(capture->statC);
    // Holds until the function returns and must stand before setValue; otherwise a value from the
    // capture would go back to GetFXAlg as Instance_Change.
    const QSignalBlocker quiet(Instance);
    Instance->setValue(capture->Instance);
}

// With row 4 current and NextRow giving 5, row 5 becomes current and the list's handler runs; an
// empty result leaves the selection alone.
void GetFXAlgWindow::stepList(QListWidget* list)
{
    if (const std::optional<int> next = GetFXAlg::NextRow(list->currentRow()))
        list->setCurrentRow(*next);
}
