/*
 * Runs the multi arrangement window and its entry operations: show, save to a file, load from a
 * file. Buttons and menu items pass their commands to SetProgCont, which holds the arrangement
 * (SA) and the multi's number (mSetID); the result comes back through the SetupLoaderView hook to
 * showArrangement. The entry operations get the shared window first, because its constructor
 * clears SetProgCont, and only then set mSetID and fetch or load. Calls that may run for long can
 * see the window closed, so SaveSetup and LoadSetup hold it in a QPointer.
 */
#include "library/ui/SetupLoader.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/SpokenFocus.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/ArrangementChoosers.h"
#include "library/SetProgCont.h"
#include "library/SetupLoaderView.h"
#include "library/ui/ArrangementWindowParts.h"
#include "library/ui/MenuBarSetLoad.h"
#include "library/ui/SetProgContPanel.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {

using namespace ArrangementWindowParts;

constexpr std::array<int, 4> SetupLoaderButtonLefts{7, 72, 137, 215};
constexpr int SetupLoaderOptionsLeft = 832;
constexpr int SetLabLeft = 363;

} // namespace

SetupLoader::SetupLoader() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    Frame(*this, QStringLiteral("SetupLoader"), QStringLiteral("Multi Loader"));

    // Cleared before the hook below is bound, while SetPrgC is still null and showArrangement
    // could not run.
    SetProgCont::Clear();
    // Hidden until a list is shown, its hooks must reach it from creation:
    // a load fills the panel before the window is shown.
    bindOpenFlag(SetupLoaderView::SetupLoader_ON, OpenWhile::Created);
    // The hook uses SetPrgC and ButtonO, which are made further down, so nothing may call for a
    // redraw until both exist.
    bindView(SetupLoaderView::Slot, {.ShowArrangement = [this] { showArrangement(); }});

    SetPrgC = new SetProgCont::Panel(this);
    SetPrgC->setGeometry(PanelLeft, PanelTop, 890, Height - PanelTop);

    static const std::array<const char*, 4> captions{"Import", "Load", "Save", "Send"};
    // The loop index is also the function number given to ButtFunction, so captions, places and
    // numbers must stay in step: 2 saves and 3 sends, as the menu and LoadSetup rely on.
    for (int i = 0; i < 4; ++i) {
        Button_Class* button = FunctionButton(this, QStringLiteral("ButtF%1").arg(i), QLatin1String(captions[std::size_t(i)]),
                                              SetupLoaderButtonLefts[std::size_t(i)]);
        connect(button, &Button_Class::Click, this, [i] { SetProgCont::ButtFunction(i); });
        ButtF[std::size_t(i)] = button;
    }
    // Send alone gets a reddish face, setting it apart from the other three.
    ButtF[3]->RC = 100;
    ButtF[3]->GC = 20;
    ButtF[3]->BC = 50;

    // Needs the panel's dependency list, so it comes after the panel.
    SetLab = ListLabel(this, QStringLiteral("Object dependencies:"), QRect(SetLabLeft, ButtonTop, 200, ButtonHeight),
                       *SetPrgC->DepList);

    ButtonO = FunctionButton(this, QStringLiteral("ButtonO"), QStringLiteral("Options"), SetupLoaderOptionsLeft);
    connect(ButtonO, &Button_Class::Click, this, &SetupLoader::ButtonO_Click);
    // Stays hidden until showArrangement finds a valid multi.
    ButtonO->hide();
    spokenFocus_ = std::make_unique<SpokenFocus>(*this);

    bindMenuBar(MenuBarSetLoad::shared());
    // Lower than the panel's heading over one zone strip, the window
    // scrolls; down to there the panel's lists follow its height.
    bindScrolling(QSize(Width, PanelTop + SetProgCont::Panel::StripsTop + SetProgCont::Panel::StripSpacing
                                   + PanelBottomMargin));
    // The menu bar is shared and can outlive this window, so each handler holds a QPointer instead
    // of a bare this. With the window gone it returns false and calls nothing; otherwise it
    // returns what the action returns.
    const auto bound = [this](bool (SetupLoader::*handler)()) -> NamedMenuBar::Handler {
        return [target = QPointer<SetupLoader>(this), handler] { return target && (target->*handler)(); };
    };
    MenuBarSetLoad::shared().Bind(this, {
        {"EditImportCurrentSetup", bound(&SetupLoader::_EditImportCurrentSetup_Action)},
        {"FileLoadSetup", bound(&SetupLoader::_FileLoadSetup_Action)},
        {"FileSaveSetup", bound(&SetupLoader::_FileSaveSetup_Action)},
        {"FileQuit", bound(&SetupLoader::_FileQuit_Action)},
        {"MIDIReloadAllSetupObjects", bound(&SetupLoader::_MIDIReloadAllSetupObjects_Action)},
        // Names that no item bears.
        {"EditClearAllnewdestina", bound(&SetupLoader::_EditClearAllnewdestina_Action)},
        {"EditSelectAll", bound(&SetupLoader::_EditSelectAll_Action)},
        {"EditUnselectAll", bound(&SetupLoader::_EditUnselectAll_Action)},
        {"OptionsAssignUnusedLocations", bound(&SetupLoader::_OptionsAssignUnusedLocations_Action)},
        {"OptionsSelectDestinationID", bound(&SetupLoader::_OptionsSelectDestinationID_Action)},
    });
}

SetupLoader::~SetupLoader() = default;

// The panel keeps its width and follows the content's height: 379 gives 379 - 28 - 20 = 331. Below
// 48 the height stays at 0 instead of turning negative.
void SetupLoader::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The window's own menu bar, where it sits above the content, is not
    // part of the height the panel follows.
    SetPrgC->resize(SetPrgC->width(), qMax(0, content().height() - PanelTop - PanelBottomMargin));
}

void SetupLoader::changeEvent(QEvent* event)
{
    ViewWindow<QWidget>::changeEvent(event);
    // On activation the window itself takes the focus, so keys reach its keyPressEvent and not the
    // child that had the focus before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void SetupLoader::keyPressEvent(QKeyEvent* event)
{
    // The keys of the editor windows, as in the Program Loader: Escape
    // closes the window.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, Declaration_Module::CUR_Zone, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void SetupLoader::showArrangement()
{
    SetPrgC->ShowArrangement();
    // SA is null while no arrangement is held, so it is tested before its ObjSet is read.
    ButtonO->setVisible(SetProgCont::SA && SetProgCont::SA->ObjSet.OK());
}

void SetupLoader::ButtonO_Click()
{
    // QRect::bottomLeft is still the button's last pixel row; adding 1 puts the menu's corner just
    // below it.
    const QPoint corner = mapToGlobal(ButtonO->geometry().bottomLeft() + QPoint(0, 1));
    SetProgCont::OptionsMenu(corner.x(), corner.y());
}

// ---- the entry operations ----

void SetupLoader::ShowMeX(int multi)
{
    // Made before mSetID is set: a new window's constructor calls SetProgCont::Clear, which must
    // not come after the number or the reload.
    SetupLoader& window = instance();
    window.showInFront();
    // 0 and negative numbers become 1; SaveSetup and LoadSetup take the number as given.
    SetProgCont::mSetID = qMax(1, multi);
    SetProgCont::ReloadAll();
}

void SetupLoader::SaveSetup(int multi)
{
    // The window can be gone when the reload or the save returns. The pointer then reads null, and
    // the checks after both calls end the operation without touching it.
    const QPointer<SetupLoader> window = &instance();
    window->showInFront();
    SetProgCont::mSetID = multi;
    SetProgCont::ReloadAll();
    if (!window)
        return;
    // Neither the keyboard nor the editor holds the multi: there is nothing
    // to save, and an empty window would not say why no dialog came.
    if (!SetProgCont::SA || !SetProgCont::SA->ObjSet.OK()) {
        // Closed before the message, so no empty window stands behind it.
        window->close();
        Dialogs::message(NotSavedText(multi, M_BAR_PN::LastEnded));
        return;
    }
    // The save says that it was saved, or why not.
    const bool written = SetProgCont::Save_Setup_Arrangement(true, SetProgCont::MultiName());
    if (!window)
        return;
    if (written)
        window->close();
    else
        window->showInFront();
}

QString SetupLoader::NotSavedText(int multi, bool answered)
{
    const QString label = IOClass::ObjectLabel(TransferType::Multi, multi);
    // An answer without the multi is the keyboard's "not found", which the
    // fetch leaves unsaid when the editor holds nothing there either; any
    // other end of the fetch the fetch has told.
    return answered ? QStringLiteral("%1 was not saved: %2, and the editor holds none under that number either.")
                          .arg(label, IOClass::RefusalReason(IOClass::NackObjectNotFound))
                    : QStringLiteral("%1 was not saved: it could not be read from the keyboard, and the editor holds "
                                     "none under that number.")
                          .arg(label);
}

// Both ranges include their ends: 1 to LastFactoryProgram is ROM, the numbers after it up to
// Bank_USER_Mlt_end are USER, and all others get the plain label. The name " Pad " with id 0 gives
// "Pad     ( ID# 0 )".
QString SetupLoader::ChoiceText(const QString& name, int id)
{
    const QString range = id >= 1 && id <= SetupArrangeClass::LastFactoryProgram ? QStringLiteral("     ( ROM ID# ")
                          : id > SetupArrangeClass::LastFactoryProgram && id <= Global_Module::Bank_USER_Mlt_end
                              ? QStringLiteral("     ( USER ID# ")
                              : QStringLiteral("     ( ID# ");
    return name.trimmed() + range + QString::number(id) + QStringLiteral(" )");
}

// Loads first, then asks what to do. Custom leaves the window open for editing; every other answer
// ends with the window closed, after a send where one was chosen.
void SetupLoader::LoadSetup(int multi)
{
    const QPointer<SetupLoader> window = &instance();
    SetProgCont::mSetID = multi;
    // When nothing was loaded there is nothing to choose, so the chooser is not run.
    if (!SetProgCont::Load_Setup_Arrangement(true, QString())) {
        if (window)
            window->close();
        return;
    }
    // Read from the file data after the load has succeeded; this number is shown in the chooser
    // and is the target of "Send to original locations".
    const int id = NQ4_File_Module::Get_ID_Nu_File(HLQ_FileM_Module::FILEMANData, QByteArrayLiteral("Set**Dat*>"));
    const int answer = SelectLoad::SelectMode(0, ChoiceText(SetProgCont::MultiName(), id));
    // The loaded arrangement, whatever the chooser's run did meanwhile.
    const std::shared_ptr<SetupArrangeClass> arrangement = SetProgCont::SA;
    switch (answer) {
    case SelectLoad::Custom:
        // Brought to the front again after the chooser; the return skips the close at the end.
        if (window)
            window->showInFront();
        return;
    case SelectLoad::SendUnused: {
        if (const NQ4Class* store = Declaration_Module::NQ4OBJ.get(); store && arrangement) {
            SetProgCont::RunOption(SetProgCont::AssignUnused);
            int free = 0;
            // Takes the lowest number whose multi is missing or not OK, and stops there because
            // free is no longer 0. With 1 and 2 held and 3 missing, free becomes 3; with every
            // number taken it stays 0.
            for (int number = 1; number <= SetupArrangeClass::LastProgram && free == 0; ++number) {
                const ObjMultiClass* stored = store->Multi.find(number);
                if (!stored || !stored->OK())
                    free = number;
            }
            arrangement->SetNo = free;
            SetProgCont::ButtFunction(3);
        }
        break;
    }
    case SelectLoad::SendOriginal:
        if (arrangement) {
            // The target number is set before function 3 runs, the same one the Send button calls.
            arrangement->SetNo = id;
            SetProgCont::ButtFunction(3);
        }
        break;
    // Cancel lands here: nothing is sent and the window closes.
    default: break;
    }
    if (window)
        window->close();
}

// ---- the menu bar ----

QAction* SetupLoader::FileMenu() const { return MenuBarSetLoad::shared().Item(QStringLiteral("FileMenu")); }
// The accessors keep no pointers: each call asks the shared menu bar by name, so the strings must
// match the names of its items.
QAction* SetupLoader::FileQuit() const { return MenuBarSetLoad::shared().Item(QStringLiteral("FileQuit")); }
QAction* SetupLoader::UntitledSeparator() const { return MenuBarSetLoad::shared().Item(QStringLiteral("UntitledSeparator")); }
QAction* SetupLoader::FileSaveSetup() const { return MenuBarSetLoad::shared().Item(QStringLiteral("FileSaveSetup")); }
QAction* SetupLoader::FileLoadSetup() const { return MenuBarSetLoad::shared().Item(QStringLiteral("FileLoadSetup")); }
QAction* SetupLoader::UntitledSeparator0() const { return MenuBarSetLoad::shared().Item(QStringLiteral("UntitledSeparator0")); }
QAction* SetupLoader::EditImportCurrentSetup() const { return MenuBarSetLoad::shared().Item(QStringLiteral("EditImportCurrentSetup")); }
QAction* SetupLoader::MIDIMenu() const { return MenuBarSetLoad::shared().Item(QStringLiteral("MIDIMenu")); }
QAction* SetupLoader::MIDIReloadAllSetupObjects() const { return MenuBarSetLoad::shared().Item(QStringLiteral("MIDIReloadAllSetupObjects")); }

// Without a current multi (CUR_SetNo 0 or below) mSetID keeps its last value. It is set ahead of
// the import so that the import finds the new number.
bool SetupLoader::_EditImportCurrentSetup_Action()
{
    // The edited multi is the current multi's: its record takes that number.
    if (Declaration_Module::CUR_SetNo > 0)
        SetProgCont::mSetID = Declaration_Module::CUR_SetNo;
    SetProgCont::ImportEditedMulti();
    return true;
}

// The same load as in LoadSetup but without the chooser: the window stays open whatever the
// outcome, and the result is not looked at.
bool SetupLoader::_FileLoadSetup_Action()
{
    SetProgCont::Load_Setup_Arrangement(true, QString());
    return true;
}

// Goes the way of the Save button, function 2, not through SaveSetup, so there is no reload
// beforehand and no closing afterwards.
bool SetupLoader::_FileSaveSetup_Action()
{
    SetProgCont::ButtFunction(2);
    return true;
}

bool SetupLoader::_FileQuit_Action()
{
    // Closing ends the window, so no member is touched after this call.
    close();
    return true;
}

// Leaves mSetID alone, so the reload runs with the number the last operation set.
bool SetupLoader::_MIDIReloadAllSetupObjects_Action()
{
    SetProgCont::ReloadAll();
    return true;
}

// This and the next three actions only pass an option on; SetProgCont changes the rows, and the
// window keeps no copy.
bool SetupLoader::_EditClearAllnewdestina_Action()
{
    SetProgCont::RunOption(SetProgCont::ClearAllNew);
    return true;
}

bool SetupLoader::_EditSelectAll_Action()
{
    SetProgCont::RunOption(SetProgCont::SelectAll);
    return true;
}

bool SetupLoader::_EditUnselectAll_Action()
{
    SetProgCont::RunOption(SetProgCont::DeselectAll);
    return true;
}

// The same option that LoadSetup runs before sending to unused locations; here nothing is sent.
bool SetupLoader::_OptionsAssignUnusedLocations_Action()
{
    SetProgCont::RunOption(SetProgCont::AssignUnused);
    return true;
}

bool SetupLoader::_OptionsSelectDestinationID_Action()
{
    // With no row selected this passes -1 on, so the decision about a missing selection is left to
    // SelectDestination.
    SetProgCont::SelectDestination(SetPrgC->SelectedRow());
    return true;
}
