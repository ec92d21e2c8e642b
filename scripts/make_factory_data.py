#!/usr/bin/env python3
"""Writes the editor's own factory data texts into resources/factory/ (or the
folder given as the one argument).

The texts are the least a fresh data folder needs: an organ-mode program at 1
and the one-layer template of new programs at 999, a few built-in algorithms
and one built-in FX chain, an empty FX preset bank, and empty texts for the
kinds whose factory set may be empty. Run it again after changing it; the
FactoryData tests check the shipped texts against the rules they follow.
"""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "factory")


def record(open_tag, close_tag, number, body):
    digits = b"%04d" % number
    return open_tag + digits + body + close_tag + digits


def word(value):
    return bytes([(value >> 8) & 0xFF, value & 0xFF])


def name_field(name):
    return name.encode("ascii")[:20].ljust(20, b"\0")


def program_image(name, organ):
    # Name, the two version stamps, the common block (133 bytes from 25, whose
    # first five bytes are the second stamp), the rest of the organ block, one
    # layer record of 318 bytes, the layer end byte, then empty info and
    # virtual-parameter blocks, a classic arpeggiator block and the pad.
    common = bytearray(133)
    common[0:5] = b"NQ4\x03\x03"
    common[35] = 1                      # one layer
    common[132] = 120 if organ else 3   # program mode
    organ_block = bytearray(92)
    organ_block[0] = common[132]
    layer = bytearray(318)
    layer[142:144] = word(1)            # first key map
    layer[158] = 0
    layer[160] = 1                      # algorithm 1
    layer[290:310] = name_field("Layer 1")
    info = word(1 * 256 + 2) + word(0)
    vps = word(3) + word(0)
    arp = bytes(74)
    pad = bytes(22)
    return (name_field(name) + b"NQ4\x04\x05" + bytes(common) + bytes(organ_block[1:]) + bytes(layer) + b"\0"
            + info + vps + arp + pad)


def alg_image(join1, join2, join3):
    image = bytearray(24)
    image[1], image[2], image[3] = join1, join2, join3
    return bytes(image)


def chain_image(name):
    block = bytearray(352)
    block[2] = 20                       # base marker
    for row in range(30):               # every modulation row unused
        block[50 + 10 * row] = 255
        block[51 + 10 * row] = 255
    block[351] = 0                      # no boxes
    info = word(1) + word(0)
    return name_field(name) + bytes(block) + info


def texts():
    programs = (b"Prog*Bank>"
                + record(b"Prog*Dat*>", b"<Prog*Dat*", 1,
                         b"Prog_Dat*>" + program_image("Organ", True) + b"<Prog_Dat*")
                + record(b"Prog*Dat*>", b"<Prog*Dat*", 999,
                         b"Prog_Dat*>" + program_image("INITIAL", False) + b"<Prog_Dat*")
                + b"<Prog*Bank")
    algs = b"Alg**Bank>"
    for number, joins in enumerate([(0, 0, 0), (1, 0, 0), (1, 1, 0), (1, 1, 1)], start=1):
        algs += record(b"Alg**Data>", b"<Alg**Data", number, alg_image(*joins))
    algs += b"<Alg**Bank"
    chains = (b"FX***Bank>"
              + record(b"FX***Data>", b"<FX***Data", 1, b"FX*-*Data>" + chain_image("Dry") + b"<FX*-*Data")
              + b"<FX***Bank")
    return {
        "RT9_Program_Data.txt": programs,
        "RT9_Alg_Data.txt": algs,
        "RT9_FX_Chain_Data.txt": chains,
        "FXPresetData.txt": b"FXpr*Bank><FXpr*Bank",
        "RT9_Setup_Data.txt": b"",
        "RT9_Song_Data.txt": b"",
        "RT9_KeyMap_Data.txt": b"",
        "RT9_Pat_Vel_Data.txt": b"",
        "RT9_Pat_Shift_Data.txt": b"",
        "RT9_Arp_Data.txt": b"",
        "RT9_Pat_Int_Data.txt": b"",
    }


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, content in texts().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
