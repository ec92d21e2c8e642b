// The category caption centred on its plate, the pictures the mixer's
// buttons draw on, and a row of program buttons, captions and tool buttons
// written out for looking at.
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/QvsBut.h"

#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/Pictures.h"
#include "mixer/MixButtons.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace mixer_buttons_picture_test {

using DrawnControlTesting::image;

// Comparing the addresses that two calls return shows that an accessor hands out one kept QPixmap,
// not a new one each time. The table therefore holds the functions themselves and not their
// pictures, so that each can be called again.
TEST(MixerButtonPictures, ComeAtTheirSizesOnceForTheRun)
{
    struct Expected {
        const char* name;
        const QPixmap& (*accessor)();
        QSize size;
    };
    const Expected pictures[] = {{"MixLab", &Pictures::MixLab, {58, 44}},
                                 {"Edsmbut", &Pictures::Edsmbut, {15, 16}},
                                 {"MixCat", &Pictures::MixCat, {58, 17}}};
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.accessor().size(), e.size);
        EXPECT_EQ(&e.accessor(), &e.accessor());
        // Opaque, so the buttons' buffers show no stale pixels through them.
        EXPECT_TRUE(image(e.accessor()).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) ==
                    image(e.accessor()));
    }
}

// The columns holding a light pixel of the caption.
QRect captionColumns(const QImage& face)
{
    // Starts as a null rectangle, which a union ignores, so the first light pixel becomes the
    // whole box. A face without a light pixel leaves it null, which the callers detect with
    // isEmpty.
    QRect box;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qGray(face.pixel(x, y)) > 110)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(MixCatClass, CentresItsCaptionOnThePlate)
{
    DrawnControlTesting::ShownParent shown;
    MixCatClass* caption = shown.add<MixCatClass>(58, 17);
    ASSERT_TRUE(shown.show());
    // Before any caption the plate shows alone.
    caption->grab();
    EXPECT_EQ(caption->Surface().convertToFormat(QImage::Format_ARGB32), image(Pictures::MixCat()));

    // The expected left edge is measured with this font, so its family and pixel size have to
    // agree with what the caption is drawn in; otherwise the comparison below drifts with the
    // text's width.
    const QFont font = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(8);
        return f;
    }();
    for (const char* text : {"Piano", "Strings", "E.Piano", "Perc"}) {
        SCOPED_TRACE(text);
        caption->SetCatCap(QString::fromLatin1(text));
        caption->grab();
        const QRect box = captionColumns(caption->Surface());
        ASSERT_FALSE(box.isEmpty());
        // The width is taken from CatCap, the text the control holds after SetCatCap, not from the
        // string passed in.
        const int left = MixButtons::CaptionLeft(58, QFontMetricsF(font).horizontalAdvance(caption->CatCap));
        // Glyphs start at or just inside their advance box.
        EXPECT_GE(box.left(), left);
        EXPECT_LE(box.left(), left + 1);
        // The plate's columns run from 0 to 57, so the edges of a centred box add up to 57, as 15
        // and 42 do. A sum that is off by 3 puts the centre 1.5 pixels away, which is the most
        // allowed.
        EXPECT_LE(std::abs((box.left() + box.right()) - 57), 3) << box.left() << ".." << box.right();
        EXPECT_GE(box.top(), 2);
        EXPECT_LE(box.bottom(), 13);
    }
    // Too wide for the plate, it is cut on both sides.
    caption->SetCatCap(QStringLiteral("UnassignedCategoryName"));
    caption->grab();
    // Columns 0 to 3 and 54 to 57 must both hold light pixels; text kept inside a margin on either
    // side would fail one of the two checks.
    EXPECT_FALSE(captionColumns(caption->Surface().copy(0, 0, 4, 17)).isEmpty());
    EXPECT_FALSE(captionColumns(caption->Surface().copy(54, 0, 4, 17)).isEmpty());
}

TEST(MixerButtonPictures, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // GTEST_SKIP leaves the test at once and reports it as skipped, so a run without the variable
    // neither fails nor writes a picture.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QWidget host;
    // Six buttons 58 wide at a pitch of 61 leave gaps of 3; the last covers columns 311 to 368 of
    // a host 372 wide.
    host.resize(6 + 61 * 6, 120);
    host.setAutoFillBackground(true);
    host.setPalette(QPalette(QColor(28, 29, 33)));
    struct Channel {
        int program;
        const char* name;
        const char* category;
    };
    const Channel channels[] = {{1, "Grand Piano", "Piano"},      {17, "BrassEnsemble", "Brass"},
                                {130, "HiBell", "Perc"},          {1025, "stringpad", "Strings"},
                                {512, "Big Warm Pad", "Synth"},   {2048, "Old Pneumatically", "Organ"}};
    // The host is the parent of every widget made here and deletes them when it goes out of scope.
    for (int i = 0; i < 6; ++i) {
        auto* button = new ChanButClass(&host);
        button->setGeometry(6 + 61 * i, 6, 58, 44);
        button->ChanNo = i;
        button->InitializeMe(QStringLiteral("01:BS1:000 "), QStringLiteral("Arial"), 11, QColor::fromRgb(0xDDF8F8), false, 0);
        button->SetCaptions(channels[i].program, QString::fromLatin1(channels[i].name));
        auto* category = new MixCatClass(&host);
        category->setGeometry(6 + 61 * i, 54, 58, 17);
        category->SetCatCap(QString::fromLatin1(channels[i].category));
        // The last two show the pressed body and the pressed edit corner.
        button->DownAOn = i == 4;
        button->DownBOn = i == 5;
    }
    const struct {
        const char* caption;
        int code;
        int left;
    } tools[] = {{"Load", 80, 7}, {"Save", 81, 7}, {"Copy", 82, 6}, {"Paste", 83, 6}, {"MIDI", 84, 8}, {"Init", 85, 10}};
    for (int i = 0; i < 6; ++i) {
        auto* tool = new QvsBut(&host);
        tool->setGeometry(10 + 40 * i, 86, 36, 14);
        tool->Initialize(QString::fromLatin1(tools[i].caption), tools[i].code, QColor::fromRgb(0x464646),
                         QColor::fromRgb(0x202020), QColor::fromRgb(0xFFC200), QColor::fromRgb(0x737373), Qt::black, 0);
        tool->SetJustific(36, 11);
        tool->leftOffset = tools[i].left;
        tool->Down = i == 1;
    }
    // grab renders the host and its children although the host was never shown. save creates no
    // folder, so the one named must already exist or the expectation fails.
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/mixer-buttons.png")));
}

} // namespace mixer_buttons_picture_test
