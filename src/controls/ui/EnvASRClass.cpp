#include "controls/ui/EnvASRClass.h"

#include "texts/NQ4_Labels_Scales.h"

#include <QPainter>

EnvASRClass::EnvASRClass(QWidget* parent) : EnvelopeEditorBase(Shape{3, 3, 3, 7}, parent) { MaxX = 249; }

void EnvASRClass::initialiseOutline()
{
    SetValueY(0, 0);
    SetValueY(1, 0);
    SetValueY(2, 100);
    const int base = EHeight - 10;
    const int fixed[] = {0, EHeight + 3, 0, base, 0, base, 0, 2, 0, base, EWidth, base, EWidth, EHeight + 3};
    for (int i = 0; i < 14; ++i)
        XY[i + 1] = fixed[i];
    placeOutlineX();
}

void EnvASRClass::placeOutlineX()
{
    XY[5] = XX[1];
    XY[7] = XX[2];
    XY[9] = XX[3];
}

QColor EnvASRClass::fillColour() const { return AltCol ? EnvColor_FA : EnvColor_F; }

QString EnvASRClass::HeldText() const { return NQ4_Labels_Module::PEPASR(ValueX[DownIndex]); }

void EnvASRClass::PaintMe()
{
    if (SLF.isNull())
        return;
    QPainter g(&SLF);
    g.setRenderHint(QPainter::Antialiasing, false);
    const int base = EHeight - 10;

    g.fillRect(0, 0, EWidth, EHeight, EnvColor_B);

    const QPolygon outline = Outline();
    const QColor fill = fillColour();
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(outline);
    Line(g, fill, XX[1], 0, XX[1], base);
    Line(g, fill, XX[3], 0, XX[3], base);

    const QColor draw = AltCol ? EnvColor_DA : EnvColor_D;
    g.setBrush(Qt::NoBrush);
    g.setPen(OnePixel(draw));
    g.drawPolygon(outline);
    Line(g, draw, XX[2], 2, XX[2], EHeight);

    Line(g, EnvColor_B, XX[1], base, XX[1], EHeight);
    Line(g, EnvColor_B, XX[3], base, XX[3], EHeight);

    paintHeldText(g);
    paintGlass(g);
}
