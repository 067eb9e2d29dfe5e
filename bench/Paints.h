#pragma once

// How often a control has been painted, for the benchmarks that time a click
// to the repainted window. The backend counts from the first call on.

class TControl;

int Paints(const TControl& control);
