#pragma once

#include <QByteArray>

// The keyboard's master settings.
class MasterClass {
public:
    // The master effects block, bytes as the keyboard stores them.
    QByteArray FXBlock;

    // The effects block 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Takes a packed effects block.
    void SetFX(const QByteArray& text);
};
