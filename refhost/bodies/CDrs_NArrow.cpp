/*
 * Gives a new object style number 0 and an empty name.
 */
#include "host/bodies/CDrs_NArrow.h"

CDrs_NArrow::CDrs_NArrow() : m_styleNo(0), m_name{} {}
CDrs_NArrow::~CDrs_NArrow() = default;
