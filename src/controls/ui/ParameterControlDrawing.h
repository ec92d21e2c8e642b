#pragma once

#include "controls/ParameterControlPainter.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <map>

class QPainter;
class QPixmap;

// The drawn face of every parameter control (QvSVirPRGCont): it keeps each
// control's pictures and does all of its painting. A control's pictures live
// in a small record (Face) in a map keyed by the control's address; the
// record is made by InitBounds and dropped by Forget. Painting a control that
// has no picture yet draws nothing.
class ParameterControlDrawing : public ParameterControlPainter {
public:
    struct Face {
        // The control's own picture, width x Height.
        QImage ImageQ;
        // Its value-box picture.
        QImage LabP;
        // The caption as last drawn had to be made smaller or cut short to
        // stay inside its room.
        bool captionShortened = false;
    };

    // The one painter of the application, installed in QvSVirPRGCont::Painter.
    static ParameterControlDrawing& instance();
    static void Install();

    // The control's picture; a null image while it has none.
    const QImage& ImageQ(const QvSVirPRGCont& control) const;
    const QImage& LabP(const QvSVirPRGCont& control) const;
    // Drops the pictures of a control that goes away.
    void Forget(const QvSVirPRGCont& control);

    // --- ParameterControlPainter --------------------------------------------
    void InitBounds(QvSVirPRGCont& control) override;
    void DrawBevel(QvSVirPRGCont& control, int w, int h) override;
    void LabelSurface(QvSVirPRGCont& control, int backValue) override;
    void BlackLabel(QvSVirPRGCont& control) override;
    void SetCaption(QvSVirPRGCont& control) override;
    QSize LabelSize(const QvSVirPRGCont& control) const override;
    bool CaptionShortened(const QvSVirPRGCont& control) const override;

    void OnSliderPress(QvSVirPRGCont& control) override;
    void OnSliderRelease(QvSVirPRGCont& control) override;
    void OnLedReleasedOutside(QvSVirPRGCont& control) override;
    void OnSwitchPress(QvSVirPRGCont& control) override;
    void OnSwitchReleasedOutside(QvSVirPRGCont& control) override;
    void OnFocusIn(QvSVirPRGCont& control) override;
    void OnFocusOut(QvSVirPRGCont& control) override;
    void PaintElement(QvSVirPRGCont& control, int kind) override;
    void PaintValueBox(QvSVirPRGCont& control) override;
    void PaintModulated(QvSVirPRGCont& control) override;
    void EffectBackground(QvSVirPRGCont& control) override;
    void EffectCaption(QvSVirPRGCont& control) override;

    // --- The painters -------------------------------------------------------
    // Repaints by kind: the element, then the value box with ValueLabel.
    void Repaint(QvSVirPRGCont& control);
    // Stores the text and draws the value box of the control's family.
    void ValueLab(QvSVirPRGCont& control, const QString& text);
    void PaintLed(QvSVirPRGCont& control);
    void PaintKnob(QvSVirPRGCont& control);
    void PaintSlidV(QvSVirPRGCont& control);
    void PaintSlidH(QvSVirPRGCont& control);
    void PaintDrawBar(QvSVirPRGCont& control);
    void Indic_SliderQelV(QvSVirPRGCont& control);
    void Indic_SliderTrvV(QvSVirPRGCont& control);
    // Lays the part of a page picture under the control into its picture and
    // writes the caption again.
    void SetParamGlass(QvSVirPRGCont& control, const QImage& page);
    // The switch button's released face (setting ValueLabel to its word) and
    // its pressed face.
    void PicUp(QvSVirPRGCont& control);
    void PicDn(QvSVirPRGCont& control);
    // The cyan focus outline; losing the focus repaints.
    void InFocus(QvSVirPRGCont& control);
    void Outfocus(QvSVirPRGCont& control);

    // The knob's film-strip frame for its value, 0 to 54; frame 0 when the
    // range is empty.
    static int KnobFrame(int value, int min, int max);
    // The bar's vertical shift of a drawbar.
    static float DrawbarShift(int value, int max);
    // The switch button's face and word; null when the table has none.
    static const QPixmap* SwitchFace(int family, int id, int value, bool pressed, QString* word);

private:
    // The caption's size in pixels, and the smallest it is made to fit.
    static constexpr int CaptionPixels = 11;
    static constexpr int SmallestCaptionPixels = 8;
    // The columns a caption may use, left inclusive, right exclusive.
    struct CaptionRoom {
        int left;
        int right;
    };
    static CaptionRoom captionRoom(const QvSVirPRGCont& control, const Face& f);
    // Draws the caption at its place, made smaller or cut short when it would
    // leave its room.
    static void drawCaption(QPainter& g, const QvSVirPRGCont& control, Face& f, QPoint at, QRgb colour);
    Face* face(const QvSVirPRGCont& control);
    const Face* face(const QvSVirPRGCont& control) const;
    // The value box, by the rule the control's family registered.
    void valueBox(const QvSVirPRGCont& control, Face& f);

    std::map<const QvSVirPRGCont*, Face> faces_;
};
