#pragma once
// The wire form of protocol values, as the network layer names it. The form
// itself (and every check on received values) is in
// data/serialization/ValueWire.h, where the serializer also writes and reads
// objects in it without building a value tree.

#include "data/serialization/ValueWire.h"

namespace korv::net {

using wire::kMaxValueDepth;
using wire::WireFormatException;

using wire::DecodeValue;
using wire::EncodeValue;
using wire::ReadTable;
using wire::ReadText;
using wire::ReadValue;
using wire::WriteTable;
using wire::WriteText;
using wire::WriteValue;
using wire::WriteVarint;

}  // namespace korv::net
