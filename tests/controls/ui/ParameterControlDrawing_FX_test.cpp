#include "ParameterControlTesting.h"

#include "model/FX_Alg_Class.h"

#include <memory>
#include <utility>

namespace {

using namespace ParameterControlTesting;

QByteArray entry(const QByteArray& name, int max)
{
    QByteArray e = "00" + name.leftJustified(20, ' ', true);
    for (int v : {0, max, 0, 0}) {
        e.append(char((v >> 8) & 0xFF));
        e.append(char(v & 0xFF));
    }
    return e + QByteArray(12, '\0');
}

class EffectDrawingTest : public ParameterControlPaintingTest {
protected:
    void SetUp() override
    {
        ParameterControlPaintingTest::SetUp();
        saved = std::move(FXALGModule::FX_Alg_Obj);
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(
            "<FXP020" + entry("Long Knob Name", 127) + entry("Dry", 127) + entry("On", 1)
            + entry("Cross Feedback", 127) + entry("Min/Max Depth", 127) + ">FXP020");
    }
    void TearDown() override
    {
        FXALGModule::FX_Alg_Obj = std::move(saved);
        ParameterControlPaintingTest::TearDown();
    }
    std::unique_ptr<FX_Alg_Class> saved;
};

bool hasCaptionColour(const QImage& image, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 0xC0 && qGreen(p) > 0x90 && qBlue(p) < 0x70)
                return true;
        }
    return false;
}

// The box's picture starts from the page's aluminium at its own column
// whatever its BackStyle, and a knob's caption row is cleared before a
// shorter name is written, so the old name does not show through.
TEST_F(EffectDrawingTest, KnobCaptionRowIsClearedForTheNextName)
{
    QvSVirPRGCont c;
    c.InitFXR(ParameterFamily::EffectBox, 0, 0, 80, 78);
    c.Left = 240;
    c.InitializeFX(20, 0);
    const QImage metal = argb(Pictures::BlackBrushedAluminum().toImage());
    EXPECT_EQ(region(image(c), QRect(0, 20, 80, 58)), metal.copy(240, 20, 80, 58));
    ASSERT_EQ(c.CapLeft, 5);
    EXPECT_TRUE(hasCaptionColour(argb(image(c)), QRect(40, 0, 30, 15)));

    c.SetParamFXC(20, 1); // "Dry", centred as the old name was laid out
    const QImage after = argb(image(c));
    EXPECT_TRUE(hasCaptionColour(after, QRect(c.CapLeft, 0, 20, 15)));
    EXPECT_EQ(region(after, QRect(c.CapLeft + 25, 0, 80 - c.CapLeft - 25, 15)),
              metal.copy(240 + c.CapLeft + 25, 0, 80 - c.CapLeft - 25, 15));
    painter.Forget(c);
}

TEST_F(EffectDrawingTest, ModulatedLookShowsItsPictureAndCaption)
{
    QvSVirPRGCont c;
    c.InitFXR(ParameterFamily::EffectBox, 0, 2, 80, 78);
    c.InitializeFX(20, 2);
    c.SetFXMOD(true);
    c.SetValue(0, 0, 1);
    const QImage& fxm = Pictures::FXModup().toImage();
    const QImage shown = argb(image(c));
    EXPECT_TRUE(hasCaptionColour(shown, QRect(0, 0, 80, 10)));
    // The modulated picture lies over the aluminium at (15, 27).
    QImage expected = argb(Pictures::BlackBrushedAluminum().toImage().copy(15, 27, fxm.width(), fxm.height()));
    {
        QPainter g(&expected);
        g.drawImage(0, 0, fxm);
    }
    EXPECT_EQ(region(shown, QRect(15, 27, fxm.width(), fxm.height())), argb(expected));
    painter.Forget(c);
}

// A name wider than the knob is drawn smaller or cut short inside it rather
// than cut by the knob's edge; the rightmost column keeps the aluminium.
TEST_F(EffectDrawingTest, LongKnobNamesStayInsideTheKnob)
{
    const QImage metal = argb(Pictures::BlackBrushedAluminum().toImage());
    for (int parameter : {3, 4}) {
        QvSVirPRGCont c;
        c.InitFXR(ParameterFamily::EffectBox, 0, 0, 80, 78);
        c.InitializeFX(20, parameter);
        SCOPED_TRACE(c.caption.toStdString());
        const QImage shown = argb(image(c));
        EXPECT_TRUE(hasCaptionColour(shown, QRect(0, 0, 80, 15)));
        EXPECT_EQ(region(shown, QRect(79, 0, 1, 15)), metal.copy(c.Left + 79, 0, 1, 15));
        EXPECT_TRUE(painter.CaptionShortened(c));
        painter.Forget(c);
    }
}

} // namespace
