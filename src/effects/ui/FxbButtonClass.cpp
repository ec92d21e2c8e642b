/*
 * Draws the two faces of an effect box button: each method paints captions onto the button's
 * surface through FXPresetNamesModule, then tells FaceDrawn whether the face is the pressed one.
 */
#include "effects/ui/FxbButtonClass.h"

#include "controls/ui/FXPresetFaces.h"

#include <QPainter>

FxbButtonClass::FxbButtonClass(QWidget* parent) : LatchingButton(parent)
{
    resize(FXPresetNamesModule::FaceWidth, FXPresetNamesModule::FaceHeight);
}

void FxbButtonClass::PicUp()
{
    if (!CanDraw())
        return;
    QPainter g(&SurfaceToDraw());
    FXPresetNamesModule::FXP_PicUp(g, mCaption, mTypeCaption);
    // The painter lets go of the surface before FaceDrawn runs.
    g.end();
    FaceDrawn(false);
}

void FxbButtonClass::PicDn()
{
    if (!CanDraw())
        return;
    QPainter g(&SurfaceToDraw());
    FXPresetNamesModule::FXP_PicDn(g, mCaption, mTypeCaption);
    g.end();
    FaceDrawn(true);
}
