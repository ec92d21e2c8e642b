#include "speech_front_end/ui/QIVmenu.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/WindowKeys.h"
#include "multi/NewMLTModule.h"
#include "multi/Setup_Menu_Module.h"
#include "platform/Dialogs.h"
#include "program/Layer_Menu_Module.h"
#include "speech_front_end/ZoneSummaryWatch.h"
#include "speech_front_end/ui/QIVListBox.h"
#include "speech_front_end/ui/QIVS.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

constexpr int QIVmenuSide = 300;
constexpr int QIVmenuCloseMs = 100;
constexpr int QIVmenuReturnKey = 100;
constexpr int QIVmenuEscapeKey = 999;

// The menu's list. A list view that gets the keyboard focus makes its first
// row current without selecting it, so the first arrow step would land on
// the second row and the first would never be spoken: the list keeps no
// current row while none is selected, and the first step selects row 0. An
// arrow key past the first or the last entry says the entry the user is
// still on.
class QIVmenuList : public QIVListBox {
public:
    QIVmenuList(QWidget* parent, std::function<void()> gotFocus) : QIVListBox(parent), gotFocus_(std::move(gotFocus))
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QIVListBox::focusInEvent(event);
        if (SelectedRow() < 0)
            selectionModel()->clearCurrentIndex();
        gotFocus_();
    }
    void Event_Stayed() override { Speech_Module::TalkAgain(SelectedText()); }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Before the first arrow key no entry is chosen, and the list would
        // take End from there to the first entry: End goes to the last, as
        // in every other list.
        const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (event->key() == Qt::Key_End && plain && SelectedRow() < 0 && count() > 0) {
            SelectRow(count() - 1);
            event->accept();
            return;
        }
        QIVListBox::keyPressEvent(event);
    }

private:
    std::function<void()> gotFocus_;
};

// The object's name on a program or multi clipboard: its first 20 bytes, the
// name blank-padded as a copy leaves it.
QString qivMenuClipboardHead(const QByteArray& entry) { return QString::fromLatin1(entry.left(NameBytes::Field)); }

// A layer or zone clipboard pads the name with zero bytes, which a row
// would show as nothing and the voice would stumble on: the name alone.
QString qivMenuClippedName(const QByteArray& entry) { return QString::fromLatin1(Copy_Module::Layer_Clip_Name(entry)); }

// The user goes back to the front end, where they chose the menu: the
// window system gives the activation to no window of the editor when the
// menu, or a window an entry opened, goes. Where they are is said at once,
// before anything the keyboard answers later leads them on (the place's own
// words as it gets the focus back then repeat it, and are not heard). A box
// the entry asked has said the place as it was answered: given the text
// spoken last before the entry ran, the place is not said a second time;
// nor is it said where the box's Yes set off an outcome told later (a
// delete), after whose words it is said.
void qivMenuFrontEndBack(const QString* spokenBeforeEntry = nullptr)
{
    QIVS* frontEnd = QIVS::existing();
    if (!frontEnd || !frontEnd->isVisible() || Dialogs::systemQuitting())
        return;
    frontEnd->raise();
    frontEnd->activateWindow();
    if (Dialogs::backend().placeOwed())
        return;
    const QString place = frontEnd->SpokenPlace();
    const bool saidByABox = spokenBeforeEntry && Speech_Module::Texttospeech != *spokenBeforeEntry
                            && Speech_Module::Texttospeech == place.trimmed();
    if (!saidByABox)
        Speech_Module::SpeakNowAgain(place);
}

// A window says its name as it becomes active, unless a modal window is up
// over it (a file dialog its opener runs at once), which says its own.
void qivMenuSayWindowName(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window.windowTitle().isEmpty() && (!modal || modal == &window) && !Dialogs::systemQuitting())
        Speech_Module::SpeakNow(window.windowTitle());
}

// Whether a window going now leaves the editor without an active window:
// it is the active one itself, or none is. A window another one took the
// activation from (the user clicked there) gives nothing back.
bool qivMenuLeavesNoneActive(const QWidget& going)
{
    const QWidget* active = QApplication::activeWindow();
    return !active || active == &going;
}

// A window an entry opened (the rename field, the program info window, the
// paste-zone window, the program arrangement window) says its name each time
// it becomes active, so that someone working by ear knows where the keys
// went (Alt+Tab leads there too), and gives the front end back as it goes,
// once.
class QIVmenuOpened final : public QObject {
public:
    explicit QIVmenuOpened(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched == parent())
            qivMenuSayWindowName(*static_cast<QWidget*>(watched));
        if (event->type() == QEvent::Hide && watched == parent()) {
            if (qivMenuLeavesNoneActive(*static_cast<QWidget*>(watched)))
                qivMenuFrontEndBack();
            deleteLater();
        }
        return false;
    }
};

QList<QWidget*> qivMenuShownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            shown << window;
    }
    return shown;
}

} // namespace

QIVmenu::QIVmenu() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QIVmenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Menu"));
    setFixedSize(QIVmenuSide, QIVmenuSide);

    ListB = new QIVmenuList(this, [this] { ListB_GotFocus(); });
    ListB->setObjectName(QStringLiteral("ListB"));
    ListB->setGeometry(0, 0, QIVmenuSide, QIVmenuSide);
    ListB->setFocusPolicy(Qt::StrongFocus);
    ListB->installEventFilter(this);
    connect(ListB, &QListWidget::itemSelectionChanged, this, [this] { ListB_Change(); });
    connect(ListB, &QListWidget::itemDoubleClicked, this, [this] { ListB_DoubleClick(); });

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(QIVmenuCloseMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void QIVmenu::ShowMenu(const QString& name, int number)
{
    // Cleared in one go: a yield per slot would let a second menu command
    // start building while this one is half cleared, for no gain.
    ComDes.fill(QString());
    ComInc = 0;
    TypeX = name;
    PNN = number;
    ListB->clear();

    if (name.compare(ProgramMenu, Qt::CaseInsensitive) == 0)
        addProgramEntries();
    else if (name.compare(SetupMenu, Qt::CaseInsensitive) == 0)
        addSetupEntries();
    else if (name.compare(LayerMenu, Qt::CaseInsensitive) == 0)
        addLayerEntries();
    else if (name.compare(ZoneMenu, Qt::CaseInsensitive) == 0)
        addZoneEntries();

    for (const QString& text : ComDes) {
        if (!text.isEmpty())
            ListB->addItem(text);
    }
    ListB->clearSelection();
    ListB->selectionModel()->clearCurrentIndex();
    show();
    raise();
    activateWindow();
    ListB->setFocus(Qt::OtherFocusReason);
}

void QIVmenu::AddMenu(const QString& text, int code)
{
    if (ComInc >= Slots)
        return;
    ComDes[std::size_t(ComInc)] = text;
    ComItem[std::size_t(ComInc)] = code;
    ++ComInc;
}

void QIVmenu::addStoredEntries(const QString& title, const QByteArray& clipboard, const QString& load)
{
    AddMenu(QStringLiteral("Copy ") + title, Menu_Module::Copy);
    if (!clipboard.isEmpty())
        AddMenu(QStringLiteral("Paste/Write: ") + qivMenuClipboardHead(clipboard), Menu_Module::Paste);
    AddMenu(QStringLiteral("Rename ") + title, Menu_Module::Rename);
    AddMenu(load, Menu_Module::LoadArrangement);
    AddMenu(QStringLiteral("Save ") + title + QStringLiteral(" As..."), Menu_Module::SaveArrangement);
}

void QIVmenu::addProgramEntries()
{
    const QString title = Menu_Module::Title(PNN, Menu_Module::StoredProgramName(PNN));
    addStoredEntries(title, Copy_Module::Copy_Program[0], QStringLiteral("Load/Write Program from File"));
    AddMenu(QStringLiteral("Add to Program Library"), Menu_Module::AddToLibrary);
    AddMenu(QStringLiteral("Delete ") + title, Menu_Module::Delete);
    AddMenu(QStringLiteral("Info Page") + title, Menu_Module::InfoPage);
    // The main window's activation when this window goes must not repeat
    // the mode command.
    KMAIN_Module::NoDump = true;
}

void QIVmenu::addSetupEntries()
{
    const QString title = Menu_Module::Title(PNN, Menu_Module::StoredMultiName(PNN));
    addStoredEntries(title, Copy_Module::Copy_Setup[0], QStringLiteral("Load/Write Setup from File"));
    AddMenu(QStringLiteral("Delete ") + title, Menu_Module::Delete);
    KMAIN_Module::NoDump = true;
}

void QIVmenu::addLayerEntries()
{
    using namespace Layer_Menu_Module;
    const QString layer = QStringLiteral("Layer %1").arg(PNN + 1);
    AddMenu(QStringLiteral("Copy ") + layer, CopyLayer);
    if (!Copy_Module::Copy_Layer.isEmpty()) {
        const QString copied = qivMenuClippedName(Copy_Module::Copy_Layer);
        AddMenu(QStringLiteral("Paste Layer ") + copied, PasteLayer);
        AddMenu(QStringLiteral("Paste-add Layer ") + copied, PasteAddLayer);
    }
    AddMenu(QStringLiteral("Paste Layer From..."), PasteLayerFrom);
    AddMenu(QStringLiteral("Import Layer"), ImportLayer);
    AddMenu(QStringLiteral("Add New Layer"), AddNewLayer);
    AddMenu(QStringLiteral("Remove ") + layer, RemoveLayer);
    AddMenu(QStringLiteral("Initialize ") + layer, InitializeLayer);
}

void QIVmenu::addZoneEntries()
{
    using namespace Setup_Menu_Module;
    // The zone rows of the front end's tree follow the keyboard's multi.
    QIVS_Module::ASK_ZoneSummary();
    const QString zone = QStringLiteral("Zone %1").arg(PNN + 1);
    AddMenu(QStringLiteral("Copy ") + zone, EditCopy);
    if (!Copy_Module::Copy_Zone.isEmpty()) {
        AddMenu(QStringLiteral("Paste Zone ") + qivMenuClippedName(Copy_Module::Copy_Zone), EditPaste);
        AddMenu(QStringLiteral("Paste-Add Zone "), EditAdd);
    }
    AddMenu(QStringLiteral("Paste Zone From"), EditPasteFrom);
    AddMenu(QStringLiteral("Import Zone"), EditImport);
    AddMenu(QStringLiteral("Add New Zone "), EditAddNew);
    AddMenu(QStringLiteral("Remove ") + zone, EditRemove);
}

void QIVmenu::ExecuteList(int code)
{
    MenuIndex = code;
    const QList<QWidget*> shownBefore = qivMenuShownWindows();
    const QString spokenBefore = Speech_Module::Texttospeech;
    const int fetchesBefore = M_BAR_PN::Requests;
    const QString entry = ListB->SelectedText();
    // A handler may ask a modal question, whose event loop may see this
    // window go.
    const QPointer<QIVmenu> alive(this);
    if (TypeX.compare(ProgramMenu, Qt::CaseInsensitive) == 0) {
        Menu_Module::HandlerPopUpInBank(code, PNN, Menu_Module::StoredProgramName(PNN));
    } else if (TypeX.compare(SetupMenu, Qt::CaseInsensitive) == 0) {
        Menu_Module::HandlerPopUpSetupInBank(code, PNN, Menu_Module::StoredMultiName(PNN));
    } else if (TypeX.compare(LayerMenu, Qt::CaseInsensitive) == 0) {
        Layer_Menu_Module::HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, PNN, code);
    } else if (TypeX.compare(ZoneMenu, Qt::CaseInsensitive) == 0) {
        // A zone added or removed shows in the zone rows (and the main
        // window's zone strip) only with the keyboard's summary, which then
        // leads the user to the zone it leaves them on.
        Setup_Menu_Module::HandlerPopUpEdit(PNN, code, &QIVS_Module::ASK_ZoneSummaryChoosing);
        Win_Manage_Module::SetupHasChanged = true;
    }
    QPointer<QWidget> opened;
    for (QWidget* window : qivMenuShownWindows()) {
        if (window != this && !shownBefore.contains(window)) {
            new QIVmenuOpened(*window);
            opened = window;
        }
    }
    const bool fetched = M_BAR_PN::Requests != fetchesBefore && M_BAR_PN::LastEnded;
    if (const QString done = whatRan(code, entry, fetched); !done.isEmpty())
        Speech_Module::SpeakNow(done);
    if (!alive)
        return;
    Timer1->start();
    // The entry is done with the menu: the user is back in the front end at
    // once, before whatever the keyboard answers later leads them on; or in
    // the window the entry opened and left open, which a box or a file
    // dialog of the entry may have put behind the front end (a save
    // cancelled leaves the program arrangement window open).
    if (!opened && qivMenuLeavesNoneActive(*this)) {
        qivMenuFrontEndBack(&spokenBefore);
        handedBack_ = true;
    } else if (opened && !QApplication::activeModalWidget()) {
        if (QApplication::activeWindow() != opened) {
            opened->raise();
            opened->activateWindow();
        }
        qivMenuSayWindowName(*opened);
        handedBack_ = true;
    }
}

QString QIVmenu::whatRan(int code, const QString& entry, bool fetched) const
{
    // The entries that open a window or ask a question are answered there;
    // a copy or an add to the library ends with its fetch, and says so
    // once the fetch has brought the object.
    const bool zone = TypeX.compare(ZoneMenu, Qt::CaseInsensitive) == 0;
    const bool layer = TypeX.compare(LayerMenu, Qt::CaseInsensitive) == 0;
    const bool program = TypeX.compare(ProgramMenu, Qt::CaseInsensitive) == 0;
    const int copyCode = zone ? int(Setup_Menu_Module::EditCopy)
                              : layer ? int(Layer_Menu_Module::CopyLayer) : int(Menu_Module::Copy);
    const bool copy = code == copyCode;
    const QString copied = entry.startsWith(QLatin1String("Copy ")) ? entry.mid(5) : entry;
    if (copy && (zone ? RecMLT::ZoneCopied : fetched))
        return QStringLiteral("Copied ") + copied;
    if (program && code == Menu_Module::AddToLibrary && fetched)
        return QStringLiteral("Added %1 to the Program Library")
            .arg(Menu_Module::Title(PNN, Menu_Module::StoredProgramName(PNN)));
    return QString();
}

bool QIVmenu::executeSelected()
{
    const int row = ListB->SelectedRow();
    if (row < 0 || row >= ComInc)
        return false;
    ExecuteList(ComItem[std::size_t(row)]);
    return true;
}

void QIVmenu::ListB_Change()
{
    if (ListB->SelectedRow() >= 0)
        Speech_Module::Talk(ListB->SelectedText());
}

// The selected row again; with none (the menu just opened) the menu's name,
// so that the Menus item chosen is answered before the first arrow key,
// also when the same menu opens twice in a row.
void QIVmenu::ListB_GotFocus()
{
    if (ListB->SelectedRow() < 0)
        Speech_Module::TalkAgain(TypeX);
    else
        ListB_Change();
}

void QIVmenu::ListB_DoubleClick() { executeSelected(); }

void QIVmenu::Timer1_Action()
{
    // The entry that ran handed the user back already, and said where.
    if (handedBack_)
        close();
    else
        closeToFrontEnd();
}

void QIVmenu::closeToFrontEnd()
{
    const bool noneActive = qivMenuLeavesNoneActive(*this);
    close();
    if (noneActive)
        qivMenuFrontEndBack();
}

bool QIVmenu::Event_KeyDown(const QString& key)
{
    switch (Declaration_Module::Select_Key(key)) {
    case QIVmenuReturnKey:
        // Before the first arrow key no entry is chosen: the menu says its
        // name again, where the user still is.
        if (!executeSelected())
            Speech_Module::TalkAgain(TypeX);
        return true;
    case QIVmenuEscapeKey:
        closeToFrontEnd();
        return true;
    default:
        return false;
    }
}

bool QIVmenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListB && event->type() == QEvent::KeyPress
        && Event_KeyDown(Win_Manage_Module::KeyText(*static_cast<QKeyEvent*>(event))))
        return true;
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

bool QIVmenu::event(QEvent* event)
{
    // Another window took the focus: the menu only hides, and the next
    // ShowMenu shows it again.
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    else if (event->type() == QEvent::KeyPress
             && Event_KeyDown(Win_Manage_Module::KeyText(*static_cast<QKeyEvent*>(event))))
        return true;
    return ViewWindow<QWidget>::event(event);
}
