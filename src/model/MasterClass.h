#pragma once

#include <QByteArray>

#include <array>
#include <vector>

// The keyboard's master settings, held as the keyboard sends them: the
// MIDI/main block, the effects block and the edit block unpacked, the volume
// and pan data decoded per channel, and the display contrast from the
// messages block (the messages block itself is not kept).
class MasterClass {
public:
    MasterClass();

    // The MIDI/main block as received (packed) and unpacked.
    QByteArray Master_MIDI;
    QByteArray DAT_M;
    // The effects block unpacked, and as received.
    QByteArray DAT_F;
    QByteArray FXData;
    // The volume and pan data decoded, one value per packed byte.
    std::vector<int> V = std::vector<int>(201, 0);
    // The edit block unpacked.
    QByteArray DAT_E;
    // The volume and pan data as received, packed, F7 included.
    QByteArray VolpData;
    // Per channel, from the volume and pan data.
    std::array<int, 17> MasterVolume{};
    std::array<int, 17> MasterPan{};
    std::array<int, 17> MasterEnable{};
    // The display contrast.
    int ContrastValue = 32;

    // Installs the MIDI/main block (packed, F7 optional).
    void SetMM(const QByteArray& data);
    // The effects block 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Installs the effects block and refreshes the open master windows.
    void SetFX(const QByteArray& text);
    // Installs the edit block; its bytes 2 and 3 name the keyboard's current
    // multi.
    void setEDIT(const QByteArray& data);
    // Decodes VolpData: each channel's current program, enable, pan and
    // volume.
    void UnpackVolp();
    // Decodes the messages block: only the contrast (decoded value 11) is kept.
    void UnpackMESS(const QByteArray& payload);
    // The value of master parameter id; 0 for an id not read here.
    int read_Master(int id) const;

    // Master parameter ids read from the edit block.
    enum EditId : int { AudioInputId = 107, UserTypeId = 205, ShowControllersId = 104, ContrastId = 103 };
};
