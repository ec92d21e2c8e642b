#pragma once

// The dump message opcodes (byte 11 of an outgoing dump message), in a header
// of their own so that a reader of the messages the editor sends names them
// without the message builders (Model_Module.h brings them along).
namespace Model_Module {

enum DumpOpcode : int {
    OpRequest = 0,
    OpBlock = 1,      // a block alone, or the block that closes an object
    OpBlockMore = 3,  // a block followed by the closing one
    OpLayerAfterAlg = 5,
    OpStore = 17,
    OpDelete = 18,
};

} // namespace Model_Module
