// Effect parameter controls: box parameters and modulation-row controls
// whose name, range and value-text types come from the effect algorithm
// catalogue, the modulated look of a box parameter, and the speaking front
// end's value chooser.
#include "controls/QvSVirPRGCont.h"

#include "app/MacModule.h"
#include "controls/ControlPreferences.h"
#include "controls/ParameterControlPainter.h"
#include "model/FX_Alg_Class.h"
#include "speech_front_end/QIVSView.h"

namespace {

constexpr std::uint32_t EffectValueColor = 0xE8E8E8;
constexpr std::uint32_t EffectLabelColor = 0xFFD8B0; // the scheme's label colour
constexpr std::uint32_t EffectCaptionColor = 0xCBCBCB;


// Catalogue names are single-byte texts of at most 20 bytes.
int captionBytes(const QString& text) { return int(text.toLatin1().size()); }

} // namespace

// A new control starts hidden: EH_MouseMove ignores it, so it can't become the armed control,
// until Visible is set, as SetFXMOD does on a change of look. DomainType and Group together pick
// the registry table that serves its values.
void QvSVirPRGCont::InitFXR(int family, int box, int index, int w, int h)
{
    Visible = false;
    width = w;
    Height = h;
    BoxNo = box;
    Group = 1;
    DomainType = family;
    xIndex = index;
    LayParCntColor = EffectValueColor;
    LayParLabColor = EffectLabelColor;
    LayParCaptionColor = EffectCaptionColor;
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
}

// Rebinds the control to another parameter but keeps its kind, layout and nValue. InitializeFX is
// the call that works those out afresh, so a parameter needing another kind has to go through it.
void QvSVirPRGCont::SetParamFXC(int algorithm, int index)
{
    const FX_Alg_Class& fx = FXALGModule::Catalogue();
    FXnoIndex = algorithm;
    FXPmIndex = index;
    caption = fx.get_Param_Name(algorithm, index);
    if (Painter)
        Painter->EffectCaption(*this);
    Min = fx.get_Param_Min(algorithm, index);
    Max = fx.get_Param_Max(algorithm, index);
    Display_Type = fx.get_Param_DisplayType(algorithm, index);
    Unit_type = fx.get_Param_UnitType(algorithm, index);
}

void QvSVirPRGCont::InitializeFX(int algorithm, int index)
{
    if (Painter)
        Painter->EffectBackground(*this);

    // The definition first; the caption waits for the kind and its layout.
    const FX_Alg_Class& fx = FXALGModule::Catalogue();
    FXnoIndex = algorithm;
    FXPmIndex = index;
    caption = fx.get_Param_Name(algorithm, index);
    Min = fx.get_Param_Min(algorithm, index);
    Max = fx.get_Param_Max(algorithm, index);
    Display_Type = fx.get_Param_DisplayType(algorithm, index);
    Unit_type = fx.get_Param_UnitType(algorithm, index);

    // FXMoD has to be set before this call, since it overrules the range. Without it, 0..1 and
    // 0..2 give a drag box, while 0..3 or -1..1 give a knob. Only this unmodulated branch writes
    // mcntTypex, so the plain kind survives a spell in the modulated look.
    if (FXMoD) {
        CntType = ControlKind::ModulatedEffect;
    } else {
        // Switch-like parameters (off/on, three positions) get a drag box.
        CntType = Max <= 2 && Min >= 0 ? ControlKind::DragBox : ControlKind::Knob;
        mcntTypex = CntType;
    }
    // ShowElement skips a value equal to nValue. This out-of-the-way number makes the next value
    // draw on the new face even if it hasn't changed.
    nValue = -999;

    const int len = captionBytes(caption);
    switch (CntType) {
    case ControlKind::Knob:
        SetMinMax(Min, Max);
        // Centres a 50-pixel knob, and the caption at 5 pixels a character: width 90 with 10
        // characters gives 20 for both.
        KnLeft = (width - 50) / 2;
        CapLeft = (width - 5 * len) / 2;
        break;
    case ControlKind::DragBox:
        ValueLabWidth = width;
        DrawBevel(width, 14);
        KnLeft = 0;
        KnTop = 13;
        // The cast comes before the halving: width 90 with 10 characters gives int(35.0) / 2 = 17.
        CapLeft = int(width - 5.5 * len) / 2;
        break;
    case ControlKind::ModulatedEffect:
        CapLeft = int(width - 5.5 * len) / 2;
        break;
    default:
        break;
    }

    if (Painter)
        Painter->EffectCaption(*this);
}

// Acts only on a change of state; a repeated call neither lays the control out again nor touches
// Visible.
void QvSVirPRGCont::SetFXMOD(bool modulated)
{
    if (modulated && !FXMoD) {
        FXMoD = true;
        InitializeFX(FXnoIndex, FXPmIndex);
        Visible = true;
    } else if (!modulated && FXMoD) {
        FXMoD = false;
        // InitializeFX paints the background before it chooses the kind, so the plain kind is put
        // back first for the painter to see.
        CntType = mcntTypex;
        InitializeFX(FXnoIndex, FXPmIndex);
        Visible = true;
    }
    FXMoD = modulated;
}

void QvSVirPRGCont::MFX_SetParam(int algorithm, int index)
{
    const FX_Alg_Class& fx = FXALGModule::Catalogue();
    Min = fx.get_Param_Min(algorithm, index);
    Max = fx.get_Param_Max(algorithm, index);
    Display_Type = fx.get_Param_DisplayType(algorithm, index);
    Unit_type = fx.get_Param_UnitType(algorithm, index);
}

void QvSVirPRGCont::MFX_SetParamD(int algorithm, int index)
{
    MFX_SetParam(algorithm, index);
    SetMinMax(Min, Max);
}

// Hands over mValue as it stands, with no Refresh before it. The preference is read on each call,
// so a change applies to the next opening.
void QvSVirPRGCont::CEXE_QIV(int channel, int layer)
{
    using Chooser = QIVSView::Hooks;
    QIVSView::Slot.run(ControlPreferences::ValueListPreferred() ? &Chooser::ShowValueList : &Chooser::ShowValueCombo,
                       *this, channel, layer, mValue);
}
