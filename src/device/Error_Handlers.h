#pragma once

#include <QByteArray>

// The acknowledgements of the FX box exchange and paste: each recognises the
// keyboard's acknowledgement of the message its step sent and sends the next.
namespace Error_Handlers {

// Whether the reply block's address bytes from offset 4 on equal the pattern
// (six bytes: type, number high and low, source, part, index; the status is
// not compared). An empty pattern, or a block too short to hold it, does not
// match.
bool CompareERR(const QByteArray& block, const QByteArray& pattern);

// Exchange: box A stored -> send box B; box B stored -> send the chain base;
// base stored -> ask for both boxes again. Each pattern is used up by its
// match, so a repeated acknowledgement sends nothing twice.
void Handle_Err_ExchangeFX(const QByteArray& block);
// Paste: the pasted box stored -> step 116 and send the chain base.
void Handle_Err_Paste_BaseFX(const QByteArray& block);
// Paste: the chain base stored -> ask for the edited chain again.
void Handle_Err_BoxPasted_FX(const QByteArray& block);

} // namespace Error_Handlers
