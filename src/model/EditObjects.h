#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>

// The program edited on one channel. It holds what the shell reaches today:
// the program's name and its layers' names, each a 20-byte field.
class NQ4ProgClass {
public:
    QByteArray ProgName = QByteArray(20, '\0');
    std::array<QByteArray, 32> LayerName;

    NQ4ProgClass() { LayerName.fill(QByteArray(20, '\0')); }
};

// The keyboard's master settings.
class MasterClass {};

// The edited multi as a byte image.
class MultiClass {
public:
    QByteArray DATA;
    bool Changed = false;
};

// One effects chain edit object.
class FXChainClass {};

// An ordered list of strings.
class STCollection {
public:
    QList<QString> Items;
};
