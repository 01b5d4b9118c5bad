/*
 * Gives the shared figure code its one definition, zero until written.
 */
#include "figure.h"

std::uint8_t figure = 0;
