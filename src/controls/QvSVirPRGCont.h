#pragma once

#include "controls/ParameterFamily.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ParameterControlPainter;
class ValueList;

// Control kinds (a control's CntType).
namespace ControlKind {
inline constexpr int ValueBox = 0;
inline constexpr int Led = 1;
inline constexpr int HorizontalSlider = 2;
inline constexpr int Knob = 3;
inline constexpr int VerticalSlider = 4;
inline constexpr int DragBox = 5;
inline constexpr int SwitchButton = 11;
inline constexpr int Drawbar = 77;
inline constexpr int ModulatedEffect = 100;
} // namespace ControlKind

// The parameter control behind every entry of every parameter table: the
// parameter's identity, range, value and look, and the one road by which
// every edit, menu request, release and right click reaches the handlers of
// the parameter's family. It is not a widget: hosts show what its painter
// draws and forward their events to it.
class QvSVirPRGCont {
public:
    int mValue = 0;
    int Min = 0;
    int Max = 0;
    // Knob: Max - Min; sliders and drawbar: value units per pixel of travel
    // (0 when the travel is too short to have any).
    float Range = 0;
    QString ValueLabel;
    // Value-text format number handed to the family's value-text function.
    int Param = 0;
    int CntType = 0;
    int SliderZone = 0;
    int Offset = 0;
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    int Align = 0;
    int KnTop = 0;
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    // The value last painted; -999 makes the next value paint whatever it is.
    int nValue = 0;
    int ValueLabWidth = 0;
    int ParamType = 0;
    int EQT = 0;
    // Algorithm block of an algorithm-modulation entry: the block parameter is
    // xIndex - 100 * MixP - 400.
    int MixP = 0;
    // Value-text source: 0 family texts, -1 decimal, 99 decimal or "NONE",
    // 5 algorithm-modulation texts, 1 family texts of some common entries.
    int Domain = 0;
    // Colours as 0xRRGGBB.
    std::uint32_t LayParCaptionColor = 0;
    std::uint32_t LayParCntColor = 0;
    int LayParCntFontSize = 0;
    std::uint32_t LayParLabColor = 0;
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool DB_ON = false;
    QString caption;
    bool HasCaption = false;
    int WPX = 0;
    // The parameter id of the entry in its table; every dispatch carries it.
    int xIndex = 0;
    float ScaleWN = 0;
    int width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    QString HelpTag;
    bool Visible = false;
    int Group = 0;
    // The parameter family (ParameterFamily).
    int DomainType = 0;
    int BackStyle = 0;
    bool FXMoD = false;
    int FXnoIndex = 0;
    int mcntTypex = 0;
    int FXPmIndex = 0;
    int Unit_type = 0;
    int Display_Type = 0;
    int BoxNo = 0;
    // Instance (controller 113), segment (112) and parameter number (114) of
    // the parameter message that carries this parameter.
    int NRPN_i = 0;
    int NRPN_s = 0;
    int NRPN_p = 0;
    int KnobType = 0;
    std::uint32_t SliderColor = 0x202020;
    int SliderType = 0;
    // A control of a family that holds its sending back (the organ's): a
    // change is stored without being sent; the family's editor sends the last
    // one later through CEXE_ValueChanging.
    bool BlockDragSend = false;
    bool DragON = false;

    // Draws every control; installed by the drawn face of the widget library.
    // Null: nothing is painted.
    static ParameterControlPainter* Painter;

    // --- Set-up -------------------------------------------------------------
    void InitBounds(int left, int top, int w, int h, bool visible, int backStyle);
    // The seventh argument is a leftover every table fills with 5555; it is
    // not stored.
    void InitParams(int index, const QString& text, int domainType, int min, int max, int domain, int spare,
                    int paramType, int param, int group, int wpx);
    // The identity call of the multi tables and the arpeggiator pages; Domain,
    // ParamType and WPX stay as they are.
    void SetCont(int index, const QString& text, int min, int max, int domainType, int group, int nrpnS, int nrpnI,
                 int nrpnP, int param);
    // Last of the set-up: the look, then the layout the family registered as
    // its face, then the caption.
    void InitApear(int cntType, int valueLabWidth, int align, bool hasBevel, bool hasCaption, int sliderSize);
    // The layouts a family names as its face; InitCOM, InitSTP and InitPRG
    // are one procedure.
    void InitPRG();
    void InitCOM();
    void InitSTP();
    void InitMST();
    // The face of a family whose controls keep the layout their own set-up
    // gives them: it lays out nothing.
    void KeepLayout() {}
    // The short identity call of tables that give no look yet.
    void Setup(int index, int domainType, int group, int min, int max, const QString& text);
    void SetCaption(const QString& text);
    void DrawBevel(int w, int h);
    // Hook run before the family's right-click handler; does nothing.
    void PROPERT() {}

    // --- Value --------------------------------------------------------------
    void SetMinMax(int first, int last);
    // A value from the keyboard or a store: stored as given and repainted.
    void SetValue(int channel, int layer, int value);
    // A value chosen in a menu or pop-up: ignored outside Min..Max (a range
    // that follows another value taken for that channel and layer), otherwise
    // stored and dispatched, also when it equals the old one. A control whose
    // sending is held back (BlockDragSend) is still sent: through
    // DeferSend when one is installed, otherwise at once. So is an arrow-key
    // step of such an entry (EH_KeyDown). True when the value was taken.
    bool PutValue(int channel, int index, int value);
    // Where a chosen value of a held-back control goes to be sent later: the
    // organ editor's timed send installs it.
    static inline std::function<void(QvSVirPRGCont&)> DeferSend;
    // Whether a change of this control is stored without being sent: it is
    // held back (BlockDragSend) and its family holds sends back (the
    // organ's). Only such a control has a change left for a timed send to
    // carry; any other sent its change already.
    bool heldBack() const;
    // A step by the arrow keys or the wheel; a step that would leave the range
    // is refused whole.
    void Increment(int channel, int layer, int step);
    // The value text the control would show for value; empty for a value the
    // parameter does not have.
    QString FindLabel(int value) const;
    // Moves on by step from mValue to the first value that has a text, within
    // Min..Max, and dispatches it; false when there is none.
    bool FindNext(int channel, int layer, int spare, int step);
    // Flips a 0..1 value; false (and nothing changes) for any other range.
    bool ToggleValue(int channel, int layer);

    // --- Dispatch to the family ---------------------------------------------
    void CEXE_ValueChanged(int channel, int layer, int id, int value);
    // As CEXE_ValueChanged, but an organ entry is always sent.
    void CEXE_ValueChanging(int channel, int layer, int id, int value);
    void CEXE_Show_Menu(int channel, int layer, int id, int value, int x, int y);
    // The value menu placed as for a value box laid out to the right.
    void Show_Menu(int channel, int layer, int x, int y);
    void CEXE_MouseUp(int channel, int layer, int id, int value);
    void CEXE_RightClick(int channel, int layer, int id, int value);

    // The value last dispatched for (channel, index), or fallback when none was.
    int StoredValue(int channel, int index, int fallback) const;

    // What a family handler receives. index is the layer for layer entries,
    // the zone for multi entries. For an algorithm-modulation entry id is the
    // block parameter and block the algorithm block. send is false for an
    // organ entry whose change is to be stored only. x and y place a menu.
    struct ParameterAction {
        int channel = 0;
        int index = 0;
        int id = 0;
        int value = 0;
        int block = 0;
        int x = 0;
        int y = 0;
        bool send = true;
    };
    using Handler = std::function<void(QvSVirPRGCont&, const ParameterAction&)>;
    using ChangeHandler = Handler;
    // Every family offers the same four handlers.
    enum class HandlerKind { ValueChanged, ShowMenu, MouseUp, RightClick };
    // Where a family sends an action (see FamilyValues::route).
    using Route = std::function<std::optional<int>(const QvSVirPRGCont&, HandlerKind, ParameterAction&)>;
    // Each family's owner installs its handlers under its family code, and
    // under the codes its registered routes send a group's actions to; an
    // empty handler removes one.
    static void setHandler(HandlerKind kind, int route, Handler handler);
    static void setChangeHandler(int route, Handler handler);
    // The route of a group whose changes and menus its owner handles apart,
    // under the group's own code; its releases and right clicks stay the
    // family's.
    static std::optional<int> ChangesAndMenusToGroup(const QvSVirPRGCont& control, HandlerKind kind,
                                                     ParameterAction& action);
    // The route of a group one of whose entries (id) has a menu of its own,
    // under the group's code; everything else stays the family's.
    static Route MenuOfEntryToGroup(int id);
    // Where an action of this control goes: the code of the handlers its
    // family's route names, with the action rewritten as the route rewrites
    // it; none where the family dispatches no action of that kind, or is not
    // registered.
    std::optional<int> routeOf(HandlerKind kind, ParameterAction& action) const;
    // Whether a handler is installed under (kind, route): a route without one
    // is a click that does nothing.
    static bool handled(HandlerKind kind, int route);

    // --- Editing by mouse, wheel and keys -----------------------------------
    // The host passes its events in its own coordinates; the control takes off
    // its Left and Top. A contextual click (secondary button or Control-click)
    // goes to the family's right-click handler and is never taken; the
    // four-argument press is a plain click. True when the press is taken, so
    // that the host delivers the drags and the release.
    bool EH_MouseDown(int channel, int layer, int x, int y) { return EH_MouseDown(channel, layer, x, y, false); }
    bool EH_MouseDown(int channel, int layer, int x, int y, bool contextual);
    void EH_MouseDrag(int channel, int layer, int x, int y);
    void EH_MouseUp(int channel, int layer, int x, int y);
    // One step of ControlPreferences::Pref_Control[0] per event, whatever the
    // size of deltaY; always false (the host reports the wheel as handled).
    bool EH_MouseWheel(int channel, int layer, int x, int y, int deltaY);
    // The pointer is over the control: a visible control becomes the armed
    // one that Return, Enter and the arrow keys go to.
    void EH_MouseMove(int channel, int layer, int x, int y);
    // Return and Enter open the value pop-up, the arrows step by one, only
    // while a control is armed; always true (every key counts as handled).
    bool EH_KeyDown(int channel, int layer, const QString& key);
    void EH_GotFocus(int channel, int layer);
    void EH_LostFocus(int channel, int layer);
    // Speaks caption and value (when speech is on) and has the focus outline
    // drawn; Outfocus has the control repainted.
    void InFocus();
    void Outfocus();

    // The knob's value offset from Min for a pointer at (x, y) in control
    // coordinates; none at the knob's centre, which has no angle.
    std::optional<int> GetValueK(int x, int y) const;
    // Slider values for a pointer offset from KnTop (vertical, Max at the top)
    // or KnLeft (horizontal, Min at the left); not clamped.
    int GetValueV(int offset) const;
    int GetValueH(int offset) const;

    // Opens the value pop-up for this control; an LED has none. id and value
    // are not read: the pop-up reads the control.
    void CEXE_PopCnt(int channel, int layer, int id, int value);
    // The width of this control's value pop-up: ValueLabWidth + 10 for a value
    // box, + 40 for knobs, sliders, drawbars and drag boxes, 0 for any other
    // kind, and 100 for any width below 50. 0 for an LED, which has none.
    int PopUpWidth() const;

    // --- Value setters and stored-value views -------------------------------
    // The family setter of this control for the value already in mValue
    // (SetValueLAY and its sisters, each registered by its family as its
    // write); none for a family that registered none. A setter shows mValue
    // when it is at least Min and differs from the value last shown (nValue):
    // it repaints the control's element through the painter and builds
    // ValueLabel from the family's value texts. It sends nothing and calls no
    // handler.
    void SetFamilyValue(int channel, int layer);
    // What a family's setter does with the element: whether it redraws a
    // drawbar, whether a switch button stops at its up face, and whether a
    // value below Min is shown too.
    struct ElementLook {
        bool drawbar = false;
        bool switchStops = true;
        bool belowRange = false;
    };
    // The first steps of every setter that shows its value in the common way:
    // false (nothing drawn) when mValue is below Min (unless the look shows
    // such values) or already shown, or when the element step ends the setter
    // (a switch button's up face); otherwise nValue takes mValue, the element
    // is redrawn (an LED's ValueLabel becomes "ON" or "OFF") and the setter
    // goes on to its value text.
    bool ShowElement(ElementLook look);
    // Stores text in ValueLabel and has the family's value box drawn.
    void ValueLab(const QString& text);
    // Loads the value of (channel, layer) from the family's value store, after
    // bringing a dependent range up to date, and runs SetValue with it. The
    // layer is the zone of a multi control. The picture-returning view of a
    // host (ImageX) is the painter's: it refreshes, repaints and returns the
    // control's picture.
    void Refresh(int channel, int layer);
    // Refresh, then the value text.
    QString ValueText(int channel, int layer);
    // Fills list (its rows removed, MinX and MaxX set by the caller) with the
    // values of this control that its family offers in the value pop-up;
    // false when the family has no list for the control.
    bool BuildValueList(ValueList& list, int channel, int layer) const;

    // --- Parameter families -------------------------------------------------
    // What a parameter family registers: how its controls read, show, word,
    // list, bound and step their values, how they are laid out and draw their
    // value box, and where their actions go. Each family's owner registers one
    // under its family code, from the family's own folder, where it builds the
    // family's tables and installs its handlers; the engine and the drawing
    // know no family. Every member may be left unset:
    // - read: the value the family keeps for the control on (channel, layer);
    //   none where it keeps none, and the control keeps what it shows.
    // - write: the family's value setter, run by SetValue for the value just
    //   stored in mValue.
    // - text: the text a value reads as on (channel, layer), none for a value
    //   that has no text of its own; FindLabel asks it for the current channel
    //   and layer.
    // - list: the value list of the pop-up (see BuildValueList).
    // - limits: brings a range that follows another value of the channel or
    //   layer (the transpose of a layer, the drawbars) up to that one.
    // - step: what a step by the wheel or the arrow keys does once the stepped
    //   value, within the range, is in mValue (before is the value it
    //   replaced); unset, the value is dispatched as it is.
    // - face: the layout set-up (InitApear) gives a control once it has its
    //   look, one of InitPRG, InitCOM, InitSTP and InitMST, or KeepLayout for
    //   controls laid out by a set-up of their own; unset, InitPRG.
    // - valueBox: how its controls draw their value box and its text (see
    //   ValueBoxRule); unset, the standard rule, every member at its default.
    // - route: where an action of a control goes: the code of the handlers it
    //   is dispatched to, or none for a kind of action the family's controls
    //   do not dispatch; it may rewrite the action on its way. Unset, every
    //   action goes to the handlers under the family's code.
    // - holdsBack: the family's controls may hold their sending back
    //   (BlockDragSend): such a control's change reaches the handlers with
    //   send false, and a value chosen for it goes on through DeferSend.
    // Refresh is limits, read and write in that order. A control of a family
    // without a table (never registered, or removed) keeps its value, shows
    // nothing, is not laid out, offers no list and dispatches nothing.
    using Layout = void (QvSVirPRGCont::*)();
    // The value box a family's controls draw, and where its text goes. The
    // standard rule is every member at its default.
    struct ValueBoxRule {
        // The kinds that draw a value box: a plain value box, a knob, the
        // sliders, a drawbar and a drag box.
        bool plain = true;
        bool knob = true;
        bool sliders = true;
        bool drawbar = true;
        bool dragBox = true;
        // A plain value box below its caption centres its text on the control
        // rather than on the box; one at the top right writes ids 0 and 1 in
        // bold.
        bool centredOnControl = false;
        // A knob's text is measured and centred on the control; false, it is
        // placed from Offset by an estimate of 6 pixels a byte.
        bool knobMeasured = true;
        // A knob's box is always the brushed strip, framed or not.
        bool knobAlwaysMetal = false;
        // An unframed knob draws no background under its text.
        bool knobBevelOnly = false;
        bool operator==(const ValueBoxRule&) const = default;
    };
    struct FamilyValues {
        // Each member has its default, so that a family names only what it
        // sets.
        std::function<std::optional<int>(const QvSVirPRGCont&, int channel, int layer)> read = {};
        std::function<void(QvSVirPRGCont&, int channel, int layer)> write = {};
        std::function<std::optional<QString>(const QvSVirPRGCont&, int channel, int layer, int value)> text = {};
        std::function<bool(ValueList&, const QvSVirPRGCont&, int channel, int layer)> list = {};
        std::function<void(QvSVirPRGCont&, int channel, int layer)> limits = {};
        std::function<void(QvSVirPRGCont&, int channel, int layer, int step, int before)> step = {};
        Layout face = nullptr;
        std::optional<ValueBoxRule> valueBox = {};
        Route route = {};
        bool holdsBack = false;
    };
    // Registers a family, replacing what the family had. A table with nothing
    // set registers the family too: its controls get the standard face and
    // their actions go to the handlers under the family's code. With a
    // group, the table serves the family's controls of that group (the
    // arpeggiator's group in the program-common and multi families, a group
    // whose actions go to handlers of their own); what it leaves unset comes
    // from the family's own table.
    static void setFamilyValues(int family, FamilyValues values);
    static void setFamilyValues(int family, int group, FamilyValues values);
    // Takes a family's table (or its group's) away again.
    static void removeFamilyValues(int family);
    static void removeFamilyValues(int family, int group);
    // What is registered: each family's own table (no group) and each table
    // of a group, by family and then group.
    struct Registration {
        int family = 0;
        std::optional<int> group;
        bool operator==(const Registration&) const = default;
    };
    static std::vector<Registration> registrations();
    // The value-box rule of the control's family (or of its group's table,
    // where that sets one): the standard rule where the family sets none,
    // none for a family not registered, whose controls draw no value box.
    std::optional<ValueBoxRule> valueBoxRule() const;

    // --- Effect parameter controls ------------------------------------------
    // Effect parameters take their name, range and value-text types from the
    // effect algorithm catalogue each time their box's effect changes.
    // One-time set-up of a box parameter control of the given family
    // (invisible until its box shows it).
    void InitFXR(int family, int box, int index, int w, int h);
    // (Re)configures the control for parameter index of algorithm: a fresh
    // brushed background, the catalogue's definition, the kind (modulated
    // look while FXMoD, else a drag box for a range within 0..2 and a knob
    // otherwise, kept in mcntTypex), the layout and the caption. The next
    // SetValue always paints.
    void InitializeFX(int algorithm, int index);
    // Takes the catalogue's definition (remembered in FXnoIndex and
    // FXPmIndex) and draws the caption for the current kind.
    void SetParamFXC(int algorithm, int index);
    // Switches the modulated look on or off, rebuilding the last
    // configuration only when the state really changes.
    void SetFXMOD(bool modulated);
    // A modulation row's adjust (MFX_SetParam) or depth (MFX_SetParamD)
    // control takes the range and value-text types of the parameter its row
    // modulates; caption, kind and layout stay. The depth control's scale
    // follows the new range.
    void MFX_SetParam(int algorithm, int index);
    void MFX_SetParamD(int algorithm, int index);
    // Opens the speaking front end's value chooser for this control, with
    // its mValue: the value combo when ControlPreferences::Pref_Control[3]
    // is non-zero, the value list otherwise. Nothing while the front end's
    // window is closed.
    void CEXE_QIV(int channel, int layer);

private:
    // Brings a range that follows another value of the channel or layer (the
    // transpose and coarse pitch of a layer, the sends, the drawbars) up to
    // that channel's or layer's: the family's limits.
    void takeDependentRange(int channel, int layer);
    // The function of the control's family (or of its group's table, where
    // that sets one); null when neither sets it.
    template <class Function>
    const Function* familyFunction(Function FamilyValues::*member) const;
    // The family's step rule for a stepped value already in mValue; a
    // family without one has the value dispatched, an unknown family nothing.
    void familyStep(int channel, int layer, int step, int before);
    // Whether the control's family registered anything: the engine lays out
    // and dispatches the actions of a registered family only.
    bool familyRegistered() const;
    // The family's text of value on (channel, layer).
    std::optional<QString> familyText(int channel, int layer, int value) const;
    // The layout of the control's family; null for a family not registered.
    Layout familyFace() const;
    // Whether the control's family holds its sending back.
    bool familyHoldsBack() const;
    // Sends an action of a registered family to the handlers its route
    // names.
    void toFamily(HandlerKind kind, ParameterAction action);
    void dispatch(HandlerKind kind, int route, const ParameterAction& action);
    void valueChanged(int channel, int layer, int id, int value, bool send);
    void familyLayout(bool master);
    // Sends the value of a held-back entry that no drag, release or wheel
    // step of a panel will hand on: through DeferSend when one is installed,
    // otherwise at once.
    void sendHeldBack(int channel, int layer);

    std::map<std::pair<int, int>, int> stored_;
};

// The parameter control that Return, Enter and the arrow keys of a window go
// to: the control the pointer last moved over. The program tables' module
// names them New_ProgramModule::QVSACT and ACT_READY; they are kept here so
// that the controls arm themselves without it.
namespace ArmedControl {
inline QvSVirPRGCont* QVSACT = nullptr;
// True while a parameter control is armed for keyboard and wheel edits; page
// canvases clear it when the pointer moves off their controls.
inline bool ACT_READY = false;
} // namespace ArmedControl
