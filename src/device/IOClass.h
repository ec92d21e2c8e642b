#pragma once

// The object-transfer engine: a new instance has no object open and no
// transfer under way.
class IOClass {
public:
    bool TransferActive = false;
};
