/*
 * Supplies the editor's fixed colours and the painting built on them: flat backgrounds, a glass
 * overlay, a dimming veil, and button and label styling. The glass is the costly part: SetGlass_1
 * hands the size and clamped grey to glassPicture, which turns the mask picture into an overlay
 * and keeps recent ones in a static list. That list has no lock, so the glass belongs on the GUI
 * thread.
 */
#include "controls/ui/Global_Module_Widgets.h"

#include "app/MacModule.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Global_Module {

QColor GetColor_MAIN() { return QColor(0x03, 0x04, 0x05); }
QColor GetColor_EDIT() { return QColor(0x14, 0x16, 0x18); }
QColor GetGrpCaptionColor() { return QColor(0xF4, 0xF4, 0xF4); }
QColor GetColor_Label() { return QColor(0xFF, 0xD8, 0xB0); }
QColor GetColor_Envelope_Back() { return QColor(0x08, 0x08, 0x08); }
QColor GetColor_Envelope_Draw() { return QColor(0x79, 0x91, 0xA2); }
QColor GetColor_Envelope_Fill() { return QColor(0x2D, 0x38, 0x40); }
QColor GetColor_Envelope_Grid() { return QColor(0x31, 0x31, 0x31); }
QColor GetColor_Envelope_Draw_Alt() { return QColor(0x0D, 0xB7, 0xCA); }
QColor GetColor_Envelope_Fill_Alt() { return QColor(0x0C, 0x28, 0x36); }
QColor GetColor_Envelope_Grid_Alt() { return QColor(0x0B, 0x9C, 0xAC); }

namespace {
void fill(QPainter& g, const QRect& area, const QColor& colour)
{
    // fillRect uses neither pen nor brush; both are set only because callers may draw on in this
    // colour.
    g.setPen(colour);
    g.setBrush(colour);
    g.fillRect(area, colour);
}
} // namespace

void PaintBackground_MAIN(QPainter& g, int width, int height) { fill(g, QRect(0, 0, width, height), GetColor_MAIN()); }

void PaintBackground_EDIT(QPainter& g, int width, int height) { fill(g, QRect(0, 0, width, height), GetColor_EDIT()); }

void SetEditorWindowBackground(QWidget& window)
{
    // Without automatic filling, the palette's Window colour set below would not be painted for a
    // child widget.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, MacModule::MACX ? QColor(0x23, 0x23, 0x23) : GetColor_EDIT());
    window.setPalette(palette);
}

void PaintBackground_EDIT_rect(QPainter& g, int left, int top, int width, int height)
{
    fill(g, QRect(left, top, width, height), GetColor_EDIT());
}

namespace {

// The glass of one size and grey, built once: the graphs lay it over every
// picture they render, and stretching the mask is most of a graph's cost.
const QImage& glassPicture(int width, int height, int grey)
{
    struct Built {
        qint64 mask;
        int width, height, grey;
        QImage glass;
    };
    // A handful of sizes are in use (the envelope and ASR graphs, the bank
    // window's panels); the oldest makes way past that.
    static std::vector<Built> built;
    const QPixmap& maskPicture = Pictures::Glass_1_Mask();
    // The mask's cacheKey is part of the match, so a changed mask picture gets a new glass instead
    // of one built from the old mask.
    for (const Built& b : built)
        if (b.mask == maskPicture.cacheKey() && b.width == width && b.height == height && b.grey == grey)
            return b.glass;
    // The mask's grey levels become the glass's opacity (white clear, black
    // solid); the picture itself is one flat grey.
    const QImage mask = maskPicture.toImage()
                            .copy(0, 0, 607, 260)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    // The format is not premultiplied, because qRgba below stores the grey unscaled beside its
    // alpha.
    QImage glass(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are fetched one by one because an 8-bit row may be padded. A mask level of 200
        // gives alpha 55, a faint grey; level 0 gives the full grey.
        const uchar* m = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(glass.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = qRgba(grey, grey, grey, 255 - m[x]);
    }
    constexpr std::size_t Kept = 8;
    // With eight pictures kept, the one built first goes before a ninth is added, even if it was
    // used a moment ago.
    if (built.size() == Kept)
        built.erase(built.begin());
    built.push_back({maskPicture.cacheKey(), width, height, grey, std::move(glass)});
    // The reference points into the vector, so it holds only until a later call adds or removes an
    // entry. SetGlass_1 draws from it at once.
    return built.back().glass;
}

} // namespace

void SetGlass_1(QPainter& g, int left, int top, int width, int height, int grey)
{
    // An empty area draws nothing and takes no place in the list.
    if (width <= 0 || height <= 0)
        return;
    g.drawImage(left, top, glassPicture(width, height, std::clamp(grey, 0, 255)));
}

QPixmap MakeDimmer(int width, int height, int grey)
{
    QPixmap veil(std::max(1, width), std::max(1, height));
    // The clamp keeps the alpha within 0 to 255. A grey of 200 gives alpha 55, which darkens what
    // lies below by about a fifth.
    veil.fill(QColor(0, 0, 0, 255 - std::clamp(grey, 0, 255)));
    return veil;
}

void Set_But_RGB(Button_Class& button, int functionCode) { Set_But_RGB_TRV(button, functionCode); }

void Set_But_RGB_TRV(Button_Class& button, int functionCode)
{
    button.Style = functionCode == 10 ? 101 : 100;
    button.TextColor = QColor(255, 255, 255);
    // Only the height is forced; the width stays as the layout set it.
    button.resize(button.width(), 20);
}

QLabel* EditorLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, int size,
                    bool bold)
{
    // The parent owns the label and deletes it; with a null parent that falls to the caller.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(DrawingHelpers::PixelFont(size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(215, 215, 215));
    label->setPalette(palette);
    return label;
}

} // namespace Global_Module
