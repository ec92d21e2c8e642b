#pragma once

// Identifiers of the keyboard's system-exclusive protocol. Every device message
// starts F0, Manufacturer, the family, the model and the device id 0.
namespace ProtocolIds {

inline constexpr int Manufacturer = 0x7D;
inline constexpr int DeviceId = 0x00;

inline constexpr int RT9Family = 0x0A;
inline constexpr int RT9Model = 0x02;

inline constexpr int TarvoFamily = 0x0B;
inline constexpr int TarvoModel = 0x01;

inline constexpr int TarvoSEFamily = 0x0C;
inline constexpr int TarvoSEModel = 0x01;

// The older family answers the identity request with this family byte (byte 7
// of the reply) and one of these model bytes (byte 9).
inline constexpr int OlderFamily = 0x05;
inline constexpr int OlderTarvo = 0x01;
inline constexpr int OlderNQ4LE = 0x02;
inline constexpr int OlderRT7 = 0x03;
inline constexpr int OlderNQ4K = 0x04;
inline constexpr int OlderRT8 = 0x05;
inline constexpr int OlderSevra = 0x06;
inline constexpr int OlderNQ4 = 0x07;
inline constexpr int OlderVNex = 0x08;

} // namespace ProtocolIds
