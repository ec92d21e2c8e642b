#pragma once

// The fixture and picture helpers of the parameter control painting tests.
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include <memory>

namespace ParameterControlTesting {

constexpr QRgb Edit = 0xFF141618;

// A control set up the way the parameter tables do it, drawn by the painter
// under test.
struct Look {
    int family = ParameterFamily::Layer;
    int kind = ControlKind::Knob;
    int id = 500; // no dependent range, no switch face
    int min = 0;
    int max = 127;
    int domain = -1; // decimal value texts
    int left = 0;
    int width = 60;
    int height = 80;
    int backStyle = 1;
    int labelWidth = 40;
    int align = 0;
    bool bevel = true;
    bool caption = true;
    int sliderSize = 0;
    QString text = QStringLiteral("Cut");
};

class ParameterControlPaintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        InstallParameterFamilies();
        saved_ = QvSVirPRGCont::Painter;
        QvSVirPRGCont::Painter = &painter;
    }
    void TearDown() override { QvSVirPRGCont::Painter = saved_; }

    std::unique_ptr<QvSVirPRGCont> make(const Look& s)
    {
        auto c = std::make_unique<QvSVirPRGCont>();
        c->InitBounds(s.left, 10, s.width, s.height, true, s.backStyle);
        c->InitParams(s.id, s.text, s.family, s.min, s.max, s.domain, 5555, 0, 0, 0, 0);
        c->InitApear(s.kind, s.labelWidth, s.align, s.bevel, s.caption, s.sliderSize);
        return c;
    }
    const QImage& image(const QvSVirPRGCont& c) const { return painter.ImageQ(c); }

    ParameterControlDrawing painter;
    ParameterControlPainter* saved_ = nullptr;
};

inline QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The region r of image as its own picture.
inline QImage region(const QImage& image, const QRect& r) { return argb(image.copy(r)); }

// What a picture looks like drawn over a plain background.
inline QImage over(const QPixmap& picture, QRgb background, const QRect& source)
{
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(background);
    QPainter p(&out);
    p.drawPixmap(0, 0, picture, source.x(), source.y(), source.width(), source.height());
    p.end();
    return argb(out);
}

// A picture with a text drawn on it the way the painters draw: the pen at
// the left end of the baseline. Comparing a painted picture with the one it
// had before plus this text checks the text's place, font and colour at once.
inline QImage withText(const QImage& base, const QString& text, const QPoint& at, const QFont& font, QRgb colour)
{
    QImage out = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour));
    p.drawText(at, text);
    p.end();
    return argb(out);
}

} // namespace ParameterControlTesting
