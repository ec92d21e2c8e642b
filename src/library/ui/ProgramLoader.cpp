/*
 * Drives ProgCont from one shared window. The entry operations create the window, store channel
 * and program number in mCHAN and mPrgID, and then call a ProgCont load, reload or save. Hooks
 * bound in the constructor bring the arrangement back to the panel through showArrangement.
 * Buttons and menu items call ProgCont as well, so the window keeps no copy of the data. Where a
 * call may outlast the window, a QPointer guards it.
 */
#include "library/ui/ProgramLoader.h"

#include "app/Declaration_Module.h"
#include "app/ui/SpokenFocus.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_REC_SM.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/ArrangementChoosers.h"
#include "library/ProgCont.h"
#include "library/ProgramLoaderView.h"
#include "library/ui/ArrangementWindowParts.h"
#include "library/ui/MenuBarPrgLoad.h"
#include "library/ui/ProgContPanel.h"
#include "main/ui/WindowKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {

using namespace ArrangementWindowParts;

// Neighbours stand 65 pixels apart, except for a step of 76 between 139 and 215 that sets the last
// two buttons off as a group.
constexpr std::array<int, 5> ProgramLoaderButtonLefts{9, 74, 139, 215, 280};
constexpr int ProgramLoaderOptionsLeft = 831;

} // namespace

ProgramLoader::ProgramLoader() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    Frame(*this, QStringLiteral("ProgramLoader"), QStringLiteral("Program Loader"));
    setFocusPolicy(Qt::StrongFocus);

    // Runs before the hooks are bound, while ArrPrgC is still null: showArrangement would
    // dereference it. Since creating the window clears ProgCont, the entry operations call
    // instance() before they fill in channel and program.
    ProgCont::Clear();
    // Hidden until a list is shown, its hooks must reach it from creation:
    // LoadProgram fills the panel before the window is shown.
    bindOpenFlag(ProgramLoaderView::ProgramLoader_ON, OpenWhile::Created);
    bindView(ProgramLoaderView::Slot,
             {.ShowArrangement = [this] { showArrangement(); },
              .FetchEdited =
                  [](int channel) {
                      M_REC_SM::instance().ShowMeModal(QStringLiteral("LoadToPrgLoader"), RecKind::WholeProgram,
                                                       channel);
                  },
              .SelectProgram = [](int channel, int number) { CommandModule::Select_Program(channel, number, false); }});

    ArrPrgC = new ProgCont::Panel(this);
    // The starting height is 379 - 28 - 20 = 331; resizeEvent applies the same margins to the
    // content's actual height.
    ArrPrgC->setGeometry(PanelLeft, PanelTop, 890, Height - PanelTop - PanelBottomMargin);

    static const std::array<const char*, 5> captions{"Import", "Load", "Save", "Send", "Audition"};
    static const std::array<QColor, 5> faces{QColor(35, 35, 35), QColor(35, 35, 35), QColor(35, 35, 35),
                                             QColor(100, 20, 50), QColor(30, 60, 50)};
    // The index doubles as the command number for ProgCont::ButtFunctions, so the order of the
    // captions matters: the menu's save passes 2 and LoadProgram passes 3 to send. Reordering the
    // buttons means changing those calls too.
    for (int i = 0; i < 5; ++i) {
        const auto at = std::size_t(i);
        Button_Class* button = FunctionButton(this, QStringLiteral("ButtF%1").arg(i), QLatin1String(captions[at]),
                                              ProgramLoaderButtonLefts[at], faces[at]);
        connect(button, &Button_Class::Click, this, [i] { ProgCont::ButtFunctions(i); });
        ButtF[at] = button;
    }

    SetLab = ListLabel(this, QStringLiteral("Program object dependencies:"), QRect(373, 6, 245, 18), *ArrPrgC->DepList);

    ButtonO = FunctionButton(this, QStringLiteral("ButtonO"), QStringLiteral("Options"), ProgramLoaderOptionsLeft);
    connect(ButtonO, &Button_Class::Click, this, &ProgramLoader::ButtonO_Click);
    // Stays hidden until showArrangement finds a program with a visible list.
    ButtonO->hide();
    spokenFocus_ = std::make_unique<SpokenFocus>(*this);

    // The scroll limit set below comes to a height of 28 + 38 + 20 = 86: QRect::bottom() is the
    // last row inside the display, 37, hence the + 1.
    bindMenuBar(MenuBarPrgLoad::shared());
    // Lower than the panel's display, the window scrolls; down to there the
    // panel's list follows its height.
    bindScrolling(QSize(Width, PanelTop + ArrPrgC->LCD->geometry().bottom() + 1 + PanelBottomMargin));
    // The menu bar is shared and can outlive this window. The QPointer turns null when the window
    // is destroyed, and the handler then returns false instead of calling into a deleted object.
    const auto bound = [this](bool (ProgramLoader::*handler)()) -> NamedMenuBar::Handler {
        return [target = QPointer<ProgramLoader>(this), handler] { return target && (target->*handler)(); };
    };
    MenuBarPrgLoad::shared().Bind(this, {
        {"EditImportCurrentSetup", bound(&ProgramLoader::_EditImportCurrentSetup_Action)},
        {"FileLoadSetup", bound(&ProgramLoader::_FileLoadSetup_Action)},
        {"FileSaveSetup", bound(&ProgramLoader::_FileSaveSetup_Action)},
        {"FileQuit", bound(&ProgramLoader::_FileQuit_Action)},
        {"MIDIReloadAllSetupObjects", bound(&ProgramLoader::_MIDIReloadAllSetupObjects_Action)},
    });
}

ProgramLoader::~ProgramLoader() = default;

// Only the panel's height follows the window; its width stays as set. The clamp matters for very
// low content: a height of 40 would give 40 - 28 - 20 = -8, which becomes 0.
void ProgramLoader::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The window's own menu bar, where it sits above the content, is not
    // part of the height the panel follows.
    ArrPrgC->resize(ArrPrgC->width(), qMax(0, content().height() - PanelTop - PanelBottomMargin));
}

void ProgramLoader::changeEvent(QEvent* event)
{
    ViewWindow<QWidget>::changeEvent(event);
    // ActivationChange arrives on losing activation too, hence the second test. Taking the focus
    // itself lets the window's keyPressEvent see the keys first, rather than whichever button had
    // the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void ProgramLoader::keyPressEvent(QKeyEvent* event)
{
    // Keys the shared handler does not take go on to the base class, so they keep their ordinary
    // Qt handling.
    if (!Win_Manage_Module::Win_Key_Down(this, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void ProgramLoader::showArrangement()
{
    ArrPrgC->ShowArrangement();
    // Program() is tested first, so SA is dereferenced only when there is a program.
    ButtonO->setVisible(ProgCont::Program() && ProgCont::SA->DepList.Visible());
}

QPoint ProgramLoader::OptionsPoint() const { return ButtonO->mapToGlobal(QPoint(0, ButtonO->height())); }

void ProgramLoader::ButtonO_Click()
{
    const QPoint at = OptionsPoint();
    ProgCont::OptionMenu(at.x(), at.y());
}

// ---- the entry operations ----

void ProgramLoader::ShowMeX(int channel, int program)
{
    // The window comes first, because creating it clears ProgCont; channel and program must then
    // be in place before ReloadAll.
    instance().showInFront();
    ProgCont::mCHAN = channel;
    ProgCont::mPrgID = program < 0 ? 1 : program;
    ProgCont::ReloadAll();
}

void ProgramLoader::SaveProgram(int program, int channel)
{
    // The pointer is tested again after the save, since the window may be gone by then. A failed
    // save leaves it open.
    const QPointer<ProgramLoader> window = &instance();
    window->showInFront();
    ProgCont::mCHAN = channel;
    ProgCont::mPrgID = program;
    ProgCont::ReloadAll();
    // No program at the channel: nothing to name, no save dialog.
    if (!ProgCont::Program()) {
        ProgCont::TellNoProgram();
        return;
    }
    // The save says that it was saved, or why not.
    if (ProgCont::Save_Program_Arrangement(true, ProgCont::ProgramName()) && window)
        window->close();
}

QString ProgramLoader::ChoiceText(const QString& name, int id)
{
    // For the name "Pad", id 5 gives "Pad     ( Org ID 5 )" and id 0 gives "Pad     (0)".
    return name + (id >= 1 ? QStringLiteral("     ( Org ID ") + QString::number(id) + QStringLiteral(" )")
                           : QStringLiteral("     (") + QString::number(id) + QStringLiteral(")"));
}

void ProgramLoader::LoadProgram(int program, int channel)
{
    // Creates the window without showing it, so that its hooks are bound during the load. Only the
    // Custom answer brings it to the front.
    const QPointer<ProgramLoader> window = &instance();
    ProgCont::mCHAN = channel;
    ProgCont::mPrgID = program;
    if (!ProgCont::Load_Program_Arrangement(true, QString())) {
        if (window)
            window->close();
        return;
    }
    if (!ProgCont::Program())
        return;
    // Read once, before the chooser runs, so the number the user sees in the choice text is also
    // the one stored in SetNo for sending.
    const int id = NQ4_File_Module::Get_ID_Nu_File(HLQ_FileM_Module::FILEMANData, QByteArrayLiteral("Prog*Dat*>"));
    const int answer = SelectLoad::SelectMode(0, ChoiceText(ProgCont::ProgramName(), id));
    // The loaded arrangement, whatever the chooser's run did meanwhile.
    const std::shared_ptr<SetupArrangeClass> arrangement = ProgCont::SA;
    switch (answer) {
    case SelectLoad::Custom:
        if (window)
            window->showInFront();
        return;
    case SelectLoad::SendOriginal:
        if (arrangement) {
            // The target number has to be set before command 3, "Send", is started.
            arrangement->SetNo = id;
            ProgCont::ButtFunctions(3);
        }
        break;
    default: break;
    }
    if (window)
        window->close();
}

// ---- the menu bar ----

QAction* ProgramLoader::FileMenu() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("FileMenu")); }
QAction* ProgramLoader::EditImportCurrentSetup() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("EditImportCurrentSetup")); }
QAction* ProgramLoader::UntitledSeparator0() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("UntitledSeparator0")); }
QAction* ProgramLoader::FileLoadSetup() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("FileLoadSetup")); }
QAction* ProgramLoader::FileSaveSetup() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("FileSaveSetup")); }
QAction* ProgramLoader::UntitledSeparator() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("UntitledSeparator")); }
QAction* ProgramLoader::FileQuit() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("FileQuit")); }
QAction* ProgramLoader::MIDIMenu() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("MIDIMenu")); }
QAction* ProgramLoader::MIDIReloadAllSetupObjects() const { return MenuBarPrgLoad::shared().Item(QStringLiteral("MIDIReloadAllSetupObjects")); }

bool ProgramLoader::_EditImportCurrentSetup_Action()
{
    ProgCont::mCHAN = Declaration_Module::CUR_CHANNEL;
    // 0 stands for the program being edited on the channel, not for a stored number.
    ProgCont::mPrgID = 0;
    ProgCont::Internal_Load_Prg_Arr(true);
    return true;
}

bool ProgramLoader::_FileLoadSetup_Action()
{
    // Loads into the channel and program set last. Unlike LoadProgram it offers no choice of mode
    // afterwards, and the window stays open whether or not the load succeeds.
    ProgCont::Load_Program_Arrangement(true, QString());
    return true;
}

bool ProgramLoader::_FileSaveSetup_Action()
{
    ProgCont::ButtFunctions(2);
    return true;
}

bool ProgramLoader::_FileQuit_Action()
{
    // Closing ends the window, so no member is touched after this call.
    close();
    return true;
}

bool ProgramLoader::_MIDIReloadAllSetupObjects_Action()
{
    ProgCont::ReloadAll();
    return true;
}
