#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

// The brushed-metal skin of parameter-group and effects-chain panels, and the
// caption pictures of the multi pages.
namespace Graphics_Module {

// Paints the group-panel skin over the whole picture: metal bands every 115
// pixels (stretched to the width on panels 1030 pixels wide or more), then
// the edge lines. The picture keeps its old content until the skin is done,
// because the painter yields to the event loop between bands.
void PunchGroupSkin(QPixmap& picture);
// The group-panel skin as a new picture of that size (at least 1 by 1), 32
// bits deep, for a drawn panel's background.
QImage GroupSkinImage(int width, int height);
// The effects-chain panels' skin: the same painting.
void PunchFxcSkin(QPixmap& picture);
// The tops of the metal bands a skin of that height gets: 0, 115, ... while
// not past the height.
std::vector<int> SkinBandTops(int height);

// Caption pictures of the given width on the editor background: a large bold
// caption and a small one drawn from x 0, and a knob caption centred.
QPixmap DrawMltLabelLg(const QString& text, int width);
QPixmap DrawMltLabelSm(const QString& text, int width);
QPixmap DrawMltLabelKnobRT9(const QString& text, int width);

} // namespace Graphics_Module
