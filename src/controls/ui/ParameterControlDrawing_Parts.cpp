// The parameter control's drawbar, the indicator columns beside a vertical
// slider and the switch button faces.
#include "controls/ui/ParameterControlDrawing.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/Pictures.h"

#include <QPainter>

// --- Drawbar ----------------------------------------------------------------------

float ParameterControlDrawing::DrawbarShift(int value, int max)
{
    // The steps of a bar with Max 8 are uneven, so they come from a table: value 4 gives -46. A
    // value outside 0 to 8 gives no shift rather than an index past the table.
    if (max == 8) {
        // The nine drawbar steps.
        static constexpr int shifts[] = {-3, -14, -25, -36, -46, -55, -67, -78, -91};
        return value >= 0 && value <= 8 ? float(shifts[value]) : 0.0f;
    }
    // Here the shift is linear: value 0 gives -3 and 127 gives -94.44, which PaintDrawBar
    // truncates to -94.
    if (max == 127)
        return float(-(double(value) * 0.72 + 3));
    return 0.0f;
}

void ParameterControlDrawing::PaintDrawBar(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f)
        return;
    QPainter g(&f->ImageQ);
    // The fill wipes the bar's previous position; without it a bar that moved up could leave its
    // old lower end showing.
    g.fillRect(0, 0, control.width, control.Height, QColor::fromRgb(0x161616));
    const QPixmap* bar = nullptr;
    // The index picks the bar's colour. With another index the control shows just the background
    // and the shadow.
    switch (control.xIndex) {
    case 72: case 73: bar = &Pictures::Drawbar_Brown(); break;
    case 74: case 75: case 77: case 80: bar = &Pictures::Drawbar_White(); break;
    case 76: case 78: case 79: bar = &Pictures::Drawbar_Black(); break;
    default: break;
    }
    // For a value in range the shift is zero or negative, so the bar starts at or above the top
    // edge and the part above row 0 is clipped.
    if (bar)
        g.drawPixmap(6, int(DrawbarShift(control.mValue, control.Max)), *bar);
    // The shadow goes on last so that it lies over the bar as well as the background.
    g.drawImage(0, 0, ControlDrawing::ShadowBand(control.width, 18, 150, 10, 18));
}

// --- Indicator columns ------------------------------------------------------------------

void ParameterControlDrawing::Indic_SliderQelV(QvSVirPRGCont& control)
{
    if (Face* f = face(control)) {
        QPainter g(&f->ImageQ);
        ControlDrawing::DrawDotScale(g, control.KnLeft, control.KnTop, control.SliderZone);
    }
}

void ParameterControlDrawing::Indic_SliderTrvV(QvSVirPRGCont& control)
{
    if (Face* f = face(control)) {
        QPainter g(&f->ImageQ);
        ControlDrawing::DrawLedLadder(g, control.KnLeft, control.KnTop, control.mValue);
    }
}

// --- Switch buttons ----------------------------------------------------------------------

namespace {

enum class Route { None, Main, Sub, Post, Pre, Auto, Prg };

Route switchRoute(int family, int id, int value)
{
    const bool common = family == ParameterFamily::ProgramCommon;
    const bool layer = family == ParameterFamily::Layer;
    if (!common && !layer)
        return Route::None;
    // Ids 2 and 3 are three-way switches in both families, with the value as the index into the
    // list: id 2 with value 1 gives Main, id 3 with value 1 gives Post. They come before the
    // two-way test, which would refuse value 2.
    if (id == 2) {
        static constexpr Route routes[] = {Route::Auto, Route::Main, Route::Sub};
        return value >= 0 && value <= 2 ? routes[value] : Route::None;
    }
    if (id == 3) {
        static constexpr Route routes[] = {Route::Prg, Route::Post, Route::Pre};
        return value >= 0 && value <= 2 ? routes[value] : Route::None;
    }
    // An id counts only together with its family: 275 is a Main/Sub switch for Layer and nothing
    // for ProgramCommon.
    const bool mainSub = layer ? id == 275 : (id == 83 || id == 95 || id == 107);
    const bool prePost = layer ? (id == 292 || id == 293) : (id == 186 || id == 187);
    if (value != 0 && value != 1)
        return Route::None;
    if (mainSub)
        return value == 0 ? Route::Main : Route::Sub;
    // Value 0 is Post and 1 Pre, whatever order the caption names them in.
    if (prePost)
        return value == 0 ? Route::Post : Route::Pre;
    return Route::None;
}

} // namespace

// The word and both faces come from one route, so they cannot disagree. Without a route the result
// is null and word stays as the caller had it.
const QPixmap* ParameterControlDrawing::SwitchFace(int family, int id, int value, bool pressed, QString* word)
{
    const QPixmap* up = nullptr;
    const QPixmap* down = nullptr;
    const char* text = nullptr;
    switch (switchRoute(family, id, value)) {
    case Route::None: return nullptr;
    case Route::Main: up = &Pictures::ComMainup(); down = &Pictures::ComMaindn(); text = "Main"; break;
    case Route::Sub: up = &Pictures::ComSubup(); down = &Pictures::ComSubdn(); text = "Sub"; break;
    case Route::Post: up = &Pictures::ComPostup(); down = &Pictures::ComPostdn(); text = "Post"; break;
    case Route::Pre: up = &Pictures::ComPreup(); down = &Pictures::ComPredn(); text = "Pre"; break;
    case Route::Auto: up = &Pictures::ComAutoup(); down = &Pictures::ComAutodn(); text = "Auto"; break;
    case Route::Prg: up = &Pictures::ComPrgup(); down = &Pictures::ComPrgdn(); text = "Prg"; break;
    }
    if (word)
        *word = QString::fromLatin1(text);
    return pressed ? down : up;
}

void ParameterControlDrawing::PicUp(QvSVirPRGCont& control)
{
    QString word;
    const QPixmap* picture = SwitchFace(control.DomainType, control.xIndex, control.mValue, false, &word);
    Face* f = face(control);
    // Both lookups are tested before anything changes, so a control without a picture or a face
    // keeps its old ValueLabel.
    if (!picture || !f)
        return;
    control.ValueLabel = word;
    QPainter g(&f->ImageQ);
    g.drawPixmap(0, 0, *picture);
}

void ParameterControlDrawing::PicDn(QvSVirPRGCont& control)
{
    const QPixmap* picture = SwitchFace(control.DomainType, control.xIndex, control.mValue, true, nullptr);
    Face* f = face(control);
    if (!picture || !f)
        return;
    QPainter g(&f->ImageQ);
    g.drawPixmap(0, 0, *picture);
}
