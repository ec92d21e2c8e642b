#pragma once

#include <QByteArray>
#include <QString>

// The texts a layer strip of the program common page shows for a layer,
// worked out without the strip, so the speaking front end can say them too.
namespace LayerStripTexts {

// Key map number as a strip line shows it: the number, a blank and the key
// map's name; the empty text for a number the object store holds no key map
// for (or below 1). name receives the key map's name alone (empty likewise).
QString KeyMapCaption(int keyMap, QString* name = nullptr);

// A layer's name field as text: the bytes before the zero bytes that pad it.
QString LayerName(const QByteArray& field);

// The layer name a strip shows: the name, or the first key map's name when
// the layer's name is blank (it begins with three blanks).
QString ShownName(const QString& layerName, const QString& keyMap1Name);

} // namespace LayerStripTexts
