// The configuration-options store: keeps the last full line and area styles the user confirmed.
#pragma once

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"

HOST_API LONG StoreLineStyleOption(LINSTYLE_INFOstruct line);
HOST_API LONG StoreAreaStyleOption(PATTERN_INFOstruct fill);
