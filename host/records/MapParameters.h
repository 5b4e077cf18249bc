// The map parameter record of a map frame or map item: scale, unit and projection of the map.
// Map items fill a caller's buffer of this size, so its size is fixed at 928 bytes.
#pragma once

#include <cstddef>

#include "host/HostApi.h"

#pragma pack(push, 1)

struct MAPPARAM_INFO {
    short kind;                // 0 a map with a scale, 1 a map without scale (a schematic)
    signed char unit;          // unit code of the map's data (0, 1 mm; 2 m; 10 km; ...)
    double scale;              // scale denominator
    short projection;          // projection code, 0 none (plane coordinates)
    short ellipsoid;           // ellipsoid code
    double centralMeridian;    // degrees
    double standardParallel1;  // degrees
    double standardParallel2;  // degrees
    double originLatitude;     // degrees
    double falseEasting;       // in the data unit
    double falseNorthing;      // in the data unit
    char name[128];            // name of the coordinate system, GBK
    BYTE reserved[737];        // zero
};

#pragma pack(pop)

static_assert(sizeof(MAPPARAM_INFO) == 928);
static_assert(offsetof(MAPPARAM_INFO, kind) == 0);
static_assert(offsetof(MAPPARAM_INFO, unit) == 2);
static_assert(offsetof(MAPPARAM_INFO, scale) == 3);
