/*
 * Builds the front end's window with its fixed grid of controls and carries choices between them
 * and the navigation tree. The tree reaches the controls through hooks that installHooks binds to
 * the view slot; the controls answer by signals, a column's choice going to Z_TREE, a parameter's
 * to PARAM_DISPLAY and a value's to ValueChosen. Menu commands enter the tree through handlers
 * bound to the shared menu bar. The tree pointer is tested before each use, so without a tree a
 * choice has no effect. Tab movement and the speech for a place both rest on one ordered list of
 * the controls.
 */
#include "speech_front_end/ui/QIVS.h"

#include "app/Speech_Module.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "main/KMAINView.h"
#include "main/ui/QIVSearchCombo.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"
#include "speech_front_end/ui/QIVSControlHooks.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/QIVS_Module.h"
#include "speech_front_end/ui/QIVValueCombo.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// No alpha byte is needed: QColor::fromRgb ignores it and gives an opaque colour.
constexpr QRgb FrontEndBackground = 0x0D171E;
// The value combo ends exactly at this width: it starts at 563 and is 284 wide.
constexpr int FrontEndWidth = 847;
constexpr int FrontEndHeight = 364;
// The column grid, three to a row, the parameter list taking the last
// cell of the fourth row and the one below it.
constexpr std::array<QPoint, 13> ColumnPlaces{QPoint(9, 32),   QPoint(193, 32),  QPoint(377, 32),  QPoint(9, 96),
                                              QPoint(193, 96), QPoint(377, 96),  QPoint(9, 160),   QPoint(193, 160),
                                              QPoint(377, 160), QPoint(9, 224),  QPoint(193, 224), QPoint(9, 289),
                                              QPoint(193, 289)};
constexpr int ColumnWidth = 180;
// With the parameter list at y 224 and 125 high, its lower edge is 349, the same as that of the
// last column row (289 + 60). A change of this height must keep the two in step.
constexpr int ColumnHeight = 60;

// The parameter display: the chosen parameter's picture on the window's
// colour.
class ParameterDisplay : public QWidget {
public:
    // Keeps a reference to the window's image and not a copy, so a picture assigned to Display
    // later appears at the next repaint.
    ParameterDisplay(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.fillRect(rect(), QColor::fromRgb(FrontEndBackground));
        // Display is null until a parameter has been drawn; then only the background is painted.
        if (!picture_.isNull())
            g.drawImage(0, 0, picture_);
    }

private:
    const QImage& picture_;
};

// The nine Menus items hidden, in the order the window hides them.
void hideMenusItems(MenuBarAppQIV& bar)
{
    for (const char* item : MenuBarAppQIV::MenusItems)
        bar.Item(QLatin1String(item))->setVisible(false);
}

// Makes a status label whose parent owns it. The text wraps from the top left corner, so a longer
// status grows downwards inside its fixed place, and the "-" stands there until a hook sets a
// text.
QLabel* statusText(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    QPalette palette = label->palette();
    // White, because the default text colour would hardly show on the dark window background.
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

QIVS::QIVS()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("QIVS"));
    setWindowTitle(QStringLiteral("NQ4 for QIV"));
    // Closing deletes the window, so whatever may outlive it, such as the menu handlers, has to
    // check that it still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(FrontEndBackground));
    setPalette(palette);
    setFixedSize(FrontEndWidth, FrontEndHeight);
    // The bar comes before the controls.
    bindMenuBar(MenuBarAppQIV::shared());

    // Created in the window's control order, which the Tab key follows.
    const auto column = [this](int index) {
        // A column stays hidden until the tree shows it. The index ties everything together: it
        // picks the place in the grid, it is the number XList_Changed hands to the tree, and it
        // tells spokenRowOf which list a row belongs to.
        auto* list = new QIVSListClass(this);
        list->setObjectName(QStringLiteral("XList%1").arg(index));
        list->setGeometry(QRect(ColumnPlaces[std::size_t(index)], QSize(ColumnWidth, ColumnHeight)));
        list->hide();
        connect(list, &QIVSListClass::Changed, this, [this, index] { XList_Changed(index); });
        list->installEventFilter(this);
        list->SpokenRow = spokenRowOf(index);
        XList[std::size_t(index)] = list;
    };
    // Only the first seven columns are made here. The parameter list, search combo and value
    // choosers come next, and columns 7 to 12 follow after them; places() repeats this order and
    // must change with it.
    for (int i = 0; i <= 6; ++i)
        column(i);

    ParList = new QIVSListClass(this);
    ParList->setObjectName(QStringLiteral("ParList"));
    ParList->setGeometry(377, 224, 180, 125);
    ParList->hide();
    connect(ParList, &QIVSListClass::Changed, this, &QIVS::ParList_Changed);
    ParList->installEventFilter(this);
    ParList->SpokenRow = spokenRowOf(QIVSView::ParameterList);
    // Entered by Tab, the parameter list says the parameter with its value,
    // as every move within it does.
    ParList->SpokenOnFocus = [this] {
        // spokenPlace calls this function without testing it, so it must stay set for as long as
        // the window lives.
        return QIVS_Module::QIVC ? QIVS_Module::QIVC->SpokenParameter(ParList->SelectedText())
                                 : ParList->SelectedText();
    };

    ParDSPL = new ParameterDisplay(this, Display);
    ParDSPL->setObjectName(QStringLiteral("ParDSPL"));
    ParDSPL->setGeometry(563, 58, 277, 100);
    ParDSPL->setFocusPolicy(Qt::NoFocus);

    SearC = new QIVSearchCombo(this);
    SearC->setObjectName(QStringLiteral("SearC"));
    SearC->setGeometry(563, 32, 277, 20);
    SearC->hide();
    SearC->installEventFilter(this);

    QIVValL = new QIVValueList(this);
    QIVValL->setObjectName(QStringLiteral("QIVValL"));
    QIVValL->setGeometry(563, 163, 277, 100);
    QIVValL->hide();
    QIVValL->installEventFilter(this);
    connect(QIVValL, &QIVValueList::Applied, this, &QIVS::ValueApplied);
    QIVValL->SpokenOnFocus = [this] {
        return QIVS_Module::QIVC ? QIVS_Module::QIVC->SpokenValue() : QIVValL->SelectedText();
    };

    QIVValC = new QIVValueCombo(this);
    QIVValC->setObjectName(QStringLiteral("QIVValC"));
    // Starts at the same corner as the value list, since the two are alternatives and the value
    // chooser preference decides which one is used.
    QIVValC->setGeometry(563, 163, 284, 20);
    QIVValC->hide();
    QIVValC->installEventFilter(this);
    connect(QIVValC, &QIVValueCombo::Applied, this, &QIVS::ValueApplied);

    StatL = statusText(this, "StatL", QRect(569, 270, 271, 74));
    StatV = statusText(this, "StatV", QRect(9, 9, 831, 15));

    for (int i = 7; i < Columns; ++i)
        column(i);

    // Comes last, when every control a handler may touch exists.
    bindMenuHandlers();
}

// Showing a window that is already open does not bring it to the front, hence the raise and the
// activation. The activation then arrives in event() as WindowActivate and makes this the current
// form.
void QIVS::showMe()
{
    QIVS& window = openedInstance();
    window.show();
    window.raise();
    window.activateWindow();
}

void QIVS::Event_Open()
{
    installHooks();
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    // A stored preference that has no matching menu item leaves the marks as they are.
    if (QAction* chosen = bar.Item(QStringLiteral("OptionsPrefVB"), ControlPreferences::Pref_Control[ControlPreferences::ValueChooserPref]))
        chosen->setChecked(true);
    hideMenusItems(bar);
}

// Gathers the controls, takes the general hooks made for them and adds the ones that need the
// window itself. The controls must already exist, because their pointers are copied here.
void QIVS::installHooks()
{
    QIVSControls controls;
    for (int i = 0; i < Columns; ++i)
        controls.columns[std::size_t(i)] = XList[std::size_t(i)];
    controls.parameters = ParList;
    controls.valueList = QIVValL;
    controls.valueCombo = QIVValC;
    controls.parameterStatus = StatL;
    controls.pathLine = StatV;
    controls.display = ParDSPL;
    // Returns a whole new set of hooks, so the window's own hooks can only be filled in after this
    // call.
    QIVSView::Hooks hooks = QIVSControlHooks(controls);
    // The new picture replaces Display, which ParDSPL refers to; without the update call the old
    // one would stay on screen.
    hooks.DrawParameter = [this](QvSVirPRGCont& control, int, int) {
        Display = ParameterControlDrawing::instance().ImageQ(control);
        ParDSPL->update();
    };
    hooks.PrepareSearch = [this](int index, const QString& view) { SearC->PREPARESEARCH(index, view); };
    // Cancels a preparation first, then hides through QIVSHide, so that focus in the combo's field
    // does not move on to a list and choose a row there.
    hooks.HideSearch = [this] {
        SearC->CancelPreparation();
        QIVSHide(*SearC);
    };
    hooks.RunCommand = &QIVS_Module::RunCommand;
    hooks.LayerInfo = &QIVS_Module::CMD_LAY_LayerInfo;
    // The hooks are moved away here, so any further hook has to be set above this line.
    bindView(QIVSView::Slot, std::move(hooks));
    // The search combo lists what the store holds, also after a deletion
    // or a reception while it is on show.
    bindView(KMAINView::ListFollower, KMAINView::ListFollowerHooks{.StoreChanged = [this](KMAINView::BankList list) {
                 // True for the program list, false for any other list of the store.
                 SearC->FollowStore(list == KMAINView::BankList::Programs);
             }});
}

void QIVS::bindMenuHandlers()
{
    // The menu bar is shared and the handlers stay with it, so they hold a guarded pointer, which
    // turns null once the window is destroyed.
    const QPointer<QIVS> self(this);
    const auto mode = [self](void (QivClass::*change)()) -> NamedMenuBar::Handler {
        return [self, change] {
            // With the window or the tree gone nothing is run, but the command still counts as
            // handled.
            if (self && QIVS_Module::QIVC)
                (QIVS_Module::QIVC.get()->*change)();
            return true;
        };
    };
    // A Menus item hands its caption to the tree, which runs its command.
    const auto menus = [self](const char* caption) -> NamedMenuBar::Handler {
        // Only the pointer to the caption is captured, so callers must pass string literals or
        // other text that lasts as long as the handler.
        return [self, caption] {
            // The caption goes in as if it were a row chosen in column 0, though without the
            // ResetBoxes call that a real column choice makes first.
            if (self && QIVS_Module::QIVC)
                QIVS_Module::QIVC->Z_TREE(0, QLatin1String(caption));
            return true;
        };
    };
    // The names on the left must match the bar's item names. The indexed OptionsPrefVB handler
    // differs from the others in answering false when the window is gone.
    MenuBarAppQIV::shared().Bind(
        this,
        {
            {"ModePROGRAM", mode(&QivClass::CHANGE_MODE_PROGRAM)},
            {"ModeSETUP", mode(&QivClass::CHANGE_MODE_SETUP)},
            {"ModeMIDISETTINGS", mode(&QivClass::CHANGE_MODE_MIDI)},
            {"ModeMASTER", mode(&QivClass::CHANGE_MODE_MASTER)},
            {"ModeEffectSettings", mode(&QivClass::CHANGE_MODE_EFFECTS)},
            {"ModeEQCompressor", mode(&QivClass::CHANGE_MODE_EQCOMP)},
            {"MenusProgramMenu", menus("Program Menu")},
            {"MenusProgramInfo", menus("Program Info")},
            {"MenusLayerMenu", menus("Layer Menu")},
            {"MenusWriteProgram", menus("Write Program")},
            {"MenusSetupMenu", menus("Setup Menu")},
            {"MenusWriteSetup", menus("Write Setup")},
            {"MenusZoneMenu", menus("Zone Menu")},
            {"MenusWriteMasterMIDI", menus("Write Master MIDI")},
            {"MenusWriteMasterTable", menus("Write Master Table")},
        },
        {{"OptionsPrefVB", [self](int index) { return self && self->_OptionsPrefVB_Action(index); }}});
}

// Run on each activation of the window, so Cur_Form follows the user back here from another
// window.
void QIVS::Event_Activate() { New_ProgramModule::Cur_Form = this; }

bool QIVS::Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers)
{
    // Shift pressed alone gives an empty text, which has to be turned away before the first
    // character is read.
    if (!QIVS_Module::QIVC || !(modifiers & Qt::ShiftModifier) || key.isEmpty())
        return false;
    // Shift turns the main keyboard's minus into an underscore on the usual
    // layouts; it steps back as the keypad's minus does.
    const QChar first = key.at(0);
    // Only the first character counts: "+" gives 1, "-" and "_" give -1, and something like "A"
    // gives 0 and changes nothing.
    const int step = first == QLatin1Char('+')                                 ? 1
                     : first == QLatin1Char('-') || first == QLatin1Char('_') ? -1
                                                                               : 0;
    if (step != 0) {
        QIVS_Module::QIVC->CHANGE_ZONE(step);
        QIVS_Module::QIVC->CHANGE_LAYER(step);
    }
    return false;
}

// Runs after the list has spoken the row, since the list raises Changed last.
void QIVS::XList_Changed(int column)
{
    if (!QIVS_Module::QIVC || column < 0 || column >= Columns)
        return;
    // The row's text is read only after this call, so ResetBoxes has to leave the selection in the
    // given column alone.
    QIVS_Module::QIVC->ResetBoxes(column);
    QIVS_Module::QIVC->Z_TREE(column, XList[std::size_t(column)]->SelectedText());
    // A command the choice ran may have closed the window.
    if (QIVS::existing() == this)
        ShowMenusItems();
}

// Works out the items afresh from the columns: all are hidden first, so none is left over from an
// earlier branch. Several columns may ask for the same item, which does no harm.
void QIVS::ShowMenusItems()
{
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    hideMenusItems(bar);
    const auto show = [&bar](const char* item) { bar.Item(QLatin1String(item))->setVisible(true); };
    for (QIVSListClass* list : XList) {
        // ResetMe hides a list but keeps its EditType, so without this test a column of an
        // abandoned branch would still bring up its menu items. isHidden looks at the column's own
        // state and not at whether the window is on screen.
        if (list->isHidden())
            continue;
        if (list->EditType == QLatin1String("Program Mode")) {
            show("MenusProgramMenu");
            show("MenusProgramInfo");
        } else if (list->EditType == QLatin1String("Setup Mode")) {
            show("MenusSetupMenu");
        } else if (list->EditType == QLatin1String("Edit Zone")) {
            show("MenusZoneMenu");
        }
    }
}

void QIVS::ParList_Changed()
{
    if (!QIVS_Module::QIVC)
        return;
    const QString name = ParList->SelectedText();
    // The parameter is put on display before it is spoken. The list has already said the row as
    // SpokenRow words it; the Talk below gives the parameter together with its value.
    QIVS_Module::QIVC->PARAM_DISPLAY(name);
    Speech_Module::Talk(QIVS_Module::QIVC->SpokenParameter(name));
    QIVS_Module::QIVC->LastControl = QIVSView::ParameterList;
}

void QIVS::ValueApplied(const QvSVirPRGCont& control)
{
    if (QIVS_Module::QIVC)
        QIVS_Module::QIVC->ValueChosen(control);
}

// The function returned keeps the list number and no window. It looks the tree up at each call, so
// a tree that is created or dropped later is taken into account, and without one the plain text is
// spoken.
std::function<QString(int, const QString&)> QIVS::spokenRowOf(int list)
{
    return [list](int row, const QString& text) {
        return QIVS_Module::QIVC ? QIVS_Module::QIVC->SpokenRow(list, row, text) : text;
    };
}

// Gives 17 places: 0 to 6 are columns 0 to 6, 7 is the parameter list, 8 the search combo, 9 and
// 10 the value list and combo, and 11 to 16 are columns 7 to 12. Hidden controls are included;
// callers filter them.
QList<QWidget*> QIVS::places() const
{
    // The window's control order, which Tab follows.
    QList<QWidget*> order;
    for (int i = 0; i <= 6; ++i)
        order << XList[std::size_t(i)];
    order << ParList << SearC << QIVValL << QIVValC;
    for (int i = 7; i < Columns; ++i)
        order << XList[std::size_t(i)];
    return order;
}

qsizetype QIVS::focusedPlace(const QList<QWidget*>& order) const
{
    // This is the window's own focus child, which Qt remembers even while another window is
    // active.
    const QWidget* focused = focusWidget();
    for (qsizetype i = 0; focused && i < order.size(); ++i) {
        if (order[i] == focused || order[i]->isAncestorOf(focused))
            return i;
    }
    return -1;
}

// Qt hands a Tab from a child control up to its window, so this decides for all of them. Each path
// that stays in this code answers true, which tells Qt that the key is dealt with.
bool QIVS::focusNextPrevChild(bool next)
{
    const QList<QWidget*> order = places();
    const qsizetype at = focusedPlace(order);
    const auto reachable = [](const QWidget* place) {
        return !place->isHidden() && place->isEnabled() && place->focusPolicy() != Qt::NoFocus;
    };
    // Before a mode is chosen no place is shown: Tab says the window the
    // keys are in, as it stays there.
    if (at < 0 && std::none_of(order.begin(), order.end(), reachable)) {
        Speech_Module::TalkAgain(windowTitle());
        return true;
    }
    // Something can be reached but the focus is in none of the places, so Qt's own order picks the
    // first stop.
    if (at < 0)
        return ViewWindow<QWidget>::focusNextPrevChild(next);
    // Walks one way until a place can take the focus. With the focus in column 2 and columns 3 to
    // 6 hidden, Tab tries places 3 to 6 and stops at 7, the parameter list, if that is shown.
    // Shift+Tab in column 0 starts at -1, so the loop never runs.
    for (qsizetype i = next ? at + 1 : at - 1; i >= 0 && i < order.size(); i += next ? 1 : -1) {
        QWidget* place = order[i];
        if (reachable(place)) {
            // The reason matters: on a Tab or Backtab reason the lists repeat text that was
            // already said last, so that the key is always answered.
            place->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Past the last place (a caption with no value chooser, the value
    // chooser itself) or before the first, the focus stays: going round to
    // column 1 would leave the next arrow key to choose another row there
    // and throw the branch away. Where the user still is, is said again.
    Speech_Module::TalkAgain(spokenPlace(order[at]));
    return true;
}

QString QIVS::SpokenPlace() const
{
    const QList<QWidget*> order = places();
    const qsizetype at = focusedPlace(order);
    return at < 0 ? QString() : spokenPlace(order[at]);
}

QString QIVS::spokenPlace(QWidget* place) const
{
    // Must come before the cast below, because the parameter list is a QIVSListClass too and would
    // be spoken without its value.
    if (place == ParList)
        return ParList->SpokenOnFocus();
    if (place == SearC)
        return SearC->SpokenText();
    if (place == QIVValL)
        return QIVValL->SpokenOnFocus();
    if (place == QIVValC)
        return QIVValC->currentText();
    if (auto* list = qobject_cast<QIVSListClass*>(place))
        return list->SpokenRow(list->SelectedRow(), list->SelectedText());
    // Not reached for anything in places(): each entry there is handled above.
    return QString();
}

bool QIVS::_OptionsPrefVB_Action(int index)
{
    // An index other than 0 or 1 is taken as handled and changes nothing.
    if (index != 0 && index != 1)
        return true;
    // Stored before the parameter is selected again, so that the display this sets off already
    // finds the new preference.
    ControlPreferences::Pref_Control[ControlPreferences::ValueChooserPref] = index;
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    bar.Item(QStringLiteral("OptionsPrefVB"), index)->setChecked(true);
    if (!ParList->isHidden()) {
        // The shown parameter is shown and spoken again, now in the chosen
        // control.
        const int row = ParList->SelectedRow();
        // Selecting the row that is already selected would raise no change. Clearing it first is
        // silent, as the list ignores a change to no row, and the second call then runs
        // ParList_Changed. If no row was selected, both calls do nothing.
        ParList->SelectRow(-1);
        ParList->SelectRow(row);
    }
    // The two marks are set one by one: choosing 1 checks item 1 above and clears item 0 here.
    bar.Item(QStringLiteral("OptionsPrefVB"), 1 - index)->setChecked(false);
    QWidget* other = index == 0 ? static_cast<QWidget*>(QIVValC) : static_cast<QWidget*>(QIVValL);
    QWidget* chosen = index == 0 ? static_cast<QWidget*>(QIVValL) : static_cast<QWidget*>(QIVValC);
    other->hide();
    chosen->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QIVS::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

bool QIVS::eventFilter(QObject* watched, QEvent* event)
{
    // The controls take the keys first; the window still sees each one.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The filter runs before the control handles the key, and the answer is dropped, so a zone
        // or layer step happens first and the control still gets its key.
        Event_KeyDown(key->text(), key->modifiers());
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}
